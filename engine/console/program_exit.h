#pragma once

namespace quorble {

// Thrown to end the program: it unwinds to the entry point, which returns Code,
// so every destructor on the way (the terminal's restore above all) runs.
// Deliberately not a std::exception, so no handler for those swallows it.
struct ProgramExit {
  int Code;
};

}  // namespace quorble
