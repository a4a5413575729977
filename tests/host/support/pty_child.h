#pragma once

#include <sys/types.h>
#include <termios.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quorble::test {

// A function of this test program run in a child process whose standard
// input, output and error are a fresh pty, as a shell would start a program
// in a terminal window. The child has a process group of its own, so it can
// be stopped and continued. Every wait here has a generous limit only so a
// fault shows as a failure instead of a hang.
class PtyChild {
 public:
  static constexpr int kLimitMs = 20'000;

  // `body` returns the child's exit code.
  explicit PtyChild(const std::function<int()>& body, int cols = 80, int rows = 25);
  ~PtyChild();
  PtyChild(const PtyChild&) = delete;
  PtyChild& operator=(const PtyChild&) = delete;

  // The terminal's modes as they were before the child started, and now.
  const termios& Initial() const { return initial_; }
  termios Modes() const;

  void Send(std::string_view bytes);
  // Reads output until it holds `text` after position `from`; false if the
  // child ended or the limit passed first.
  bool Await(std::string_view text, std::size_t from = 0);
  // Reads output until the terminal's modes satisfy `done`.
  bool AwaitModes(const std::function<bool(const termios&)>& done);
  const std::string& Output() const { return output_; }

  void Signal(int sig);
  void Resize(int cols, int rows);
  // The other end of the terminal goes away, as when its window is closed.
  void Hangup();

  // Waits until the child has ended, reading its output: its exit code, or
  // 128 + the signal that killed it; nullopt if it is still running.
  std::optional<int> AwaitExit();
  // Waits until the child has stopped (SIGTSTP).
  bool AwaitStop();

 private:
  // Takes what output there is, waiting up to `ms`; false at end of output.
  bool ReadSome(int ms);
  bool Ended() const;

  int master_ = -1;
  int slave_ = -1;  // kept open here, so the modes can be read after the child ends
  pid_t pid_ = -1;
  bool reaped_ = false;
  termios initial_{};
  std::string output_;
};

// The same terminal modes: flags and control characters.
bool SameModes(const termios& a, const termios& b);
// Raw as the game needs it: no echo, no line editing, no signals or flow
// control from keys, Enter read as 13.
bool IsRaw(const termios& t);

}  // namespace quorble::test
