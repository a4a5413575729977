#include "engine/host/terminal/key_decoder.h"

#include <optional>

#include "engine/console/cp437.h"

namespace quorble {

namespace {

enum class Shape {
  Incomplete,  // more bytes may belong to it
  Complete,    // the bytes so far are one whole sequence
  Broken,      // the last byte cannot belong to it
};

// The shape of a sequence that no table entry starts like: CSI (ESC [, with
// the Linux console's ESC [ [ x), SS3 (ESC O), or a control string (OSC, DCS,
// APC, PM) ended by BEL or ESC \.
Shape ShapeOf(std::string_view s) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const std::size_t n = s.size();
  const unsigned char intro = at(1);
  const unsigned char last = at(n - 1);
  if (intro == '[') {
    if (n >= 3 && at(2) == '[') {
      if (n == 3) return Shape::Incomplete;
      return last >= 0x20 && last < 0x7F ? Shape::Complete : Shape::Broken;
    }
    if (n == 2) return Shape::Incomplete;
    bool intermediate = false;
    for (std::size_t i = 2; i < n; ++i) {
      const unsigned char c = at(i);
      const bool final = (c >= 0x40 && c < 0x7F) || c == '$';  // rxvt ends with '$'
      if (final) return i == n - 1 ? Shape::Complete : Shape::Broken;
      if (c >= 0x30 && c <= 0x3F && !intermediate) continue;
      if (c >= 0x20 && c <= 0x2F) {
        intermediate = true;
        continue;
      }
      return Shape::Broken;
    }
    return Shape::Incomplete;
  }
  if (intro == 'O') {
    for (std::size_t i = 2; i < n; ++i) {
      const unsigned char c = at(i);
      if (c >= 0x40 && c < 0x7F) return i == n - 1 ? Shape::Complete : Shape::Broken;
      if (c >= 0x30 && c <= 0x3F) continue;
      return Shape::Broken;
    }
    return Shape::Incomplete;
  }
  if (intro == ']' || intro == 'P' || intro == '_' || intro == '^') {
    if (n > 2 && last == 0x07) return Shape::Complete;
    if (n > 3 && last == '\\' && at(n - 2) == 0x1B) return Shape::Complete;
    return Shape::Incomplete;
  }
  return Shape::Complete;
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes, std::int64_t nowMicros, std::vector<KeyEvent>& out) {
  Expire(nowMicros, out);
  for (char c : bytes) Byte(static_cast<std::uint8_t>(c), out);
  if (!bytes.empty()) lastByte_ = nowMicros;
}

std::int64_t KeyDecoder::Deadline() const {
  if (seq_.empty() && need_ == 0) return -1;
  return lastByte_ + kEscapeWaitMicros;
}

void KeyDecoder::Expire(std::int64_t nowMicros, std::vector<KeyEvent>& out) {
  const std::int64_t deadline = Deadline();
  if (deadline < 0 || nowMicros < deadline) return;
  if (seq_ == "\x1b") {
    out.push_back(KeyEvent::Char(27));
  } else if (!seq_.empty()) {
    // A whole sequence that longer ones start with stands for its own key;
    // anything else unfinished is dropped.
    std::optional<KeyEvent> key;
    if (table_.Lookup(seq_, &key) == KeyTable::Match::ExactAndPrefix && key) out.push_back(*key);
  }
  seq_.clear();
  need_ = 0;
}

void KeyDecoder::Byte(std::uint8_t b, std::vector<KeyEvent>& out) {
  if (!seq_.empty()) {
    Escape(b, out);
  } else if (need_ > 0) {
    Continuation(b, out);
  } else {
    Plain(b, out);
  }
}

void KeyDecoder::Plain(std::uint8_t b, std::vector<KeyEvent>& out) {
  if (b == 0x1B) {
    seq_.assign(1, '\x1b');
    return;
  }
  if (b < 0x80) {
    if (b == 0x7F) {
      out.push_back(KeyEvent::Char(8));  // Backspace as most terminals send it
    } else if (b == 0) {
      out.push_back(KeyEvent::Scan(3));  // Ctrl+@, as the PC reads it
    } else {
      out.push_back(KeyEvent::Char(b));
    }
    return;
  }
  if (!utf8_) {
    CodePoint(b, out);
    return;
  }
  if (b >= 0xC2 && b <= 0xDF) {
    cp_ = b & 0x1F;
    need_ = 1;
    min_ = 0x80;
  } else if (b >= 0xE0 && b <= 0xEF) {
    cp_ = b & 0x0F;
    need_ = 2;
    min_ = 0x800;
  } else if (b >= 0xF0 && b <= 0xF4) {
    cp_ = b & 0x07;
    need_ = 3;
    min_ = 0x10000;
  }
  // Any other byte cannot start a character: dropped.
}

void KeyDecoder::Continuation(std::uint8_t b, std::vector<KeyEvent>& out) {
  if ((b & 0xC0) != 0x80) {
    need_ = 0;  // the character broke off: drop it, and read this byte afresh
    Byte(b, out);
    return;
  }
  cp_ = (cp_ << 6) | (b & 0x3F);
  if (--need_ > 0) return;
  const bool valid = cp_ >= min_ && cp_ <= 0x10FFFF && !(cp_ >= 0xD800 && cp_ <= 0xDFFF);
  if (valid) CodePoint(cp_, out);
}

void KeyDecoder::CodePoint(char32_t cp, std::vector<KeyEvent>& out) {
  // Characters the code page lacks are dropped.
  const int code = Cp437FromCodePoint(cp);
  if (code > 0) out.push_back(KeyEvent::Char(static_cast<std::uint8_t>(code)));
}

void KeyDecoder::Escape(std::uint8_t b, std::vector<KeyEvent>& out) {
  seq_.push_back(static_cast<char>(b));
  std::optional<KeyEvent> key;
  switch (table_.Lookup(seq_, &key)) {
    case KeyTable::Match::Exact:
      if (key) out.push_back(*key);
      seq_.clear();
      return;
    case KeyTable::Match::Prefix:
    case KeyTable::Match::ExactAndPrefix:
      if (seq_.size() >= kMaxSequence) seq_.clear();
      return;
    case KeyTable::Match::None:
      break;
  }
  if (seq_.size() == 2) {
    if (b == 0x1B) {
      out.push_back(KeyEvent::Char(27));  // Esc, then perhaps a sequence
      seq_.assign(1, '\x1b');
      return;
    }
    if (b >= 0x80) {
      seq_.clear();  // Alt with a character the PC has no Alt code for
      Plain(b, out);
      return;
    }
    if (b != '[' && b != 'O' && b != ']' && b != 'P' && b != '_' && b != '^') {
      seq_.clear();
      if (const std::uint8_t alt = AltScanCode(b); alt != 0) out.push_back(KeyEvent::Scan(alt));
      return;
    }
  }
  switch (ShapeOf(seq_)) {
    case Shape::Incomplete:
      if (seq_.size() >= kMaxSequence) seq_.clear();
      return;
    case Shape::Complete:
      seq_.clear();
      return;
    case Shape::Broken:
      // The sequence broke off: drop it, and read the breaking byte afresh.
      seq_.clear();
      Plain(b, out);
      return;
  }
}

}  // namespace quorble
