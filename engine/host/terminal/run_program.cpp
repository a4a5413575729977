/*
 * Runs a body of console code over the real terminal and turns the way it ends into an exit code,
 * with the quiz as one such body.
 */
#include "engine/host/terminal/run_program.h"

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>

#include "engine/console/program_exit.h"
#include "engine/game/quiz.h"
#include "engine/host/terminal/runtime_error.h"
#include "engine/host/terminal/terminal_host.h"

namespace quorble {

int RunProgram(const VolumeProfile& profile, const BankTable& bank) {
  return RunOnTerminal([&](Console& console) {
    Quiz quiz(console, profile, bank);
    quiz.RunQuiz();
  });
}

int RunOnTerminal(const std::function<void(Console&)>& body) {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    std::fputs("QUORBLEQUIZ needs a terminal: standard input and output must both be one.\n",
               stderr);
    return 1;
  }
  std::string failure;
  try {
    TerminalHost host;
    // Declared after the host, so destroyed before it: the fault handler, which works from copies
    // of the host's modes and restore bytes, is uninstalled before the host goes.
    const RuntimeErrorReport report(host.InputFd(), host.FoundModes(), host.RestoreBytes());
    Console console(host, TextMode::CO80, 0x07);
    body(console);
    host.Finish();
    return 0;
  } catch (const ProgramExit& exit) {
    return exit.Code;
  } catch (const std::exception& e) {
    // Copied, since what() points into an exception that ends with this handler.
    failure = e.what();
  } catch (...) {
    failure = "unknown failure";
  }
  // The host is gone by now, so the terminal and standard error are back.
  std::fprintf(stderr, "QUORBLEQUIZ stopped: %s\n", failure.c_str());
  return 1;
}

}  // namespace quorble
