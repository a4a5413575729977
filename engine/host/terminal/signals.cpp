#include "engine/host/terminal/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>

namespace quorble {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH};

// The handler's whole world: where to write, and the break flag.
volatile std::sig_atomic_t pipeWrite = -1;
volatile std::sig_atomic_t breakSeen = 0;

bool IsBreak(int sig) { return sig == SIGINT || sig == SIGTERM || sig == SIGHUP || sig == SIGQUIT; }

void OnSignal(int sig) {
  const int saved = errno;
  if (IsBreak(sig)) breakSeen = 1;
  const auto byte = static_cast<unsigned char>(sig);
  // A full pipe already holds a wake-up; the flag above keeps the break.
  if (pipeWrite >= 0) {
    [[maybe_unused]] const ssize_t written = write(pipeWrite, &byte, 1);
  }
  errno = saved;
}

}  // namespace

SignalPipe::SignalPipe() {
  int fds[2];
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) == 0) {
    read_ = fds[0];
    write_ = fds[1];
    pipeWrite = write_;
  }
  breakSeen = 0;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  static_assert(std::size(kSignals) == kHandled);
  for (int i = 0; i < kHandled; ++i) sigaction(kSignals[i], &action, &saved_[i]);
}

SignalPipe::~SignalPipe() {
  for (int i = 0; i < kHandled; ++i) sigaction(kSignals[i], &saved_[i], nullptr);
  pipeWrite = -1;
  if (read_ >= 0) close(read_);
  if (write_ >= 0) close(write_);
}

SignalPipe::Caught SignalPipe::Take() {
  Caught caught;
  if (read_ < 0) return caught;
  unsigned char bytes[64];
  for (;;) {
    const ssize_t n = read(read_, bytes, sizeof bytes);
    if (n <= 0) {
      if (n < 0 && errno == EINTR) continue;
      break;
    }
    for (ssize_t i = 0; i < n; ++i) {
      const int sig = bytes[i];
      if (IsBreak(sig)) caught.Break = true;
      // A stop already continued is no stop: it would wait for a SIGCONT
      // that has come and gone.
      if (sig == SIGTSTP) caught.Stop = true;
      if (sig == SIGCONT) {
        caught.Stop = false;
        caught.Continue = true;
      }
      if (sig == SIGWINCH) caught.Resize = true;
    }
  }
  return caught;
}

bool SignalPipe::BreakSeen() { return breakSeen != 0; }

void SignalPipe::StopProcess() {
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  struct sigaction ours {};
  sigaction(SIGTSTP, &stop, &ours);
  // The continue that ends this stop is the caller's to handle, not the pipe's.
  struct sigaction oursContinue {};
  sigaction(SIGCONT, &stop, &oursContinue);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  sigset_t old;
  sigprocmask(SIG_UNBLOCK, &set, &old);
  raise(SIGTSTP);  // an orphaned process group is not stopped: then this returns at once
  sigprocmask(SIG_SETMASK, &old, nullptr);
  sigaction(SIGCONT, &oursContinue, nullptr);
  sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace quorble
