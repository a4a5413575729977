#pragma once

#include <array>
#include <bitset>
#include <cstdint>

namespace quorble {

// The engine's one record for a run, reset once by NewGame.
struct GameState {
  std::int16_t Credits = 0;
  std::int16_t Points = 0;
  std::int16_t QuestionsAsked = 0;
  std::int16_t CorrectCount = 0;
  std::int16_t CurrentQuestion = 0;
  std::int16_t ChosenSlot = 0;
  std::bitset<101> AskedSet;                   // index = question number 1..100
  std::array<std::int16_t, 5> AnswerRows{};    // index = answer slot 1..4
  std::array<std::int16_t, 4> ColorHistory{};  // most recent first
  std::uint8_t LastKey = 0;
  bool SoundOn = true;
  bool ColorScreen = true;
  bool RevealAnswer = false;  // shareware edition only
};

}  // namespace quorble
