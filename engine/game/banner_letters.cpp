/*
 * Builds the banner's big letters at compile time from art typed in plain characters. Each ArtRow
 * translates its string into block characters, Texts then makes an array of views onto those rows,
 * and static assertions check indents and widths before the three accessors hand the arrays out.
 * The views point into the art arrays, so those must live as long as the program.
 */
#include "engine/game/banner_letters.h"

#include <cstddef>

namespace quorble {

namespace {

// One row of block art drawn in plain characters: '#' is the full block 219,
// '^' the upper half 223, '_' the lower half 220.
class ArtRow {
 public:
  // A row may hold at most 80 characters; in these constexpr tables a longer one writes past the
  // array and stops the build.
  constexpr ArtRow(std::string_view art) : length_(art.size()) {  // NOLINT: a row is its art
    for (std::size_t i = 0; i < art.size(); ++i) bytes_[i] = Block(art[i]);
  }
  // The view refers to this object's own bytes and must not outlive it.
  constexpr std::string_view Text() const { return {bytes_.data(), length_}; }

 private:
  static constexpr char Block(char c) {
    switch (c) {
      case '#':
        return static_cast<char>(219);
      case '^':
        return static_cast<char>(223);
      case '_':
        return static_cast<char>(220);
      case ' ':
        return c;
      default:
        // Reached while a constexpr table is being built, the throw makes a mistyped character a
        // compile error.
        throw "block art holds only blocks and blanks";
    }
  }
  std::array<char, 80> bytes_{};
  std::size_t length_;
};

// A row of blanks alone gives npos, which matches none of the indents expected below.
constexpr std::size_t Indent(std::string_view row) { return row.find_first_not_of(' '); }

// The first row of each block starts with a streak six columns left of the
// letters.
constexpr std::array<ArtRow, 7> kBlock1Art = {{
    {"                ####  ######  ##  ##  ######  #####   ##### "},
    {"                      ##  ##  ##  ##  ##  ##  ##  ##  ##  ##"},
    {"                      ##  ##  ##  ##  ##  ##  ##  ##  ##  ##"},
    {"                      ##  ##  ##  ##  ##  ##  #####   ##### "},
    {"                      ##  ##  ##  ##  ##  ##  ## ##   ##  ##"},
    {"                      ## ###  ##  ##  ##  ##  ##  ##  ##  ##"},
    {"                      ####### ######  ######  ##  ##  ##### "},
}};

constexpr std::array<ArtRow, 7> kBlock2Art = {{
    {"           ####  ##      ######  ######  ##  ##  ######  #######"},
    {"                 ##      ##      ##  ##  ##  ##    ##         ##"},
    {"                 ##      ##      ##  ##  ##  ##    ##        ## "},
    {"                 ##      #####   ##  ##  ##  ##    ##       ##  "},
    {"                 ##      ##      ##  ##  ##  ##    ##      ##   "},
    {"                 ##      ##      ## ###  ##  ##    ##     ##    "},
    {"                 ######  ######  ####### ######  ######  #######"},
}};

// The upper and lower half blocks split each text row in two, so three rows carry letters six half
// rows high.
constexpr std::array<ArtRow, 3> kVolumeOneArt = {{
    {"                  #    # _^^^^_ #     #    # #_  _# #^^^^   ^#^"},
    {"                  ^_  _^ #    # #     #    # # ^^ # #^^^     # "},
    {"                   ^__^  ^____^ #____ ^____^ #    # #____   _#_"},
}};

// Takes the art by reference because the views must point at the caller's lasting array, not at a
// copy that ends with the call.
template <std::size_t N>
constexpr std::array<std::string_view, N> Texts(const std::array<ArtRow, N>& art) {
  std::array<std::string_view, N> texts{};
  for (std::size_t i = 0; i < N; ++i) texts[i] = art[i].Text();
  return texts;
}

constexpr std::array<std::string_view, 7> kBlock1 = Texts(kBlock1Art);
constexpr std::array<std::string_view, 7> kBlock2 = Texts(kBlock2Art);
constexpr std::array<std::string_view, 3> kVolumeOne = Texts(kVolumeOneArt);

template <std::size_t N>
constexpr bool RowsFit(const std::array<std::string_view, N>& rows,
                       const std::array<std::size_t, N>& indents, std::size_t shortest,
                       std::size_t longest) {
  // Sizes count trailing blanks too, so trimming the blanks at the end of a row can break the
  // check.
  for (std::size_t i = 0; i < N; ++i) {
    if (Indent(rows[i]) != indents[i]) return false;
    if (rows[i].size() < shortest || rows[i].size() > longest) return false;
  }
  return true;
}

// An indent of 22 puts the letters at column 23 when the row is written from column 1; the
// streak's 16 is six less.
static_assert(RowsFit(kBlock1, {16, 22, 22, 22, 22, 22, 22}, 57, 60));
static_assert(RowsFit(kBlock2, {11, 17, 17, 17, 17, 17, 17}, 64, 68));
static_assert(RowsFit(kVolumeOne, {18, 18, 19}, 63, 63));

}  // namespace

const std::array<std::string_view, 7>& BannerBlock1() { return kBlock1; }
const std::array<std::string_view, 7>& BannerBlock2() { return kBlock2; }
const std::array<std::string_view, 3>& VolumeOneLabel() { return kVolumeOne; }

}  // namespace quorble
