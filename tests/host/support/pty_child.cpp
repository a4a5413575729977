/*
 * Runs a function in a forked child whose standard streams are the slave side of a pty, while the
 * parent types at it, collects its output and watches its terminal modes. The waits poll against a
 * deadline of kLimitMs and keep draining the master meanwhile, since a child blocked on a full
 * terminal buffer would never reach the awaited state. Once a wait has collected the exit status,
 * reaped_ stops the destructor from killing a pid that may by then belong to another process.
 */
#include "tests/host/support/pty_child.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace quorble::test {

namespace {

using Clock = std::chrono::steady_clock;

// Clamped at 0, because poll takes a negative timeout as "wait forever".
int MsLeft(Clock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

PtyChild::PtyChild(const std::function<int()>& body, int cols, int rows) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(cols);
  size.ws_row = static_cast<unsigned short>(rows);
  // On failure pid_ stays -1, which makes the Await functions give up at once.
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) return;
  tcgetattr(slave_, &initial_);
  // fork copies unflushed stdio buffers, and a flush in the child would print the parent's pending
  // text into the pty.
  std::fflush(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    setpgid(0, 0);
    dup2(slave_, STDIN_FILENO);
    dup2(slave_, STDOUT_FILENO);
    dup2(slave_, STDERR_FILENO);
    close(master_);
    close(slave_);
    // No sound card for the tests: the speaker plays into nothing.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("TERM", "xterm", 1);
    setenv("LANG", "C.UTF-8", 1);
    unsetenv("LC_ALL");
    unsetenv("COLORTERM");
    // _exit skips the exit handlers and static destructors inherited from the test program.
    _exit(body());
  }
}

PtyChild::~PtyChild() {
  if (pid_ > 0 && !reaped_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
  if (slave_ >= 0) close(slave_);
}

termios PtyChild::Modes() const {
  termios t{};
  tcgetattr(slave_, &t);
  return t;
}

void PtyChild::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(master_, bytes.data(), bytes.size());
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// A timeout returns true, as output may still come. This object holds slave_ open, so the child's
// end alone does not end the output; Await therefore asks Ended as well.
bool PtyChild::ReadSome(int ms) {
  if (master_ < 0) return false;
  pollfd fd{master_, POLLIN, 0};
  if (poll(&fd, 1, ms) <= 0) return true;
  char buf[4096];
  const ssize_t n = read(master_, buf, sizeof buf);
  if (n <= 0) return false;
  output_.append(buf, static_cast<std::size_t>(n));
  return true;
}

bool PtyChild::Await(std::string_view text, std::size_t from) {
  if (pid_ <= 0) return false;
  const auto deadline = Clock::now() + std::chrono::milliseconds(kLimitMs);
  for (;;) {
    if (output_.size() >= from && output_.find(text, from) != std::string::npos) return true;
    if (MsLeft(deadline) == 0) return false;
    if (!ReadSome(std::min(MsLeft(deadline), 50)) || Ended()) {
      // The child may have written between the last read and its end, so look once more before the
      // final search.
      ReadSome(0);
      return output_.size() >= from && output_.find(text, from) != std::string::npos;
    }
  }
}

bool PtyChild::AwaitModes(const std::function<bool(const termios&)>& done) {
  if (pid_ <= 0) return false;
  const auto deadline = Clock::now() + std::chrono::milliseconds(kLimitMs);
  while (!done(Modes())) {
    if (MsLeft(deadline) == 0) return false;
    ReadSome(10);
  }
  return true;
}

bool PtyChild::Ended() const {
  if (reaped_) return true;
  // With WNOHANG, waitid also returns 0 when nothing has ended; si_pid then stays 0, so the pid
  // comparison decides.
  siginfo_t info{};
  // WNOWAIT: the exit status stays for AwaitExit.
  return waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == pid_;
}

void PtyChild::Signal(int sig) { kill(pid_, sig); }

void PtyChild::Resize(int cols, int rows) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(cols);
  size.ws_row = static_cast<unsigned short>(rows);
  ioctl(master_, TIOCSWINSZ, &size);
  // The terminal is not the child's controlling one, so the kernel tells no one.
  kill(pid_, SIGWINCH);
}

void PtyChild::Hangup() {
  close(master_);
  master_ = -1;
  close(slave_);
  slave_ = -1;
}

std::optional<int> PtyChild::AwaitExit() {
  if (pid_ <= 0 || reaped_) return std::nullopt;
  const auto deadline = Clock::now() + std::chrono::milliseconds(kLimitMs);
  for (;;) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      reaped_ = true;
      while (master_ >= 0 && output_.size() < (1u << 24)) {
        // Polled here first because ReadSome also returns true when nothing came, which would keep
        // this loop going.
        pollfd fd{master_, POLLIN, 0};
        if (poll(&fd, 1, 0) <= 0 || !ReadSome(0)) break;
      }
      if (WIFEXITED(status)) return WEXITSTATUS(status);
      // A child killed by SIGKILL, signal 9, gives 137.
      if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
      return std::nullopt;
    }
    if (MsLeft(deadline) == 0) return std::nullopt;
    // With no master left to wait on, the sleep keeps this loop from spinning.
    if (master_ < 0 || !ReadSome(std::min(MsLeft(deadline), 10))) usleep(10'000);
  }
}

bool PtyChild::AwaitStop() {
  if (pid_ <= 0) return false;
  const auto deadline = Clock::now() + std::chrono::milliseconds(kLimitMs);
  for (;;) {
    int status = 0;
    const pid_t r = waitpid(pid_, &status, WNOHANG | WUNTRACED);
    if (r == pid_) {
      if (WIFSTOPPED(status)) return true;
      // An end instead of a stop: its status is used up here, so a later AwaitExit returns
      // nullopt.
      reaped_ = true;
      return false;
    }
    if (MsLeft(deadline) == 0) return false;
    ReadSome(10);
  }
}

bool SameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

bool IsRaw(const termios& t) {
  return (t.c_lflag & (ECHO | ICANON | ISIG | IEXTEN)) == 0 && (t.c_iflag & (IXON | ICRNL)) == 0 &&
         t.c_cc[VMIN] == 1;
}

}  // namespace quorble::test
