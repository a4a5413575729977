#pragma once

#include "engine/console/program_exit.h"
#include "engine/host/headless/headless_host.h"

namespace quorble::testing {

// How a stretch of the engine ended: it returned, it stopped at a wait for a
// key that the script does not hold, or it ended the program.
struct Outcome {
  enum Kind { Returned, Stopped, Exited } How;
  int Code = 0;
};

template <class F>
Outcome RunEngine(F&& f) {
  try {
    f();
    return {Outcome::Returned};
  } catch (const ProgramExit& e) {
    return {Outcome::Exited, e.Code};
  } catch (const HeadlessStop&) {
    return {Outcome::Stopped};
  }
}

}  // namespace quorble::testing
