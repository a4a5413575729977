#pragma once

#include "engine/host/terminal/terminal_caps.h"
#include "engine/host/terminal/terminfo.h"

namespace quorble {

// From terminfo (colors, bce, smacs/rmacs/acsc, civis/cnorm...), COLORTERM, the
// locale's codeset (UTF-8 or not) and TERM (xterm-like terminals take CSI n SP q).
TerminalCaps CapsFromEnvironment(const Terminfo& ti, const char* term, const char* colorterm,
                                 bool utf8);

}  // namespace quorble
