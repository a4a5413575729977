// The key decoder against any bytes: it must not crash or hang, must give
// only keys a PC keyboard has, must come to rest at its deadline, and must
// read the same keys however the bytes are cut into reads.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/console/key_event.h"
#include "engine/host/terminal/key_decoder.h"
#include "engine/host/terminal/key_table.h"

namespace {

using quorble::KeyDecoder;
using quorble::KeyEvent;
using quorble::KeyTable;
using quorble::TerminalFamily;

// The second codes of the PC's extended keys.
bool IsPcScanCode(std::uint8_t s) {
  if (s == 1 || s == 3 || s == 55) return true;
  if (s >= 14 && s <= 53) return s != 29 && s != 42;
  if (s >= 59 && s <= 68) return true;
  if (s >= 71 && s <= 166) return s != 154 && s != 156 && s != 158;
  return false;
}

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckKeys(const std::vector<KeyEvent>& keys, std::size_t bytes) {
  Check(keys.size() <= bytes);  // no key out of nothing
  for (const KeyEvent& k : keys) Check(k.Extended ? IsPcScanCode(k.Code) : k.Code != 0);
}

const KeyTable& TableFor(unsigned which) {
  static const std::array<KeyTable, 4> tables = [] {
    const auto builtin = [](TerminalFamily family) {
      KeyTable t;
      quorble::AddBuiltinKeys(t, family);
      return t;
    };
    return std::array<KeyTable, 4>{
        builtin(TerminalFamily::Xterm),
        builtin(TerminalFamily::Rxvt),
        builtin(TerminalFamily::Linux),
        builtin(TerminalFamily::Screen),
    };
  }();
  return tables[which % tables.size()];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The first byte picks the terminal, the second where the reads are cut.
  const KeyTable& table = TableFor(data[0] & 3);
  const bool utf8 = (data[0] & 4) == 0;
  const unsigned cutEvery = 1 + data[1] % 8;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 2), size - 2);
  constexpr std::int64_t kWait = KeyDecoder::kEscapeWaitMicros;

  // In one read, then quiet.
  std::vector<KeyEvent> whole;
  {
    KeyDecoder d(table, utf8);
    d.Feed(bytes, 0, whole);
    const std::int64_t deadline = d.Deadline();
    Check(deadline == -1 || deadline == kWait);
    d.Expire(deadline, whole);
    Check(d.Deadline() == -1);
    CheckKeys(whole, bytes.size());
  }

  // Cut into reads close together: the same keys.
  {
    KeyDecoder d(table, utf8);
    std::vector<KeyEvent> cut;
    std::int64_t t = 0;
    for (std::size_t i = 0; i < bytes.size(); i += cutEvery) {
      d.Feed(bytes.substr(i, cutEvery), t, cut);
      t += kWait / 4;
    }
    d.Expire(t + kWait, cut);
    Check(d.Deadline() == -1);
    Check(cut == whole);
  }

  // Reads with quiet between some of them, as a host would see them, with
  // Expire called at each deadline: still only valid keys.
  {
    KeyDecoder d(table, utf8);
    std::vector<KeyEvent> timed;
    std::int64_t t = 0;
    for (std::size_t i = 0; i < bytes.size(); i += cutEvery) {
      const std::string_view part = bytes.substr(i, cutEvery);
      const bool pause = (static_cast<unsigned char>(part[0]) & 0x10) != 0;
      t += pause ? kWait : 1;
      if (const std::int64_t deadline = d.Deadline(); deadline >= 0 && deadline <= t) {
        d.Expire(deadline, timed);
        Check(d.Deadline() == -1);
      }
      d.Feed(part, t, timed);
    }
    d.Expire(t + kWait, timed);
    Check(d.Deadline() == -1);
    CheckKeys(timed, bytes.size());
  }
  return 0;
}
