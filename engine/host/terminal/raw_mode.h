#pragma once

#include <termios.h>

namespace quorble {

// The terminal's modes as found, and raw mode for the game: no echo, no line
// editing, no signals or flow control from keys, so that every key, Ctrl-C
// (3), Ctrl-Z (26) and Ctrl-\ (28) included, reaches the keyboard as a code.
class RawMode {
 public:
  // Reads the modes of `fd` as found; Enter() takes raw mode.
  explicit RawMode(int fd);
  // Gives back the modes as found.
  ~RawMode();
  RawMode(const RawMode&) = delete;
  RawMode& operator=(const RawMode&) = delete;

  // Both may be called again, after a stop and a continue.
  void Enter();
  void Restore();

  bool Active() const { return active_; }
  const termios& Found() const { return found_; }

 private:
  int fd_;
  termios found_{};
  bool known_ = false;
  bool active_ = false;
};

}  // namespace quorble
