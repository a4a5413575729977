#pragma once

namespace quorble {

// Keeps standard error off the terminal while the game runs: libraries (the
// sound layer's above all) print there, and it would land on the page.
class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
  bool active_ = false;
};

}  // namespace quorble
