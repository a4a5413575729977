/*
 * Runs a program's terminal output through libvterm and reads the resulting screen back for
 * comparison with a TextScreen. Feed takes the bytes in; cursor visibility, blink and shape and
 * the count of scrolled lines arrive through callbacks, while cells and cursor position are
 * fetched from the library on request. Columns and rows count from 1 here and from 0 in the
 * library, so At, CursorX and CursorY convert. ExpectedColour works out how a PC colour should
 * appear at a given colour depth, and ShowsPage holds every cell of the page against it.
 */
#include "tests/host/support/vterm_screen.h"

#include <vterm.h>

#include <array>

#include "engine/console/cp437.h"

namespace quorble::testing {

// The user pointer is the VtermScreen that its constructor registered. Returning 1 tells the
// library that the event was handled.
struct VtermCallbacks {
  static int TermProp(VTermProp prop, VTermValue* val, void* user) {
    auto* self = static_cast<VtermScreen*>(user);
    switch (prop) {
      case VTERM_PROP_CURSORVISIBLE:
        self->cursorVisible_ = val->boolean != 0;
        break;
      case VTERM_PROP_CURSORBLINK:
        self->cursorBlink_ = val->boolean != 0;
        break;
      case VTERM_PROP_CURSORSHAPE:
        self->cursorShape_ = val->number;
        break;
      default:
        break;
    }
    return 1;
  }
  static int PushLine(int, const VTermScreenCell*, void* user) {
    ++static_cast<VtermScreen*>(user)->scrolled_;
    return 1;
  }
};

namespace {

// The library keeps a pointer to this table, not a copy, so it must outlive every screen.
const VTermScreenCallbacks kCallbacks = {
    .damage = nullptr,
    .moverect = nullptr,
    .movecursor = nullptr,
    .settermprop = VtermCallbacks::TermProp,
    .bell = nullptr,
    .resize = nullptr,
    .sb_pushline = VtermCallbacks::PushLine,
    .sb_popline = nullptr,
};

// The leading byte tells the length and each further byte carries six bits: U+2588 becomes E2 96
// 88.
void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

VtermScreen::Colour ColourOf(const VTermColor& c, bool background) {
  // A default colour in libvterm still carries a concrete value, so this test comes first;
  // otherwise the colour would pass for one the program had chosen.
  if (background ? VTERM_COLOR_IS_DEFAULT_BG(&c) : VTERM_COLOR_IS_DEFAULT_FG(&c)) return {};
  if (VTERM_COLOR_IS_INDEXED(&c)) return VtermScreen::Indexed(c.indexed.idx);
  return VtermScreen::Rgb((std::uint32_t{c.rgb.red} << 16) | (std::uint32_t{c.rgb.green} << 8) |
                          c.rgb.blue);
}

}  // namespace

VtermScreen::VtermScreen(int cols, int rows) : vt_(vterm_new(rows, cols)) {
  vterm_set_utf8(vt_, 1);
  VTermScreen* screen = vterm_obtain_screen(vt_);
  vterm_screen_set_callbacks(screen, &kCallbacks, this);
  // The reset comes after the callbacks are set, because it announces the cursor's starting
  // properties through them.
  vterm_screen_reset(screen, 1);
}

VtermScreen::~VtermScreen() { vterm_free(vt_); }

void VtermScreen::Feed(std::string_view bytes) {
  vterm_input_write(vt_, bytes.data(), bytes.size());
  vterm_screen_flush_damage(vterm_obtain_screen(vt_));
}

void VtermScreen::Resize(int cols, int rows) {
  vterm_set_size(vt_, rows, cols);
  // Shrinking can itself push lines off the top, so the count starts again from the new size.
  scrolled_ = 0;
}

VtermScreen::CellView VtermScreen::At(int x, int y) const {
  VTermScreenCell cell{};
  // The library takes the row first: At(3, 1) reads row 0, column 2.
  vterm_screen_get_cell(vterm_obtain_screen(vt_), VTermPos{y - 1, x - 1}, &cell);
  CellView view;
  // A cell can hold a base character followed by combining ones; a zero ends the list.
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
    AppendUtf8(view.Text, cell.chars[i]);
  }
  // An erased cell holds no character at all, but looks like a space.
  if (view.Text.empty()) view.Text = " ";
  view.Fg = ColourOf(cell.fg, false);
  view.Bg = ColourOf(cell.bg, true);
  view.Bold = cell.attrs.bold != 0;
  view.Reverse = cell.attrs.reverse != 0;
  return view;
}

std::string VtermScreen::Row(int y, int left, int right) const {
  std::string text;
  for (int x = left; x <= right; ++x) text += At(x, y).Text;
  return text;
}

int VtermScreen::CursorX() const {
  VTermPos pos;
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return pos.col + 1;
}

int VtermScreen::CursorY() const {
  VTermPos pos;
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return pos.row + 1;
}

namespace {

// PC colours have blue in bit 0 and red in bit 2, ANSI colours the reverse, and bit 3 is bright in
// both: PC 1 becomes 4, and 12 becomes 9.
constexpr std::array<int, 16> kAnsiIndex = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
constexpr std::array<std::uint32_t, 16> kCgaRgb = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};
// In the black-and-white mode: each colour's brightness, and the nearest of
// the four ANSI greys (as PC colours: black, dark grey, light grey, white).
constexpr std::array<std::uint32_t, 16> kLuma = {0,  19,  100, 119, 51,  70,  101, 170,
                                                 85, 104, 185, 204, 136, 155, 236, 255};
constexpr std::array<int, 16> kGrey = {0, 0, 8, 8, 8, 8, 8, 7, 8, 8, 7, 7, 7, 7, 15, 15};
// Text colours there: black, dark grey, and the dim and bright ones.
constexpr std::array<int, 16> kTextGrey = {0, 7, 7, 7, 7, 7, 7, 7, 8, 15, 15, 15, 15, 15, 15, 15};

}  // namespace

VtermScreen::Colour ExpectedColour(int colour, ColourDepth depth, TextMode mode, bool text) {
  const bool bw = mode == TextMode::BW80;
  const auto c = static_cast<std::size_t>(colour & 15);
  const auto& grey = text ? kTextGrey : kGrey;
  switch (depth) {
    case ColourDepth::TrueColour:
      if (bw && text) return VtermScreen::Rgb(kCgaRgb[static_cast<std::size_t>(kTextGrey[c])]);
      // The multiplication repeats the brightness in all three channels: colour 2 has 100, or
      // 0x64, and gives 0x646464.
      return VtermScreen::Rgb(bw ? kLuma[c] * 0x010101 : kCgaRgb[c]);
    case ColourDepth::Sixteen:
      return VtermScreen::Indexed(kAnsiIndex[static_cast<std::size_t>(bw ? grey[c] : colour & 15)]);
    case ColourDepth::Eight:
      // Only the low three bits select a colour here, so 12 turns into 4 and then ANSI 1. The lost
      // brightness of text is checked as bold in ShowsPage.
      return VtermScreen::Indexed(
          kAnsiIndex[static_cast<std::size_t>((bw ? grey[c] : colour) & 7)]);
    default:
      return {};
  }
}

::testing::AssertionResult ShowsPage(const VtermScreen& vt, const TextScreen& screen,
                                     ColourDepth depth, int left, int top) {
  for (int y = 1; y <= TextScreen::kHeight; ++y) {
    for (int x = 1; x <= TextScreen::kWidth; ++x) {
      const Cell& cell = screen.At(x, y);
      // The offsets are added to coordinates that start at 1, so left and top of 0 put the page in
      // the terminal's first column and row.
      const VtermScreen::CellView seen = vt.At(left + x, top + y);
      const std::string glyph(Cp437ToUtf8(cell.Char));
      const VtermScreen::Colour fg = ExpectedColour(cell.Attr & 15, depth, screen.Mode(), true);
      // Three bits only, so the attribute's top bit is not compared: 0x9E means text 14 on
      // background 1.
      const VtermScreen::Colour bg = ExpectedColour((cell.Attr >> 4) & 7, depth, screen.Mode());
      if (seen.Text != glyph || !(seen.Fg == fg) || !(seen.Bg == bg)) {
        return ::testing::AssertionFailure()
               << "cell (" << x << "," << y << ") code " << int{cell.Char} << " attribute 0x"
               << std::hex << int{cell.Attr} << " shows \"" << seen.Text << "\" fg "
               << seen.Fg.Index << "/" << seen.Fg.Rgb << " bg " << seen.Bg.Index << "/"
               << seen.Bg.Rgb << ", wanted \"" << glyph << "\" fg " << fg.Index << "/" << fg.Rgb
               << " bg " << bg.Index << "/" << bg.Rgb;
      }
      const int fgColour = cell.Attr & 15;
      const int shade = screen.Mode() == TextMode::BW80
                            ? kTextGrey[static_cast<std::size_t>(fgColour)]
                            : fgColour;
      // In black and white the shade decides, not the colour itself: colour 9 maps to 15 and must
      // be bold, colour 1 maps to 7 and must not.
      const bool bold = (shade & 8) != 0;
      if (depth == ColourDepth::Eight && seen.Bold != bold) {
        return ::testing::AssertionFailure() << "cell (" << x << "," << y << ") bold is wrong";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace quorble::testing
