#pragma once

#include <string>

namespace quorble {

// The terminfo entry of one terminal type, read through ncurses' tinfo.
// Only one entry is loaded at a time in a process; the program needs one.
class Terminfo {
 public:
  // Loads the entry for `term` (TERM's value); Loaded() is false when the
  // name is empty or has no entry. Never prints anything.
  explicit Terminfo(const char* term);
  ~Terminfo();
  Terminfo(const Terminfo&) = delete;
  Terminfo& operator=(const Terminfo&) = delete;

  bool Loaded() const { return term_ != nullptr; }
  // A string capability ("smacs", "kf1"), or empty when absent.
  std::string String(const char* cap) const;
  // A numeric capability ("colors"), or -1 when absent.
  int Number(const char* cap) const;
  // A boolean capability ("bce").
  bool Flag(const char* cap) const;

 private:
  void* term_ = nullptr;
};

}  // namespace quorble
