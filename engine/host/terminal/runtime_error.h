#pragma once

#include <termios.h>

#include <cstddef>
#include <string_view>

namespace quorble {

// The report of an unrecoverable failure: an exhausted stack (a fault on the
// main stack) ends the program with "Runtime error 202 at XXXX:XXXX." on
// standard output and exit code 202, after giving the terminal back its
// modes and sending `restore` (attributes, autowrap, cursor). Any other fault
// is reported the same way as number 216.
class RuntimeErrorReport {
 public:
  static constexpr int kStackOverflow = 202;
  static constexpr int kFault = 216;

  // `modes`: the terminal's modes as found on `fd`, or null to leave them.
  RuntimeErrorReport(int fd, const termios* modes, std::string_view restore);
  ~RuntimeErrorReport();
  RuntimeErrorReport(const RuntimeErrorReport&) = delete;
  RuntimeErrorReport& operator=(const RuntimeErrorReport&) = delete;

  // The line written for a failure at `address`, with its line end.
  static std::size_t Format(int number, std::size_t address, char (&line)[40]);

 private:
  void* area_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace quorble
