#include "engine/host/terminal/terminfo.h"

#include <term.h>
#include <unistd.h>

// term.h defines macros for every capability name; none may leak further.
#undef lines
#undef columns

namespace quorble {

Terminfo::Terminfo(const char* term) {
  if (term == nullptr || *term == '\0') return;
  int err = 0;
  // With an error pointer given, setupterm reports instead of printing.
  if (setupterm(term, STDOUT_FILENO, &err) != 0 || err != 1) return;
  term_ = cur_term;
}

Terminfo::~Terminfo() {
  if (term_ != nullptr) del_curterm(static_cast<TERMINAL*>(term_));
}

std::string Terminfo::String(const char* cap) const {
  if (!Loaded()) return {};
  const char* s = tigetstr(cap);
  // tigetstr gives (char*)-1 for a name that is not a string capability.
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return {};
  return s;
}

int Terminfo::Number(const char* cap) const {
  if (!Loaded()) return -1;
  const int n = tigetnum(cap);
  return n < 0 ? -1 : n;
}

bool Terminfo::Flag(const char* cap) const { return Loaded() && tigetflag(cap) > 0; }

}  // namespace quorble
