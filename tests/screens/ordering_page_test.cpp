/*
 * Checks the ordering page in its two forms, the one shown at the start and the one shown at the
 * end, and which keys it accepts. TextLines lists the page's texts with their places and colours;
 * OrderingPage adds the frame, plate, notice and prompt to give a whole expected screen, which the
 * tests compare with the real one. The remaining tests script keys at exact times on the headless
 * host's clock. They cover the exit on "q", the discard of early keys, the click and the end
 * form's changing notice colour.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/console/scan_codes.h"
#include "engine/game/publisher_texts.h"
#include "tests/screens/page_expect.h"
#include "tests/screens/screen_rig.h"
#include "volumes/volume1/volume.h"
#include "volumes/volume10/volume.h"
#include "volumes/volume5/volume.h"

namespace quorble::testing {
namespace {

// One write of the page's text, at its place on the whole screen (the text
// window starts at (2,2)), with the columns it must cover.
struct PageLine {
  // X and Y count from 1 on the whole screen, not inside the text window. Length is stated apart
  // from Text so that a constant whose length changes is caught. Both foregrounds go on background
  // 0.
  int X, Y;
  std::string Text;
  int Length;
  int ColorFg, MonoFg;
};

// Everything but the highlighted line, which the end form redraws.
std::vector<PageLine> TextLines(const VolumeProfile& p, bool atStart) {
  const std::string title(p.VolumeTitle);
  // Row 5 moves with the title's length. With t = 22 the first part covers columns 18 to 45,
  // "shareware" starts at 24 + 22 = 46 and " program." at 33 + 22 = 55.
  const int t = static_cast<int>(title.size());
  return {
      {26, 2, "An Ombrix Software Production", 29, 2, 9},
      {28, 3, std::string(kOrderingCredit), 26, 2, 7},
      {18, 5, title + " is a ", t + 6, 11, 7},
      {24 + t, 5, "shareware", 9, 15, 9},
      {33 + t, 5, " program.", 9, 11, 7},
      {2, 6, "If you ", 7, 3, 7},
      {9, 6, atStart ? "enjoy" : "liked", 5, 3, 7},
      {14, 6, std::string(kAppealRest), 65, 3, 7},
      {2, 7, std::string(kAppealSecondLine), 78, 3, 7},
      {2, 9, std::string(kVolumesParagraph[0]), 77, 3, 7},
      {2, 10, std::string(kVolumesParagraph[1]), 78, 3, 7},
      {2, 11, std::string(kVolumesParagraph[2]), 77, 3, 7},
      {2, 12, std::string(kVolumesParagraph[3]), 78, 3, 7},
      {2, 13, std::string(kVolumesParagraph[4]), 38, 3, 7},
      {2, 15, std::string(kHowToOrderParagraph[0]), 77, 3, 7},
      {2, 16, std::string(kHowToOrderParagraph[1]), 78, 3, 7},
      {2, 17, std::string(kHowToOrderParagraph[2]), 74, 3, 7},
      {2, 20, "Special Offer: ", 15, 15, 15},
      {17, 20, std::string(kSpecialOffer), 55, 3, 7},
      {2, 22, "Please make checks payable to:      ", 36, 3, 7},
      {38, 22, "Ombrix Software", 15, 14, 15},
      {38, 23, std::string(kAddressLine1), 14, 14, 15},
      {38, 24, std::string(kAddressLine2), 18, 14, 15},
      {2, 24, "Phone #: ", 9, 3, 7},
      {11, 24, std::string(kTelephoneNumber), 14, 14, 15},
      {67, 23, "Thank you,", 10, 2, 7},
      {67, 24, std::string(kAuthorName), 12, 2, 7},
  };
}

// The page while it waits for its key; the highlighted line in noticeAttr.
PageExpect OrderingPage(const VolumeProfile& p, bool color, bool atStart, std::uint8_t noticeAttr) {
  // Takes foreground and background for colour, then the same pair for monochrome.
  const auto pick = [color](int cf, int cb, int mf, int mb) {
    return color ? Attr(cf, cb) : Attr(mf, mb);
  };
  PageExpect page(0);
  const std::uint8_t frame = pick(9, 4, 0, 7);
  // The loops stop short of the corners, which have characters of their own and are put
  // afterwards.
  for (int x = 2; x <= 79; ++x) {
    page.Put(x, 1, 205, frame);
    page.Put(x, 25, 205, frame);
  }
  for (int y = 2; y <= 24; ++y) {
    page.Put(1, y, 179, frame);
    page.Put(80, y, 179, frame);
  }
  page.Put(1, 1, 213, frame);
  page.Put(80, 1, 184, frame);
  page.Put(1, 25, 212, frame);
  page.Put(80, 25, 190, frame);  // pushed down there, never written
  const std::string plate = " " + std::string(p.VolumeTitle) + " ";
  page.Put(28, 1, 16, frame);
  page.Put(29, 1, plate, pick(15, 4, 0, 7));
  // The closing mark follows the plate: volume 1's 24 characters from column 29 end at 52, which
  // puts it at 53.
  page.Put(29 + static_cast<int>(plate.size()), 1, 17, frame);
  for (const PageLine& l : TextLines(p, atStart)) {
    page.Put(l.X, l.Y, l.Text, pick(l.ColorFg, 0, l.MonoFg, 0));
  }
  // Kept out of TextLines because its attribute depends on the form and, at the end, on the last
  // colour picked.
  page.Put(9, 8, kOrderNotice, noticeAttr);
  // The marks beside the prompt take the frame's foregrounds plus 16: 9 becomes 25 and 0 becomes
  // 16. The prompt's 16 characters lie between them, in columns 33 to 48.
  page.Put(32, 25, 16, pick(25, 4, 16, 7));
  page.Put(33, 25, " PRESS ANY KEY. ", pick(0, 4, 0, 7));
  page.Put(49, 25, 17, pick(25, 4, 16, 7));
  return page;
}

TEST(OrderingPageTexts, EveryLineCoversItsColumnsInsideTheFrame) {
  // The two volumes give titles of 22 and 23 characters, so row 5 is checked at both widths.
  for (const VolumeProfile* p : {&volume1::Profile, &volume10::Profile}) {
    for (const PageLine& l : TextLines(*p, true)) {
      EXPECT_EQ(static_cast<int>(l.Text.size()), l.Length) << l.Text;
      // The last column covered, counted inclusively: 78 characters from column 2 end at 79, just
      // inside the frame.
      const int last = l.X + l.Length - 1;
      EXPECT_GE(l.X, 2) << l.Text;
      EXPECT_LE(last, 79) << l.Text;
      // The window's last cell would scroll it.
      if (l.Y == 24) {
        // The author's name, 12 characters from column 67, ends at 78 and so keeps clear of that
        // cell.
        EXPECT_LT(last, 79) << l.Text;
      }
    }
  }
  // Placed at column 9, 64 characters end at column 72.
  EXPECT_EQ(kOrderNotice.size(), 64u);
  EXPECT_NE(kOrderingCredit.find(kAuthorName), std::string_view::npos);
}

struct PageCase {
  const char* Name;
  const VolumeProfile* Profile;
  bool Color;
  bool AtStart;
  // GoogleTest finds this friend through the argument's type and prints the case by name; without
  // it the raw bytes of the struct would be shown.
  friend void PrintTo(const PageCase& c, std::ostream* os) { *os << c.Name; }
};

class OrderingPageScreen : public ::testing::TestWithParam<PageCase> {};

TEST_P(OrderingPageScreen, CellByCellWhileItWaits) {
  const PageCase& c = GetParam();
  ScreenRig rig(*c.Profile, c.Color);
  // No key is scripted, so the run stops while the page waits, with everything drawn.
  ASSERT_EQ(rig.Run([&](Quiz& q) {
                 q.NewGame();
                 q.ShowOrderingPage(c.AtStart);
               })
                .How,
            Outcome::Stopped);
  const TextScreen& s = rig.Screen();
  // The end form's redraw takes the last colour picked; monochrome shows none.
  std::uint8_t notice = c.Color ? Attr(15, 1) : Attr(0, 7);
  // ColorHistory[0] is the newest pick, so the expected colour can only be read after the run.
  if (!c.AtStart) notice = c.Color ? Attr(rig.State().ColorHistory[0], 1) : Attr(0, 7);
  EXPECT_TRUE(OrderingPage(*c.Profile, c.Color, c.AtStart, notice).Matches(s));
  // The texts are written through a smaller window, and the full screen has to be back by the time
  // the page waits.
  EXPECT_EQ(s.Window().Left, 1);
  EXPECT_EQ(s.Window().Bottom, 25);
  // Only the start form pauses before its prompt.
  if (c.AtStart) {
    // The host's clock counts the program's own pauses, so it shows whether the page paused.
    EXPECT_GE(rig.Host().NowMs(), c.Profile->OrderingPagePause);
  } else {
    EXPECT_LT(rig.Host().NowMs(), 10);
    // The history must have moved on from these values, in monochrome too, where the picks don't
    // show.
    EXPECT_NE(rig.State().ColorHistory, (std::array<std::int16_t, 4>{15, 15, 15, 1}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Volumes, OrderingPageScreen,
    ::testing::Values(PageCase{"Volume1ColourStart", &volume1::Profile, true, true},
                      PageCase{"Volume1MonoStart", &volume1::Profile, false, true},
                      PageCase{"Volume1ColourEnd", &volume1::Profile, true, false},
                      PageCase{"Volume5MonoEnd", &volume5::Profile, false, false},
                      PageCase{"Volume5ColourStart", &volume5::Profile, true, true},
                      PageCase{"Volume10ColourStart", &volume10::Profile, true, true},
                      PageCase{"Volume10MonoEnd", &volume10::Profile, false, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(OrderingPage, VolumeTenPlateIsOneColumnLonger) {
  ScreenRig rig(volume10::Profile);
  ASSERT_EQ(rig.Run([](Quiz& q) { q.ShowOrderingPage(true); }).How, Outcome::Stopped);
  const TextScreen& s = rig.Screen();
  // The 23-character title makes a plate of 25 cells, columns 29 to 53, so the mark moves from 53
  // to 54.
  EXPECT_EQ(s.At(54, 1), (Cell{17, Attr(9, 4)}));
  EXPECT_TRUE(TextAt(s, 18, 5, "QUORBLEQUIZ - VOLUME 10 is a ", Attr(11, 0)));
  // The title and " is a " cover 23 + 6 = 29 columns from 18, so "shareware" starts at 47.
  EXPECT_TRUE(TextAt(s, 47, 5, "shareware", Attr(15, 0)));
}

// Ends tells whether the key exits the program, and LastKey is the last byte the game should have
// read, which for an extended key is its scan code.
struct KeyCase {
  const char* Name;
  bool AtStart;
  KeyEvent Key;
  bool Ends;
  std::uint8_t LastKey;
  friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.Name; }
};

class OrderingPageKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(OrderingPageKey, OnlyLowerCaseQEndsTheProgram) {
  const KeyCase& c = GetParam();
  for (const bool color : {true, false}) {
    SCOPED_TRACE(color ? "colour" : "mono");
    ScreenRig rig(volume5::Profile, color);
    // The key comes 20 ms after the prompt can appear: the start form first waits out its pause,
    // during which keys are thrown away, while the end form has no such pause.
    const int keyMs = (c.AtStart ? volume5::Profile.OrderingPagePause : 0) + 20;
    rig.Host().KeyAt(keyMs, c.Key);
    const Outcome out = rig.Run([&](Quiz& q) {
      q.NewGame();
      // Hiding the cursor first makes the two outcomes distinguishable: the exit must set the
      // normal shape, and a plain return must leave it hidden.
      q.SetCursorShape(CursorKind::HiddenCursor);
      q.ShowOrderingPage(c.AtStart);
    });
    const TextScreen& s = rig.Screen();
    EXPECT_EQ(rig.State().LastKey, c.LastKey);
    EXPECT_FALSE(rig.Con().Keys().KeyWaiting());
    if (c.Ends) {
      ASSERT_EQ(out.How, Outcome::Exited);
      EXPECT_EQ(out.Code, 0);
      EXPECT_EQ(CursorLines(s), color ? (std::array<int, 2>{7, 7}) : (std::array<int, 2>{12, 13}));
      // The exit has to come before the click, so no tone may have been started.
      EXPECT_TRUE(rig.Host().Tones().empty()) << "no click";
      // The page stays as it stood.
      const std::uint8_t notice = c.AtStart
                                      ? (color ? Attr(15, 1) : Attr(0, 7))
                                      : (color ? Attr(rig.State().ColorHistory[0], 1) : Attr(0, 7));
      // The whole page is compared again, so an exit that cleared or redrew any of it would fail
      // here.
      EXPECT_TRUE(OrderingPage(volume5::Profile, color, c.AtStart, notice).Matches(s));
    } else {
      ASSERT_EQ(out.How, Outcome::Returned);
      ASSERT_EQ(rig.Host().Tones().size(), 2u);
      // Tones are stamped in microseconds and keys in milliseconds; in the end form the key at 20
      // ms gives a tone at 20000, the moment it is read.
      EXPECT_EQ(rig.Host().Tones()[0], (HeadlessHost::ToneChange{keyMs * 1000, 350}));
      EXPECT_EQ(CursorLines(s), kHiddenLines) << "the shape is left alone";
      EXPECT_EQ(s.Window().Left, 1);
      EXPECT_EQ(s.Window().Top, 1);
      EXPECT_EQ(s.Window().Right, 80);
      EXPECT_EQ(s.Window().Bottom, 25);
    }
  }
}

// Alt-F10 is the hard case: its scan code 113 is also the code of 'q'. The exit must therefore be
// decided on the first read, 27, and not on the byte that the discard leaves in LastKey.
INSTANTIATE_TEST_SUITE_P(
    Keys, OrderingPageKey,
    ::testing::Values(KeyCase{"LowerQAtStart", true, KeyEvent::Char('q'), true, 'q'},
                      KeyCase{"LowerQAtEnd", false, KeyEvent::Char('q'), true, 'q'},
                      KeyCase{"UpperQAtStart", true, KeyEvent::Char('Q'), false, 'Q'},
                      KeyCase{"UpperQAtEnd", false, KeyEvent::Char('Q'), false, 'Q'},
                      KeyCase{"BlankAtStart", true, KeyEvent::Char(' '), false, ' '},
                      // Read as 27; the scan code 113 goes to the discard.
                      KeyCase{"AltF10AtStart", true, KeyEvent::Scan(scan::kAltF10), false, 113},
                      KeyCase{"AltF10AtEnd", false, KeyEvent::Scan(scan::kAltF10), false, 113}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(OrderingPage, KeysBeforeThePromptAreDiscarded) {
  for (const VolumeProfile* p : {&volume1::Profile, &volume5::Profile}) {
    ScreenRig rig(*p);
    rig.Host().Type("q");  // already waiting as the page is drawn
    rig.Host().TypeAt(p->OrderingPagePause / 2, "q");
    // Both reads of this key have to be dropped. If the discard took only the 27, the 113 left
    // behind would be read as 'q' and end the program.
    rig.Host().KeyAt(p->OrderingPagePause - 1, KeyEvent::Scan(scan::kAltF10));
    rig.Host().TypeAt(p->OrderingPagePause + 5, "x");
    ASSERT_EQ(rig.Run([](Quiz& q) { q.ShowOrderingPage(true); }).How, Outcome::Returned)
        << p->VolumeNumber;
    // Only the key typed after the prompt may count; an early "q" that got through would have
    // exited instead of returning.
    EXPECT_EQ(rig.State().LastKey, 'x');
  }
}

TEST(OrderingPage, EndFormDiscardsKeysWaitingAsItIsDrawn) {
  ScreenRig rig(volume5::Profile);
  rig.Host().Type("q");  // typed behind the end screen's key
  // Comes once the page is waiting. The "q" already in the queue must be gone by then, or the run
  // would exit before this key is read.
  rig.Host().TypeAt(5, "x");
  ASSERT_EQ(rig.Run([](Quiz& q) {
                 q.NewGame();
                 q.ShowOrderingPage(false);
               })
                .How,
            Outcome::Returned);
  EXPECT_EQ(rig.State().LastKey, 'x');
}

TEST(OrderingPage, WithSoundOffItReturnsAsSoonAsTheKeyIsRead) {
  // Indexed by the sound flag: 0 holds the run without sound, 1 the run with it.
  std::int64_t spent[2] = {};
  for (const bool sound : {false, true}) {
    ScreenRig rig(volume1::Profile, true, sound);
    // The key has to come after the start form's pause, or it would be discarded and the run would
    // stop without returning.
    rig.Host().TypeAt(1600, "x");
    ASSERT_EQ(rig.Run([](Quiz& q) { q.ShowOrderingPage(true); }).How, Outcome::Returned);
    // Time from the key's arrival to the end of the run, in microseconds.
    spent[sound] = rig.Host().NowMicros() - 1600 * 1000;
    EXPECT_EQ(rig.Host().Tones().empty(), !sound);
  }
  EXPECT_LT(spent[0], 1000);
  // Subtracting cancels what both runs spend on reading the key and leaves the click alone, 40 +
  // 50 = 90 ms.
  EXPECT_EQ(spent[1] - spent[0], 90 * 1000);
}

TEST(OrderingPage, EndFormRedrawsTheNoticeInEachPickedColour) {
  // Over a run of seeds the last pick lands on every allowed colour, blue
  // (blue on blue) among them.
  std::vector<int> seen;
  for (std::uint32_t seed = 1; seed <= 80; ++seed) {
    ScreenRig rig(volume1::Profile);
    rig.Host().StopAfter(6);  // five passes
    ASSERT_EQ(rig.Run([&](Quiz& q) {
                   q.NewGame();
                   // Set after NewGame and right before the page, so that the picks follow from
                   // this seed whatever NewGame did to the generator.
                   q.Con().Generator().SetSeed(seed);
                   q.ShowOrderingPage(false);
                 })
                  .How,
              Outcome::Stopped);
    const int c = rig.State().ColorHistory[0];
    // The notice has to be on screen in the newest pick, so the stop must not fall between a pick
    // and its redraw.
    EXPECT_TRUE(TextAt(rig.Screen(), 9, 8, kOrderNotice, Attr(c, 1))) << seed;
    seen.push_back(c);
  }
  // Each of these 13 colours must be the last pick for at least one seed. A change to the
  // generator or to the way colours are picked can make 80 seeds too few.
  for (int c : {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15}) {
    EXPECT_NE(std::find(seen.begin(), seen.end(), c), seen.end()) << c;
  }
}

}  // namespace
}  // namespace quorble::testing
