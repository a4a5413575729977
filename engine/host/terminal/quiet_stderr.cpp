#include "engine/host/terminal/quiet_stderr.h"

#include <fcntl.h>
#include <unistd.h>

namespace quorble {

QuietStderr::QuietStderr() {
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0) return;
  saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  // Taken even when it was closed, so nothing opened later lands on it.
  dup2(null, STDERR_FILENO);
  close(null);
  active_ = true;
}

QuietStderr::~QuietStderr() {
  if (!active_) return;
  if (saved_ >= 0) {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  } else {
    close(STDERR_FILENO);
  }
}

}  // namespace quorble
