#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/console/key_event.h"
#include "engine/host/terminal/key_table.h"

namespace quorble {

// Turns the bytes a terminal sends into PC keys. Fed bytes with the time they
// arrived; a lone Esc is told from the start of a sequence by the quiet that
// follows it. Unknown sequences are dropped whole, never passed on as keys.
class KeyDecoder {
 public:
  static constexpr std::int64_t kEscapeWaitMicros = 25'000;
  // Longer than any key's sequence: what goes on past it is skipped to its end.
  static constexpr std::size_t kMaxSequence = 32;

  // `utf8`: the terminal sends UTF-8; otherwise a byte above 127 is read as
  // a Latin-1 character. The table must outlive the decoder.
  KeyDecoder(const KeyTable& table, bool utf8) : table_(table), utf8_(utf8) {}

  // Decodes bytes that arrived at `nowMicros`, appending the keys they finish.
  void Feed(std::string_view bytes, std::int64_t nowMicros, std::vector<KeyEvent>& out);
  // Ends what has waited out its time: a lone Esc, a stale part.
  void Expire(std::int64_t nowMicros, std::vector<KeyEvent>& out);
  // When Expire will next have something to do, or -1.
  std::int64_t Deadline() const;

 private:
  enum class Mode : std::uint8_t {
    Ground,
    Utf8,       // inside a UTF-8 character
    Escape,     // after an Esc
    Csi,        // ESC [ ...
    LinuxKey,   // ESC [ [: one more byte names the key
    Ss3,        // ESC O ...
    String,     // a control string (OSC, DCS, APC, PM, SOS), skipped to its end
    StringEsc,  // an Esc inside one: its end if a backslash follows
    Mouse,      // the three raw bytes of an X10 mouse report
    Overlong,   // a sequence too long for any key, skipped to its final byte
  };
  enum class Step : std::uint8_t { More, Done, Broken, AltChar, Mouse, Overlong };

  void Byte(std::uint8_t b, std::vector<KeyEvent>& out);
  void Ground(std::uint8_t b, std::vector<KeyEvent>& out);
  void Continuation(std::uint8_t b, std::vector<KeyEvent>& out);
  void Sequence(std::uint8_t b, std::vector<KeyEvent>& out);
  void Skipped(std::uint8_t b, std::vector<KeyEvent>& out);
  Step Shape(std::uint8_t b);
  void CodePoint(char32_t cp, std::vector<KeyEvent>& out) const;
  void Emit(KeyEvent key, std::vector<KeyEvent>& out) const;
  void AltIntroducer(std::vector<KeyEvent>& out) const;
  void Reset();

  const KeyTable& table_;
  bool utf8_;
  Mode mode_ = Mode::Ground;
  std::string seq_;            // the escape sequence so far, from its Esc on
  bool meta_ = false;          // another Esc came first: the key is read with Alt
  bool intermediate_ = false;  // the CSI has had an intermediate byte
  int left_ = 0;               // bytes still to come: UTF-8 continuations, mouse report
  char32_t cp_ = 0;            // a UTF-8 character so far
  char32_t min_ = 0;           // the least code point its length may encode
  std::int64_t lastByte_ = 0;
};

}  // namespace quorble
