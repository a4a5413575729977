#include "engine/host/terminal/key_table.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/console/scan_codes.h"

namespace quorble {

TerminalFamily FamilyOf(std::string_view term) {
  if (term.starts_with("rxvt")) return TerminalFamily::Rxvt;
  if (term == "linux" || term.starts_with("linux-")) return TerminalFamily::Linux;
  if (term.starts_with("screen") || term.starts_with("tmux")) return TerminalFamily::Screen;
  return TerminalFamily::Xterm;
}

void KeyTable::Add(std::string_view bytes, std::optional<KeyEvent> key) {
  map_.emplace(std::string(bytes), key);
}

KeyTable::Match KeyTable::Lookup(std::string_view bytes, std::optional<KeyEvent>* key) const {
  auto it = map_.lower_bound(bytes);
  bool exact = false;
  if (it != map_.end() && it->first == bytes) {
    exact = true;
    if (key != nullptr) *key = it->second;
    ++it;
  }
  const bool prefix = it != map_.end() && std::string_view(it->first).starts_with(bytes);
  if (exact) return prefix ? Match::ExactAndPrefix : Match::Exact;
  return prefix ? Match::Prefix : Match::None;
}

namespace {

// The modifiers a PC keyboard tells apart. Alt wins over Ctrl, Ctrl over
// Shift, as in the BIOS.
enum class Mod { None, Shift, Ctrl, Alt };

// xterm's modifier parameter: 1 + (1 shift, 2 alt, 4 ctrl, 8 meta).
Mod FromXtermParam(int m) {
  const int bits = m - 1;
  if (bits & (2 | 8)) return Mod::Alt;
  if (bits & 4) return Mod::Ctrl;
  if (bits & 1) return Mod::Shift;
  return Mod::None;
}

KeyEvent FunctionKey(int n, Mod mod) {
  if (n <= 10) {
    switch (mod) {
      case Mod::None:
        return KeyEvent::Scan(static_cast<std::uint8_t>(scan::kF1 + n - 1));
      case Mod::Shift:
        return KeyEvent::Scan(static_cast<std::uint8_t>(scan::kShiftF1 + n - 1));
      case Mod::Ctrl:
        return KeyEvent::Scan(static_cast<std::uint8_t>(scan::kCtrlF1 + n - 1));
      case Mod::Alt:
        return KeyEvent::Scan(static_cast<std::uint8_t>(scan::kAltF1 + n - 1));
    }
  }
  // F11 133, F12 134, then Shift 135/136, Ctrl 137/138, Alt 139/140.
  return KeyEvent::Scan(
      static_cast<std::uint8_t>(scan::kF11 + (n - 11) + 2 * static_cast<int>(mod)));
}

// The cursor-pad keys and their scan codes: plain (Shift gives the same),
// Ctrl, Alt.
struct PadKey {
  char Final;  // the final byte of its CSI/SS3 form, or 0
  int Tilde;   // the number of its "CSI n ~" form, or 0
  std::uint8_t Plain, Ctrl, Alt;
};
constexpr std::array<PadKey, 10> kPadKeys = {{
    {'A', 0, scan::kUp, 141, 152},
    {'B', 0, scan::kDown, 145, 160},
    {'C', 0, scan::kRight, 116, 157},
    {'D', 0, scan::kLeft, 115, 155},
    {'H', 1, scan::kHome, 119, 151},
    {'F', 4, scan::kEnd, 117, 159},
    {0, 2, scan::kIns, 146, 162},
    {0, 3, scan::kDel, 147, 163},
    {0, 5, scan::kPgUp, 132, 153},
    {0, 6, scan::kPgDn, 118, 161},
}};

KeyEvent Pad(const PadKey& k, Mod mod) {
  switch (mod) {
    case Mod::Ctrl:
      return KeyEvent::Scan(k.Ctrl);
    case Mod::Alt:
      return KeyEvent::Scan(k.Alt);
    default:
      return KeyEvent::Scan(k.Plain);
  }
}

// The "CSI n ~" numbers of F1..F12 (F1..F4 in the vt220 form).
constexpr std::array<int, 12> kFunctionTilde = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};

std::string Csi(std::string_view body) { return "\x1b[" + std::string(body); }

void AddXtermForms(KeyTable& t) {
  // F1..F4 as SS3 and vt220 tilde forms, F5..F12 as tilde forms, each also
  // with xterm's modifier parameter.
  for (int n = 1; n <= 12; ++n) {
    const std::string num = std::to_string(kFunctionTilde[n - 1]);
    t.Add(Csi(num + "~"), FunctionKey(n, Mod::None));
    for (int m = 2; m <= 16; ++m) {
      t.Add(Csi(num + ";" + std::to_string(m) + "~"), FunctionKey(n, FromXtermParam(m)));
    }
  }
  for (int n = 1; n <= 4; ++n) {
    const char fin = static_cast<char>('P' + n - 1);
    t.Add(std::string("\x1bO") + fin, FunctionKey(n, Mod::None));
    for (int m = 2; m <= 16; ++m) {
      const std::string ms = std::to_string(m);
      t.Add(Csi("1;" + ms + fin), FunctionKey(n, FromXtermParam(m)));
      t.Add("\x1bO" + ms + fin, FunctionKey(n, FromXtermParam(m)));  // older xterm
    }
  }
  for (const PadKey& k : kPadKeys) {
    if (k.Final != 0) {
      t.Add(Csi(std::string(1, k.Final)), Pad(k, Mod::None));
      t.Add(std::string("\x1bO") + k.Final, Pad(k, Mod::None));
      for (int m = 2; m <= 16; ++m) {
        t.Add(Csi("1;" + std::to_string(m) + k.Final), Pad(k, FromXtermParam(m)));
      }
    }
    if (k.Tilde != 0) {
      const std::string num = std::to_string(k.Tilde);
      t.Add(Csi(num + "~"), Pad(k, Mod::None));
      for (int m = 2; m <= 16; ++m) {
        t.Add(Csi(num + ";" + std::to_string(m) + "~"), Pad(k, FromXtermParam(m)));
      }
    }
  }
  t.Add(Csi("Z"), KeyEvent::Scan(15));  // Shift+Tab
  // The keypad's centre key and focus reports: known, but no key here.
  t.Add(Csi("E"), std::nullopt);
  t.Add("\x1bOE", std::nullopt);
  t.Add(Csi("G"), std::nullopt);
  // The keypad in application mode.
  t.Add("\x1bOM", KeyEvent::Char(13));
  constexpr std::string_view kKeypad = "*+,-./0123456789";
  for (std::size_t i = 0; i < kKeypad.size(); ++i) {
    t.Add(std::string("\x1bO") + static_cast<char>('j' + i),
          KeyEvent::Char(static_cast<std::uint8_t>(kKeypad[i])));
  }
  t.Add("\x1bOX", KeyEvent::Char('='));
}

void AddRxvtForms(KeyTable& t) {
  // Shift and Ctrl arrows; '$' (Shift) and '^' (Ctrl) ends of the tilde forms.
  for (const PadKey& k : kPadKeys) {
    if (k.Final >= 'A' && k.Final <= 'D') {
      const char lower = static_cast<char>(k.Final - 'A' + 'a');
      t.Add(Csi(std::string(1, lower)), Pad(k, Mod::Shift));
      t.Add(std::string("\x1bO") + lower, Pad(k, Mod::Ctrl));
    }
  }
  for (const PadKey& k : kPadKeys) {
    if (k.Tilde == 0) continue;
    const std::string num = std::to_string(k.Tilde);
    t.Add(Csi(num + "$"), Pad(k, Mod::Shift));
    t.Add(Csi(num + "^"), Pad(k, Mod::Ctrl));
  }
  // rxvt's own Home and End.
  t.Add(Csi("7~"), KeyEvent::Scan(scan::kHome));
  t.Add(Csi("8~"), KeyEvent::Scan(scan::kEnd));
  t.Add(Csi("7$"), KeyEvent::Scan(scan::kHome));
  t.Add(Csi("8$"), KeyEvent::Scan(scan::kEnd));
  t.Add(Csi("7^"), KeyEvent::Scan(119));
  t.Add(Csi("8^"), KeyEvent::Scan(117));
  for (int n = 1; n <= 12; ++n) {
    t.Add(Csi(std::to_string(kFunctionTilde[n - 1]) + "^"), FunctionKey(n, Mod::Ctrl));
  }
  t.Add(Csi("23$"), FunctionKey(11, Mod::Shift));
  t.Add(Csi("24$"), FunctionKey(12, Mod::Shift));
}

// Shifted function keys sent as the higher "CSI n ~" numbers. rxvt counts
// Shift+F1 as F11, so 25~ is its Shift+F3; the Linux console counts Shift+F1
// as F13, so 25~ is Shift+F1 there.
void AddShiftedTilde(KeyTable& t, TerminalFamily family) {
  constexpr std::array<int, 8> kNumbers = {25, 26, 28, 29, 31, 32, 33, 34};
  const int first = family == TerminalFamily::Rxvt ? 3 : 1;
  for (std::size_t i = 0; i < kNumbers.size(); ++i) {
    t.Add(Csi(std::to_string(kNumbers[i]) + "~"),
          FunctionKey(first + static_cast<int>(i), Mod::Shift));
  }
}

void AddLinuxForms(KeyTable& t) {
  for (int n = 1; n <= 5; ++n) {
    t.Add(Csi(std::string("[") + static_cast<char>('A' + n - 1)), FunctionKey(n, Mod::None));
  }
}

// The unshifted keys by their terminfo names; the same in every family.
struct NamedKey {
  const char* Cap;
  KeyEvent Key;
};
constexpr std::array<NamedKey, 10> kTerminfoPadKeys = {{
    {"khome", KeyEvent::Scan(scan::kHome)},
    {"kcuu1", KeyEvent::Scan(scan::kUp)},
    {"kpp", KeyEvent::Scan(scan::kPgUp)},
    {"kcub1", KeyEvent::Scan(scan::kLeft)},
    {"kcuf1", KeyEvent::Scan(scan::kRight)},
    {"kend", KeyEvent::Scan(scan::kEnd)},
    {"kcud1", KeyEvent::Scan(scan::kDown)},
    {"knp", KeyEvent::Scan(scan::kPgDn)},
    {"kich1", KeyEvent::Scan(scan::kIns)},
    {"kdch1", KeyEvent::Scan(scan::kDel)},
}};

}  // namespace

void AddBuiltinKeys(KeyTable& table, TerminalFamily family) {
  // The family's own forms first, where they clash with another's.
  if (family == TerminalFamily::Rxvt) AddRxvtForms(table);
  if (family == TerminalFamily::Linux) AddLinuxForms(table);
  AddShiftedTilde(table, family);
  AddXtermForms(table);
  AddLinuxForms(table);
  AddRxvtForms(table);
}

std::vector<TerminfoKey> TerminfoKeyCaps(TerminalFamily family) {
  std::vector<TerminfoKey> caps;
  const auto fn = [&caps](int number, int key, Mod mod) {
    caps.push_back({"kf" + std::to_string(number), FunctionKey(key, mod)});
  };
  for (int n = 1; n <= 12; ++n) fn(n, n, Mod::None);
  for (const NamedKey& k : kTerminfoPadKeys) caps.push_back({k.Cap, k.Key});
  caps.push_back({"kcbt", KeyEvent::Scan(15)});  // Shift+Tab
  caps.push_back({"kent", KeyEvent::Char(13)});
  if (family == TerminalFamily::Rxvt) return caps;
  // ncurses numbers the modified function keys in blocks of twelve: Shift
  // (kf13..), Ctrl, Ctrl+Shift, Alt, Alt+Shift (kf61..kf63 only). Ctrl wins
  // over Shift and Alt over both, as on the PC.
  constexpr std::array<Mod, 5> kBlocks = {Mod::Shift, Mod::Ctrl, Mod::Ctrl, Mod::Alt, Mod::Alt};
  for (std::size_t block = 0; block < kBlocks.size(); ++block) {
    for (int n = 1; n <= 12; ++n) {
      const int number = 12 * static_cast<int>(block + 1) + n;
      if (number <= 63) fn(number, n, kBlocks[block]);
    }
  }
  // Shift with Up and Down: the PC reads them as the plain keys.
  caps.push_back({"kri", KeyEvent::Scan(scan::kUp)});
  caps.push_back({"kind", KeyEvent::Scan(scan::kDown)});
  return caps;
}

std::uint8_t AltScanCode(unsigned char c) {
  // The keys of the US layout by their scan codes; a shifted character is
  // on the same key as its unshifted one.
  constexpr std::string_view kRowQ = "qwertyuiop[]";  // 16..27
  constexpr std::string_view kRowA = "asdfghjkl;'`";  // 30..41
  constexpr std::string_view kRowZ = "zxcvbnm,./";    // 44..53
  constexpr std::string_view kShiftQ = "QWERTYUIOP{}";
  constexpr std::string_view kShiftA = "ASDFGHJKL:\"~";
  constexpr std::string_view kShiftZ = "ZXCVBNM<>?";
  constexpr std::string_view kDigits = "1234567890-=";  // 120..131
  constexpr std::string_view kShiftDigits = "!@#$%^&*()_+";
  const auto in = [c](std::string_view keys, int first) -> int {
    const auto pos = keys.find(static_cast<char>(c));
    return pos == std::string_view::npos ? 0 : first + static_cast<int>(pos);
  };
  int code = 0;
  if (c == '\\' || c == '|') return 43;
  if (c == '\r') return 28;
  if (c == '\t') return 165;
  if (c == 0x7F || c == 8) return 14;
  for (auto [keys, first] : {std::pair{kRowQ, 16}, std::pair{kShiftQ, 16}, std::pair{kRowA, 30},
                             std::pair{kShiftA, 30}, std::pair{kRowZ, 44}, std::pair{kShiftZ, 44},
                             std::pair{kDigits, 120}, std::pair{kShiftDigits, 120}}) {
    code = in(keys, first);
    if (code != 0) break;
  }
  return static_cast<std::uint8_t>(code);
}

KeyEvent WithAlt(KeyEvent key) {
  if (!key.Extended) {
    const std::uint8_t alt = AltScanCode(key.Code);
    return alt != 0 ? KeyEvent::Scan(alt) : key;
  }
  const int s = key.Code;
  if (s >= scan::kF1 && s <= scan::kF10) return FunctionKey(s - scan::kF1 + 1, Mod::Alt);
  if (s >= scan::kShiftF1 && s < scan::kAltF1) {
    return FunctionKey((s - scan::kShiftF1) % 10 + 1, Mod::Alt);
  }
  if (s >= scan::kF11 && s <= scan::kF11 + 5) {
    return FunctionKey(11 + (s - scan::kF11) % 2, Mod::Alt);
  }
  for (const PadKey& k : kPadKeys) {
    if (s == k.Plain || s == k.Ctrl) return KeyEvent::Scan(k.Alt);
  }
  return key;
}

}  // namespace quorble
