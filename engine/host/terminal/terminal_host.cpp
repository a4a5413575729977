#include "engine/host/terminal/terminal_host.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "engine/host/terminal/caps_from_environment.h"

namespace quorble {

namespace {

constexpr std::int64_t kFrameMicros = 1'000'000 / 60;
// Blink toggles about twice a second, as on the CRT.
constexpr std::int64_t kBlinkHalfMicros = 250'000;
// A poll this soon after the last one is a busy loop: it sleeps until input
// comes or a moment passes. Each wake-up costs some microseconds of the
// kernel's time; at 2 ms a polling wait stays well under 1% of a core.
constexpr std::int64_t kSpinMicros = 500;
constexpr std::int64_t kIdleSleepMicros = 2000;
// A pause with sound runs in pieces, so keys keep their arrival times and
// signals are answered.
constexpr int kPausePieceMs = 20;
constexpr std::size_t kBacklogLimit = KeyboardQueue::kCapacity;

const char* Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

bool Contains(std::string_view haystack, std::string_view needle) {
  return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(),
                     [](char a, char b) {
                       const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
                       return lower(a) == lower(b);
                     }) != haystack.end();
}

// The locale as the environment names it; setlocale would fail for a name
// that is not installed, though the terminal still speaks UTF-8.
bool LocaleIsUtf8() {
  std::string_view name = Env("LC_ALL");
  if (name.empty()) name = Env("LC_CTYPE");
  if (name.empty()) name = Env("LANG");
  return Contains(name, "UTF-8") || Contains(name, "utf8");
}

}  // namespace

TerminalHost::TerminalHost()
    : in_(STDIN_FILENO),
      out_(STDOUT_FILENO),
      terminfo_(std::getenv("TERM")),
      caps_(CapsFromEnvironment(terminfo_, Env("TERM"), Env("COLORTERM"), LocaleIsUtf8())),
      renderer_(caps_),
      keyTable_(KeyTableForTerminal(terminfo_, std::getenv("TERM"))),
      decoder_(keyTable_, caps_.Utf8),
      raw_(in_) {
  raw_.Enter();
  QuerySize();
  lastPollEnd_ = Micros();
}

TerminalHost::~TerminalHost() {
  speaker_.Off();
  // End brings the page up to date itself before it gives the terminal back.
  if (screen_ != nullptr) Send(renderer_.End(*screen_, cols_, rows_));
}

std::int64_t TerminalHost::Micros() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return std::int64_t{ts.tv_sec} * 1'000'000 + ts.tv_nsec / 1000;
}

const termios* TerminalHost::FoundModes() const { return raw_.Active() ? &raw_.Found() : nullptr; }

void TerminalHost::Attach(const TextScreen& screen) {
  screen_ = &screen;
  Send(renderer_.Begin());
}

// Only polls count here: a poll right after a pause is no busy loop.
void TerminalHost::Poll(KeyboardQueue& keys) {
  const bool spinning = Micros() - lastPollEnd_ < kSpinMicros;
  Draw(false);
  Deliver(keys);
  // Keys left in the backlog mean a full buffer, so a key is waiting then.
  const bool idle = spinning && !keys.KeyWaiting() && !BreakRequested();
  Pump(idle ? kIdleSleepMicros : 0);
  Deliver(keys);
  lastPollEnd_ = Micros();
}

void TerminalHost::Wait(KeyboardQueue& keys) {
  Draw(true);
  for (;;) {
    Deliver(keys);
    if (keys.KeyWaiting() || BreakRequested()) break;
    const std::int64_t now = Micros();
    std::int64_t timeout = UntilBlinkTurns(now);
    if (const std::int64_t deadline = decoder_.Deadline(); deadline >= 0) {
      const std::int64_t left = std::max<std::int64_t>(0, deadline - now);
      timeout = timeout < 0 ? left : std::min(timeout, left);
    }
    Pump(timeout);
    Draw(false);
  }
}

bool TerminalHost::BreakRequested() { return break_ || SignalPipe::BreakSeen(); }

void TerminalHost::Pause(int milliseconds) {
  Draw(true);
  if (speaker_.Audible()) {
    // The speaker counts the time in played sound, so the pieces add up exactly.
    for (int left = milliseconds; left > 0; left -= kPausePieceMs) {
      speaker_.Pause(std::min(left, kPausePieceMs));
      Pump(0);
      Draw(false);
    }
  } else {
    const std::int64_t deadline = Micros() + std::int64_t{milliseconds} * 1000;
    for (std::int64_t now = Micros(); now < deadline; now = Micros()) {
      std::int64_t timeout = deadline - now;
      if (const std::int64_t blink = UntilBlinkTurns(now); blink >= 0) {
        timeout = std::min(timeout, blink);
      }
      Pump(timeout);
      Draw(false);
    }
  }
}

void TerminalHost::Tone(int hertz) {
  tone_ = hertz;
  speaker_.Tone(hertz);
}

void TerminalHost::ToneOff() {
  tone_ = 0;
  speaker_.Off();
}

void TerminalHost::Beep() { speaker_.Beep(); }

TimeOfDay TerminalHost::Now() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm local{};
  const std::time_t seconds = ts.tv_sec;
  localtime_r(&seconds, &local);
  return {local.tm_hour, local.tm_min, std::min(local.tm_sec, 59),
          static_cast<int>(ts.tv_nsec / 10'000'000)};
}

void TerminalHost::Finish() {
  ToneOff();
  Draw(true);
}

void TerminalHost::Pump(std::int64_t timeoutMicros) {
  // A full backlog leaves the rest in the terminal's own buffer until the
  // game reads keys again: nothing typed is thrown away.
  const bool wantInput = !inputEnded_ && backlog_.size() < kBacklogLimit;
  pollfd fds[2] = {{wantInput ? in_ : -1, POLLIN, 0}, {signals_.Fd(), POLLIN, 0}};
  timespec timeout{};
  if (timeoutMicros > 0) {
    timeout.tv_sec = static_cast<std::time_t>(timeoutMicros / 1'000'000);
    timeout.tv_nsec = static_cast<long>(timeoutMicros % 1'000'000 * 1000);
  }
  const int ready = ppoll(fds, 2, timeoutMicros < 0 ? nullptr : &timeout, nullptr);
  if (ready > 0) {
    if (fds[1].revents != 0) HandleSignals();
    if (fds[0].revents != 0) ReadInput();
  }
  if (decoder_.Deadline() >= 0) decoder_.Expire(Micros(), decoded_);
  backlog_.insert(backlog_.end(), decoded_.begin(), decoded_.end());
  decoded_.clear();
}

void TerminalHost::ReadInput() {
  char bytes[512];
  const ssize_t n = read(in_, bytes, sizeof bytes);
  if (n > 0) {
    decoder_.Feed(std::string_view(bytes, static_cast<std::size_t>(n)), Micros(), decoded_);
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    EndOfInput();
  }
}

// The terminal is gone or standard input has ended: no key will ever come, so
// the game is ended as by Ctrl-Break rather than left waiting.
void TerminalHost::EndOfInput() {
  inputEnded_ = true;
  break_ = true;
}

void TerminalHost::HandleSignals() {
  const SignalPipe::Caught caught = signals_.Take();
  if (caught.Break) break_ = true;
  if (caught.Stop) Suspend();
  if (caught.Continue) Resume();
  if (caught.Resize) {
    QuerySize();
    renderer_.Invalidate();
    Redraw();
  }
}

void TerminalHost::Suspend() {
  speaker_.Off();
  // The shell says the job stopped on a line of its own.
  if (screen_ != nullptr) Send(renderer_.End(*screen_, cols_, rows_, /*lineForPrompt=*/false));
  raw_.Restore();
  signals_.StopProcess();
  Resume();
}

void TerminalHost::Resume() {
  raw_.Enter();
  QuerySize();
  Send(renderer_.Begin());
  if (tone_ > 0) speaker_.Tone(tone_);
  Redraw();
}

void TerminalHost::QuerySize() {
  winsize size{};
  if (ioctl(out_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    cols_ = size.ws_col;
    rows_ = size.ws_row;
  }
}

void TerminalHost::Deliver(KeyboardQueue& keys) {
  while (!backlog_.empty() && keys.Push(backlog_.front())) backlog_.pop_front();
}

void TerminalHost::Draw(bool force) {
  if (screen_ == nullptr || outputGone_) return;
  const std::int64_t now = Micros();
  const bool blinkOn = now / kBlinkHalfMicros % 2 == 0;
  // Most polls find nothing new: then the renderer is not even asked.
  if (screen_->Version() == drawnVersion_ && blinkOn == drawnBlink_) return;
  if (!force && now - lastFrame_ < kFrameMicros) return;
  const std::string bytes = renderer_.Update(*screen_, cols_, rows_, blinkOn);
  drawnVersion_ = screen_->Version();
  drawnBlink_ = blinkOn;
  if (bytes.empty()) return;
  Send(bytes);
  lastFrame_ = now;
}

void TerminalHost::Redraw() {
  drawnVersion_ = ~std::uint64_t{0};
  Draw(true);
}

std::int64_t TerminalHost::UntilBlinkTurns(std::int64_t now) const {
  if (screen_ == nullptr || !renderer_.HasBlink(*screen_)) return -1;
  return kBlinkHalfMicros - now % kBlinkHalfMicros;
}

void TerminalHost::Send(std::string_view bytes) {
  while (!bytes.empty() && !outputGone_) {
    const ssize_t n = write(out_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN) {
      // Someone made the terminal non-blocking: wait until it takes more.
      pollfd fd{out_, POLLOUT, 0};
      if (poll(&fd, 1, 1000) <= 0) outputGone_ = true;
    } else {
      outputGone_ = true;
      EndOfInput();
    }
  }
}

}  // namespace quorble
