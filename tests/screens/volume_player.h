#pragma once

#include <string_view>
#include <vector>

#include "engine/console/console.h"
#include "engine/console/program_exit.h"
#include "engine/game/quiz.h"
#include "engine/host/headless/headless_host.h"
#include "tests/game/support/player_host.h"
#include "volumes/all_volumes.h"

namespace quorble::testing {

// One volume program as its entry point runs it, on the player host: RunQuiz
// from the first screen to the end of the program.
class VolumeGame {
 public:
  struct Ending {
    bool Exited = false;
    int Code = -1;
  };

  explicit VolumeGame(const VolumeContent& volume)
      : con(host), quiz(con, *volume.Profile, *volume.Bank) {
    host.SetWhenIdle(HeadlessHost::WhenIdle::EndOfInput);
  }

  Ending Run() {
    try {
      quiz.RunQuiz();
    } catch (const ProgramExit& e) {
      return {true, e.Code};
    }
    return {};
  }

  PlayerHost host;
  Console con;
  Quiz quiz;
};

// Which wait the player is looking at, told from the screen.
enum class Showing {
  ColourQuestion,
  SoundQuestion,
  AnswerWait,
  ContinueKey,
  QuitQuestion,
  EndScreen,
  OtherPage
};

inline Showing WhatIsShowing(const TextScreen& s) {
  if (RowBytes(s, 22, 26, 55) == "< Press any key to end game. >") return Showing::EndScreen;
  if (RowBytes(s, 22, 26, 55) == "< Press any key to continue. >") return Showing::ContinueKey;
  if (RowBytes(s, 21, 23, 59) == "Are you sure you want to quit (Y/N)? ") {
    return Showing::QuitQuestion;
  }
  if (RowBytes(s, 10, 2, 28) == "Which answer do you choose:") return Showing::AnswerWait;
  if (RowBytes(s, 10, 26, 53) == "Color or Monochrome (C/M)? C") return Showing::ColourQuestion;
  if (RowBytes(s, 14, 26, 54) == "Do you want sound ON (Y/N)? Y") return Showing::SoundQuestion;
  return Showing::OtherPage;
}

inline std::vector<KeyEvent> Press(char c) {
  return {KeyEvent::Char(static_cast<std::uint8_t>(c))};
}

}  // namespace quorble::testing
