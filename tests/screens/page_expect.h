#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/console/text_screen.h"

namespace quorble::testing {

// A whole page as the player should see it: the cells a page writes, exactly,
// and everywhere else a blank on one background (a cleared cell keeps
// whatever text colour was current, which the page does not choose).
class PageExpect {
 public:
  explicit PageExpect(int background) : background_(background) {}

  void Put(int x, int y, std::string_view text, std::uint8_t attr) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      cells_[Index(x + static_cast<int>(i), y)] = Cell{static_cast<std::uint8_t>(text[i]), attr};
    }
  }
  void Put(int x, int y, std::uint8_t ch, std::uint8_t attr) {
    cells_[Index(x, y)] = Cell{ch, attr};
  }

  ::testing::AssertionResult Matches(const TextScreen& s) const {
    int wrong = 0;
    auto failure = ::testing::AssertionFailure();
    for (int y = 1; y <= TextScreen::kHeight; ++y) {
      for (int x = 1; x <= TextScreen::kWidth; ++x) {
        const Cell& got = s.At(x, y);
        const std::optional<Cell>& want = cells_[Index(x, y)];
        const bool ok =
            want ? got == *want : got.Char == ' ' && ((got.Attr >> 4) & 0x07) == background_;
        if (ok) continue;
        if (++wrong <= 5) {
          failure << "(" << x << "," << y << ") holds " << int{got.Char} << "/0x" << std::hex
                  << int{got.Attr} << std::dec;
          if (want) {
            failure << ", wanted " << int{want->Char} << "/0x" << std::hex << int{want->Attr}
                    << std::dec << "; ";
          } else {
            failure << ", wanted a blank on " << background_ << "; ";
          }
        }
      }
    }
    if (wrong == 0) return ::testing::AssertionSuccess();
    return failure << wrong << " cells differ";
  }

 private:
  static std::size_t Index(int x, int y) {
    return static_cast<std::size_t>((y - 1) * TextScreen::kWidth + (x - 1));
  }
  int background_;
  std::array<std::optional<Cell>, TextScreen::kWidth * TextScreen::kHeight> cells_{};
};

}  // namespace quorble::testing
