/*
 * Builds the key table from the family TERM names and a lookup into terminfo.
 */
#include "engine/host/terminal/terminal_keys.h"

#include <string>

namespace quorble {

KeyTable KeyTableForTerminal(const Terminfo& ti, const char* term) {
  const TerminalFamily family = FamilyOf(term != nullptr ? term : "");
  // The lookup borrows `ti`, so it is valid only while `ti` lives.
  return BuildKeyTable(family, [&ti](const char* cap) { return ti.String(cap); });
}

}  // namespace quorble
