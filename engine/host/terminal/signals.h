#pragma once

#include <csignal>

namespace quorble {

// The signals the terminal host answers, caught into a self-pipe so that a
// wait on the terminal wakes for them. One per process; the previous
// dispositions come back when it goes.
class SignalPipe {
 public:
  // What arrived since the last Take().
  struct Caught {
    bool Break = false;     // SIGINT, SIGTERM, SIGHUP, SIGQUIT
    bool Stop = false;      // SIGTSTP
    bool Continue = false;  // SIGCONT
    bool Resize = false;    // SIGWINCH
  };

  SignalPipe();
  ~SignalPipe();
  SignalPipe(const SignalPipe&) = delete;
  SignalPipe& operator=(const SignalPipe&) = delete;

  // Readable while signals wait to be taken.
  int Fd() const { return read_; }
  Caught Take();
  // A break signal has come at some time; costs no system call.
  static bool BreakSeen();

  // Stops the process as SIGTSTP's default would, and returns once it is
  // continued.
  void StopProcess();

 private:
  // SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH.
  static constexpr int kHandled = 7;

  int read_ = -1;
  int write_ = -1;
  struct sigaction saved_[kHandled];
};

}  // namespace quorble
