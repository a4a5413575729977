#pragma once

#include <functional>

#include "engine/console/console.h"
#include "engine/game/bank_table.h"
#include "engine/game/volume_profile.h"

namespace quorble {

// The entry point of a volume program: the quiz on the terminal. Returns the
// exit code.
int RunProgram(const VolumeProfile& profile, const BankTable& bank);

// Runs `body` on a console over the real terminal and returns the exit code:
// 1 with one line on standard error when standard input or output is not a
// terminal; the code of a Halt; 202 after an exhausted stack; 1 after an
// unexpected exception, reported on standard error once the terminal is back.
// The terminal is given back as found on every way out.
int RunOnTerminal(const std::function<void(Console&)>& body);

}  // namespace quorble
