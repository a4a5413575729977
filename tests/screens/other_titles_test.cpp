/*
 * Checks the page that lists the publisher's other titles, first as data and then as drawn. The
 * first test holds each edition's texts to a table of rows, lengths and kinds. The second runs the
 * page on a headless host, where it must exit the program, and compares the screen cell by cell
 * with a page built from the same tables. Tables and texts pair by index, so a text added or
 * removed needs the same change in its table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game/publisher_texts.h"
#include "tests/screens/page_expect.h"
#include "tests/screens/screen_rig.h"
#include "volumes/volume1/volume.h"
#include "volumes/volume10/volume.h"
#include "volumes/volume7/volume.h"

namespace quorble::testing {
namespace {

// What a line of the list is, and so how it must begin.
enum class Kind { Heading, Entry, More, Blank, Goodbye, Author };

// Row counts from 1 at the top of the screen, and Length is the exact number of characters, 0 for
// an empty line.
struct ListRow {
  int Row;
  int Length;
  Kind What;
};

// The rows each edition's list stands on, one per text, from row 4.
const std::vector<ListRow> kSharewareRows = {
    {4, 40, Kind::Heading}, {5, 50, Kind::Heading},  {6, 0, Kind::Blank},    {7, 72, Kind::Entry},
    {8, 73, Kind::More},    {9, 73, Kind::More},     {10, 0, Kind::Blank},   {11, 73, Kind::Entry},
    {12, 72, Kind::More},   {13, 73, Kind::More},    {14, 0, Kind::Blank},   {15, 73, Kind::Entry},
    {16, 63, Kind::More},   {17, 0, Kind::Blank},    {18, 72, Kind::Entry},  {19, 64, Kind::More},
    {20, 0, Kind::Blank},   {21, 16, Kind::Goodbye}, {22, 12, Kind::Author},
};
// Entry 1 fills row 6 and wraps onto row 7, where its second line stands.
const std::vector<ListRow> kOrderedRows = {
    {4, 50, Kind::Heading}, {5, 0, Kind::Blank},  {6, 80, Kind::Entry},    {7, 64, Kind::More},
    {8, 0, Kind::Blank},    {9, 73, Kind::Entry}, {10, 46, Kind::More},    {11, 0, Kind::Blank},
    {12, 75, Kind::Entry},  {13, 66, Kind::More}, {14, 0, Kind::Blank},    {15, 69, Kind::Entry},
    {16, 64, Kind::More},   {17, 0, Kind::Blank}, {18, 74, Kind::Entry},   {19, 0, Kind::Blank},
    {20, 76, Kind::Entry},  {21, 0, Kind::Blank}, {22, 16, Kind::Goodbye}, {23, 12, Kind::Author},
};

// Turns an array of either length into one type, so that a conditional can pick between the
// editions and one loop can serve both. The views are copied, not the characters.
template <std::size_t N>
std::vector<std::string_view> Texts(const std::array<std::string_view, N>& lines) {
  return {lines.begin(), lines.end()};
}

TEST(OtherTitlesTexts, EachLineFitsItsRowAndBeginsAsItsKindDoes) {
  const std::pair<std::vector<std::string_view>, const std::vector<ListRow>*> lists[] = {
      {Texts(kSharewareOtherTitles), &kSharewareRows},
      {Texts(kOrderedOtherTitles), &kOrderedRows},
  };
  for (const auto& [texts, rows] : lists) {
    // Stops the test here on a mismatch, since the loop below uses the index of a text to read its
    // row.
    ASSERT_EQ(texts.size(), rows->size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const std::string_view t = texts[i];
      const ListRow& r = (*rows)[i];
      EXPECT_EQ(static_cast<int>(t.size()), r.Length) << t;
      switch (r.What) {
        case Kind::Heading:
          EXPECT_NE(t.find(kAuthorName), std::string_view::npos) << t;
          break;
        case Kind::Entry:
          EXPECT_EQ(t.substr(0, 2), "* ") << t;
          break;
        case Kind::More:
          // Searching only the first six characters demands exactly five blanks: a sixth blank
          // gives npos, and fewer give a smaller index.
          EXPECT_EQ(t.substr(0, 6).find_first_not_of(' '), 5u) << t;
          break;
        case Kind::Blank:
          break;
        case Kind::Goodbye:
          EXPECT_EQ(t, "Have a nice day,");
          break;
        case Kind::Author:
          EXPECT_EQ(t, kAuthorName);
          break;
      }
    }
  }
}

struct PageCase {
  const char* Name;
  const VolumeProfile* Profile;
  bool Color;
  friend void PrintTo(const PageCase& c, std::ostream* os) { *os << c.Name; }
};

class OtherTitlesPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(OtherTitlesPage, IsTheProgramsLastScreen) {
  const PageCase& c = GetParam();
  ScreenRig rig(*c.Profile, c.Color);
  rig.Con().VideoSetBorder(5);
  rig.Host().Type("ab");  // waiting for the closing discard
  const Outcome out = rig.Run([](Quiz& q) {
    // Leftover colours and a hidden cursor that must not show on the page: it has to set its own.
    q.SetForeground(14, 14);
    q.SetBackground(4, 7);
    q.SetCursorShape(CursorKind::HiddenCursor);
    q.ShowOtherTitlesAndExit();
  });
  ASSERT_EQ(out.How, Outcome::Exited);
  EXPECT_EQ(out.Code, 0);
  const bool shareware = c.Profile->Edition == Edition::SharewareEdition;
  // Light grey on black throughout, blanks too.
  const std::uint8_t grey = Attr(7, 0);
  PageExpect page(0);
  // With every cell given first, the background passed above never decides a match; the texts put
  // later overwrite these blanks.
  for (int y = 1; y <= 25; ++y) page.Put(1, y, std::string(80, ' '), grey);
  page.Put(29, 1, c.Profile->VolumeTitle, grey);
  page.Put(26, 2, "An Ombrix Software Production", grey);
  const auto texts = shareware ? Texts(kSharewareOtherTitles) : Texts(kOrderedOtherTitles);
  const auto& rows = shareware ? kSharewareRows : kOrderedRows;
  for (std::size_t i = 0; i < texts.size(); ++i) page.Put(1, rows[i].Row, texts[i], grey);
  EXPECT_TRUE(page.Matches(rig.Screen()));
  // On the monochrome screen the border of 5 set above has to survive.
  EXPECT_EQ(rig.Screen().Border(), c.Color ? 0 : 5);
  EXPECT_EQ(CursorLines(rig.Screen()),
            c.Color ? (std::array<int, 2>{7, 7}) : (std::array<int, 2>{12, 13}));
  // Both typed keys were taken by the discard; the last one read remains here.
  EXPECT_EQ(rig.State().LastKey, 'b');
  EXPECT_FALSE(rig.Con().Keys().KeyWaiting());
}

INSTANTIATE_TEST_SUITE_P(Volumes, OtherTitlesPage,
                         ::testing::Values(PageCase{"Volume1Colour", &volume1::Profile, true},
                                           PageCase{"Volume1Mono", &volume1::Profile, false},
                                           PageCase{"Volume7Colour", &volume7::Profile, true},
                                           PageCase{"Volume10Mono", &volume10::Profile, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quorble::testing
