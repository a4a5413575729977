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
// code, 0 for none. Double frames have no line-drawing form and take the single one.
struct VtLetter {
  std::uint8_t Code;
  char Letter;
};
constexpr VtLetter kVtLineDrawing[] = {
    {4, '`'},   {7, '~'},   {16, '+'},  {17, ','},  {24, '-'},  {25, '.'},  {26, '+'},  {27, ','},
    {30, '-'},  {31, '.'},  {156, '}'}, {176, 'h'}, {177, 'a'}, {178, 'a'}, {179, 'x'}, {180, 'u'},
    {181, 'u'}, {182, 'u'}, {183, 'k'}, {184, 'k'}, {185, 'u'}, {186, 'x'}, {187, 'k'}, {188, 'j'},
    {189, 'j'}, {190, 'j'}, {191, 'k'}, {192, 'm'}, {193, 'v'}, {194, 'w'}, {195, 't'}, {196, 'q'},
    {197, 'n'}, {198, 't'}, {199, 't'}, {200, 'm'}, {201, 'l'}, {202, 'v'}, {203, 'w'}, {204, 't'},
    {205, 'q'}, {206, 'n'}, {207, 'v'}, {208, 'v'}, {209, 'w'}, {210, 'w'}, {211, 'm'}, {212, 'm'},
    {213, 'l'}, {214, 'l'}, {215, 'n'}, {216, 'n'}, {217, 'j'}, {218, 'l'}, {219, '0'}, {220, '0'},
    {221, '0'}, {222, '0'}, {223, '0'}, {227, '{'}, {241, 'g'}, {242, 'z'}, {243, 'y'}, {248, 'f'},
    {249, '~'}, {250, '~'}, {254, '0'},
};

char VtLineDrawing(std::uint8_t code) {
  for (const VtLetter& v : kVtLineDrawing) {
    if (v.Code == code) return v.Letter;
  }
  return 0;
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
