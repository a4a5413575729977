#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/console/key_event.h"

namespace quorble {

// The terminal families whose key forms differ where they overlap.
enum class TerminalFamily {
  Xterm,   // xterm, VTE, konsole and most others
  Rxvt,    // rxvt and rxvt-unicode
  Linux,   // the Linux console
  Screen,  // tmux and GNU screen
};

TerminalFamily FamilyOf(std::string_view term);

// What the terminal's byte sequences mean. A sequence bound to no key is one
// the game has no key for: it is known, so it is dropped whole.
class KeyTable {
 public:
  enum class Match {
    None,            // no sequence starts like this
    Prefix,          // longer sequences start like this
    Exact,           // a whole sequence, and none longer starts like it
    ExactAndPrefix,  // a whole sequence that longer ones also start with
  };

  // The first binding of a sequence wins: terminfo's strings go in first.
  void Add(std::string_view bytes, std::optional<KeyEvent> key);
  Match Lookup(std::string_view bytes, std::optional<KeyEvent>* key = nullptr) const;

 private:
  std::map<std::string, std::optional<KeyEvent>, std::less<>> map_;
};

// The forms of xterm, VTE, rxvt, the Linux console and tmux/screen, with the
// few sequences they disagree on read as `family` means them.
void AddBuiltinKeys(KeyTable& table, TerminalFamily family);

// A terminfo key capability and the key it stands for.
struct TerminfoKey {
  std::string Cap;
  KeyEvent Key;
};
// The capabilities worth asking terminfo for. rxvt numbers its shifted
// function keys differently, so for it only the unshifted ones are taken.
std::vector<TerminfoKey> TerminfoKeyCaps(TerminalFamily family);

// The table for a terminal: its terminfo strings first, then the built-in forms.
// `terminfo` gives a capability's string, or an empty one when there is none.
template <typename Lookup>
KeyTable BuildKeyTable(TerminalFamily family, Lookup&& terminfo) {
  KeyTable table;
  for (const TerminfoKey& k : TerminfoKeyCaps(family)) {
    const std::string bytes = terminfo(k.Cap.c_str());
    // Only escape sequences: a terminfo entry that claims a plain byte for a
    // key (kbs as ^H, say) must not hide that byte's own meaning.
    if (bytes.size() >= 2 && bytes[0] == '\x1b') table.Add(bytes, k.Key);
  }
  AddBuiltinKeys(table, family);
  return table;
}

// The PC scan code of Alt with the key that types `c`, or 0 when it has none.
std::uint8_t AltScanCode(unsigned char c);

// The key as it reads with Alt held too (a terminal sends that as Esc before
// the key's own bytes); a key without an Alt form stays as it is.
KeyEvent WithAlt(KeyEvent key);

}  // namespace quorble
