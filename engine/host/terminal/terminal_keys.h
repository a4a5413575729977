#pragma once

#include "engine/host/terminal/key_table.h"
#include "engine/host/terminal/terminfo.h"

namespace quorble {

// The key table for the terminal named `term` (TERM's value, may be null):
// the key strings of its terminfo entry first, then the built-in forms. An
// entry that did not load gives the built-in forms alone.
KeyTable KeyTableForTerminal(const Terminfo& ti, const char* term);

}  // namespace quorble
