#include "engine/host/terminal/raw_mode.h"

namespace quorble {

namespace {

// The found modes made raw.
termios Raw(const termios& found) {
  termios raw = found;
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL |
                                        IXON | IXOFF);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  // Output processing stays as found: the renderer places every cell itself.
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

}  // namespace

RawMode::RawMode(int fd) : fd_(fd) { known_ = tcgetattr(fd_, &found_) == 0; }

RawMode::~RawMode() { Restore(); }

void RawMode::Enter() {
  if (!known_) return;
  const termios raw = Raw(found_);
  // TCSADRAIN, not TCSAFLUSH: keys typed ahead are kept.
  if (tcsetattr(fd_, TCSADRAIN, &raw) == 0) active_ = true;
}

void RawMode::Restore() {
  if (!known_ || !active_) return;
  tcsetattr(fd_, TCSADRAIN, &found_);
  active_ = false;
}

}  // namespace quorble
