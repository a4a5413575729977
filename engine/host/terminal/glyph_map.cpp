#include "engine/host/terminal/glyph_map.h"

#include <string_view>

#include "engine/console/cp437.h"

namespace quorble {

namespace {

// ASCII stand-ins for every code, for a terminal with neither UTF-8 nor a
// line-drawing set: letters without their accents, frames of + - | =.
// clang-format off
constexpr std::string_view kAscii =
    " oOv***.#o#mfdd*><|!PS_|^v><L-^v"
    " !\"#$%&'()*+,-./0123456789:;<=>?"
    "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    "`abcdefghijklmnopqrstuvwxyz{|}~^"
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"
    "aiounNao?++%%!<>.:#|++++++|+++++"
    "++++-++++++++=+++++++++++++#####"
    "aBGpSsutOTOd8oen=+><[]/~o..vn2# ";
// clang-format on
static_assert(kAscii.size() == 256);

// The line-drawing character (in the VT100's own letters) that stands for a
// code, or 0. Double frames have no line-drawing form and take the single one.
char VtLineDrawing(std::uint8_t code) {
  switch (code) {
    case 179: case 186:
      return 'x';
    case 180: case 181: case 182: case 185:
      return 'u';
    case 183: case 184: case 187: case 191:
      return 'k';
    case 188: case 189: case 190: case 217:
      return 'j';
    case 192: case 200: case 211: case 212:
      return 'm';
    case 193: case 202: case 207: case 208:
      return 'v';
    case 194: case 203: case 209: case 210:
      return 'w';
    case 195: case 198: case 199: case 204:
      return 't';
    case 196: case 205:
      return 'q';
    case 197: case 206: case 215: case 216:
      return 'n';
    case 201: case 213: case 214: case 218:
      return 'l';
    case 176:
      return 'h';
    case 177: case 178:
      return 'a';
    case 219: case 220: case 221: case 222: case 223: case 254:
      return '0';
    case 248:
      return 'f';
    case 241:
      return 'g';
    case 242:
      return 'z';
    case 243:
      return 'y';
    case 227:
      return '{';
    case 156:
      return '}';
    case 7: case 249: case 250:
      return '~';
    case 4:
      return '`';
    case 24: case 30:
      return '-';
    case 25: case 31:
      return '.';
    case 16: case 26:
      return '+';
    case 17: case 27:
      return ',';
    default:
      return 0;
  }
}

}  // namespace

GlyphMap::GlyphMap(const TerminalCaps& caps) {
  const bool acs = !caps.EnterAcs.empty() && !caps.ExitAcs.empty() && !caps.AcsPairs.empty();
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<std::uint8_t>(code);
    if (caps.Utf8) {
      text_[c] = std::string(Cp437ToUtf8(c));
      continue;
    }
    text_[c] = std::string(1, kAscii[c]);
    const char vt = VtLineDrawing(c);
    if (!acs || vt == 0) continue;
    // acsc lists pairs: the VT100 letter, then what this terminal wants sent.
    for (std::size_t i = 0; i + 1 < caps.AcsPairs.size(); i += 2) {
      if (caps.AcsPairs[i] == vt) {
        text_[c] = std::string(1, caps.AcsPairs[i + 1]);
        acs_[c] = true;
        break;
      }
    }
  }
}

}  // namespace quorble
