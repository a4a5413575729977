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
  // Longer than any key's sequence: what is still unfinished then is noise.
  static constexpr std::size_t kMaxSequence = 32;

  // `utf8`: the terminal sends UTF-8; otherwise a byte above 127 is read as
  // a Latin-1 character.
  KeyDecoder(const KeyTable& table, bool utf8) : table_(table), utf8_(utf8) {}

  // Decodes bytes that arrived at `nowMicros`, appending the keys they finish.
  void Feed(std::string_view bytes, std::int64_t nowMicros, std::vector<KeyEvent>& out);
  // Ends what has waited out its time: a lone Esc, a stale part.
  void Expire(std::int64_t nowMicros, std::vector<KeyEvent>& out);
  // When Expire will next have something to do, or -1.
  std::int64_t Deadline() const;

 private:
  void Byte(std::uint8_t b, std::vector<KeyEvent>& out);
  void Plain(std::uint8_t b, std::vector<KeyEvent>& out);
  void Continuation(std::uint8_t b, std::vector<KeyEvent>& out);
  void Escape(std::uint8_t b, std::vector<KeyEvent>& out);
  void CodePoint(char32_t cp, std::vector<KeyEvent>& out);

  const KeyTable& table_;
  bool utf8_;
  std::string seq_;  // an escape sequence so far, from its Esc on
  char32_t cp_ = 0;  // a UTF-8 character so far
  int need_ = 0;     // its continuation bytes still to come
  char32_t min_ = 0;  // the least code point its length may encode
  std::int64_t lastByte_ = 0;
};

}  // namespace quorble
