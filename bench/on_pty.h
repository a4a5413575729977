#pragma once

#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace quorble {

// A program run in a child whose standard streams are a fresh 80x25 pty, as a
// shell starts a program in a terminal window.
struct OnPty {
  int Master = -1;
  int Slave = -1;
  pid_t Pid = -1;
};

// Starts `body` (its result is the child's exit code); false without a pty.
inline bool StartOnPty(OnPty& pty, const std::function<int()>& body) {
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  if (openpty(&pty.Master, &pty.Slave, nullptr, nullptr, &size) != 0) return false;
  std::fflush(nullptr);
  pty.Pid = fork();
  if (pty.Pid == 0) {
    setpgid(0, 0);
    for (int fd : {0, 1, 2}) dup2(pty.Slave, fd);
    close(pty.Master);
    _exit(body());
  }
  return true;
}

}  // namespace quorble
