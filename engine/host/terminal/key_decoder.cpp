#include "engine/host/terminal/key_decoder.h"

#include <optional>

#include "engine/console/cp437.h"

namespace quorble {

namespace {

bool DigitsOnly(std::string_view s) {
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes, std::int64_t nowMicros, std::vector<KeyEvent>& out) {
  Expire(nowMicros, out);
  for (char c : bytes) Byte(static_cast<std::uint8_t>(c), out);
  if (!bytes.empty()) lastByte_ = nowMicros;
}

std::int64_t KeyDecoder::Deadline() const {
  if (mode_ == Mode::Ground) return -1;
  return lastByte_ + kEscapeWaitMicros;
}

void KeyDecoder::Expire(std::int64_t nowMicros, std::vector<KeyEvent>& out) {
  if (mode_ == Mode::Ground || nowMicros < Deadline()) return;
  switch (mode_) {
    case Mode::Escape:
      if (meta_) out.push_back(KeyEvent::Char(27));
      out.push_back(KeyEvent::Char(27));
      break;
    case Mode::Csi:
    case Mode::Ss3:
    case Mode::String:
    case Mode::LinuxKey:
      // Esc and an introducer alone, then quiet: Alt with that key.
      if (seq_.size() == 2) {
        AltIntroducer(out);
      } else if (mode_ != Mode::String) {
        // A whole sequence that longer ones start with stands for its own key.
        std::optional<KeyEvent> key;
        if (table_.Lookup(seq_, &key) == KeyTable::Match::ExactAndPrefix && key) Emit(*key, out);
      }
      break;
    default:
      break;  // anything else unfinished is dropped
  }
  Reset();
}

void KeyDecoder::Reset() {
  mode_ = Mode::Ground;
  seq_.clear();
  meta_ = false;
  intermediate_ = false;
  left_ = 0;
}

void KeyDecoder::Byte(std::uint8_t b, std::vector<KeyEvent>& out) {
  switch (mode_) {
    case Mode::Ground:
      Ground(b, out);
      return;
    case Mode::Utf8:
      Continuation(b, out);
      return;
    case Mode::Escape:
    case Mode::Csi:
    case Mode::LinuxKey:
    case Mode::Ss3:
      Sequence(b, out);
      return;
    case Mode::String:
    case Mode::StringEsc:
    case Mode::Mouse:
    case Mode::Overlong:
      Skipped(b, out);
      return;
  }
}

void KeyDecoder::Ground(std::uint8_t b, std::vector<KeyEvent>& out) {
  if (b == 0x1B) {
    mode_ = Mode::Escape;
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
    left_ = 1;
    min_ = 0x80;
  } else if (b >= 0xE0 && b <= 0xEF) {
    cp_ = b & 0x0F;
    left_ = 2;
    min_ = 0x800;
  } else if (b >= 0xF0 && b <= 0xF4) {
    cp_ = b & 0x07;
    left_ = 3;
    min_ = 0x10000;
  } else {
    return;  // cannot start a character: dropped
  }
  mode_ = Mode::Utf8;
}

void KeyDecoder::Continuation(std::uint8_t b, std::vector<KeyEvent>& out) {
  if ((b & 0xC0) != 0x80) {
    Reset();  // the character broke off: drop it, and read this byte afresh
    Ground(b, out);
    return;
  }
  cp_ = (cp_ << 6) | (b & 0x3F);
  if (--left_ > 0) return;
  Reset();
  const bool valid = cp_ >= min_ && cp_ <= 0x10FFFF && !(cp_ >= 0xD800 && cp_ <= 0xDFFF);
  if (valid) CodePoint(cp_, out);
}

void KeyDecoder::CodePoint(char32_t cp, std::vector<KeyEvent>& out) const {
  // Characters the code page lacks are dropped.
  const int code = Cp437FromCodePoint(cp);
  if (code > 0) out.push_back(KeyEvent::Char(static_cast<std::uint8_t>(code)));
}

void KeyDecoder::Emit(KeyEvent key, std::vector<KeyEvent>& out) const {
  out.push_back(meta_ ? WithAlt(key) : key);
}

void KeyDecoder::AltIntroducer(std::vector<KeyEvent>& out) const {
  if (meta_) out.push_back(KeyEvent::Char(27));
  if (const std::uint8_t alt = AltScanCode(static_cast<unsigned char>(seq_[1])); alt != 0) {
    out.push_back(KeyEvent::Scan(alt));
  }
}

void KeyDecoder::Sequence(std::uint8_t b, std::vector<KeyEvent>& out) {
  if (mode_ == Mode::Escape && b == 0x1B) {
    // Esc Esc: the first is Esc itself, or Alt for what follows; a third
    // Esc settles it for the first.
    if (meta_) out.push_back(KeyEvent::Char(27));
    meta_ = true;
    return;
  }
  seq_.push_back(static_cast<char>(b));
  const Step step = Shape(b);
  std::optional<KeyEvent> key;
  const KeyTable::Match match = table_.Lookup(seq_, &key);
  if (match == KeyTable::Match::Exact) {
    if (key) Emit(*key, out);
    Reset();
    return;
  }
  if (match != KeyTable::Match::None && seq_.size() < kMaxSequence) return;
  switch (step) {
    case Step::More:
      return;
    case Step::Done:
      Reset();  // a sequence of no key: dropped whole
      return;
    case Step::Broken:
      // The sequence broke off: drop it, and read the breaking byte afresh.
      Reset();
      Ground(b, out);
      return;
    case Step::AltChar:
      if (meta_) out.push_back(KeyEvent::Char(27));
      Reset();
      if (b >= 0x80) {
        Ground(b, out);  // the PC has no Alt code for it: the character alone
      } else if (const std::uint8_t alt = AltScanCode(b); alt != 0) {
        out.push_back(KeyEvent::Scan(alt));
      }
      return;
    case Step::Mouse:
      mode_ = Mode::Mouse;
      left_ = 3;
      seq_.clear();
      return;
    case Step::Overlong:
      mode_ = Mode::Overlong;
      seq_.clear();
      return;
  }
}

KeyDecoder::Step KeyDecoder::Shape(std::uint8_t b) {
  const auto more = [this] { return seq_.size() >= kMaxSequence ? Step::Overlong : Step::More; };
  switch (mode_) {
    case Mode::Escape:
      switch (b) {
        case '[':
          mode_ = Mode::Csi;
          return Step::More;
        case 'O':
          mode_ = Mode::Ss3;
          return Step::More;
        case ']':
        case 'P':
        case '_':
        case '^':
        case 'X':
          mode_ = Mode::String;
          return Step::More;
        default:
          return Step::AltChar;
      }
    case Mode::Csi:
      if (seq_.size() == 3 && b == '[') {
        mode_ = Mode::LinuxKey;  // the Linux console's F1..F5
        return Step::More;
      }
      if (seq_.size() == 3 && b == 'M') return Step::Mouse;
      if (b >= 0x40 && b <= 0x7E) return Step::Done;
      if (b >= 0x30 && b <= 0x3F) {
        return more();
      }
      if (b >= 0x20 && b <= 0x2F) {
        // rxvt ends its shifted keys with '$', after a number alone.
        if (b == '$' && !intermediate_ &&
            DigitsOnly(std::string_view(seq_).substr(2, seq_.size() - 3))) {
          return Step::Done;
        }
        intermediate_ = true;
        return more();
      }
      return Step::Broken;
    case Mode::LinuxKey:
      return b >= 0x20 && b <= 0x7E ? Step::Done : Step::Broken;
    case Mode::Ss3:
      if (b >= 0x30 && b <= 0x3F) return more();  // an old xterm's modifier
      return b >= 0x20 && b <= 0x7E ? Step::Done : Step::Broken;
    default:
      return Step::Done;
  }
}

void KeyDecoder::Skipped(std::uint8_t b, std::vector<KeyEvent>& out) {
  switch (mode_) {
    case Mode::String:
      if (b == 0x07) {
        Reset();
        return;
      }
      seq_.clear();  // it has a body: no longer an Alt key
      if (b == 0x1B) mode_ = Mode::StringEsc;
      return;
    case Mode::StringEsc:
      Reset();
      if (b == '\\') return;
      // Any other Esc ends the string and starts a sequence of its own.
      Ground(0x1B, out);
      Byte(b, out);
      return;
    case Mode::Mouse:
      if (--left_ == 0) Reset();
      return;
    case Mode::Overlong:
      if (b >= 0x20 && b <= 0x3F) return;
      Reset();
      if (b < 0x20 || b > 0x7E) Ground(b, out);
      return;
    default:
      return;
  }
}

}  // namespace quorble
