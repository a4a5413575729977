// Standard input or output not a terminal: one line that says so, exit code
// 1, and nothing else done.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/host/terminal/run_program.h"
#include "tests/host/support/pty_child.h"

namespace quorble::test {
namespace {

// Exit code of the child if the program body runs after all; it differs from the expected 1, so
// the two cannot be confused.
constexpr int kBodyRan = 42;

struct Redirection {
  const char* Name;
  bool InputIsTerminal;
  bool OutputIsTerminal;
};

class NotATerminal : public ::testing::TestWithParam<Redirection> {};

// Reads until end of file or an error. A pipe reaches its end only when every write end is closed,
// so the caller must close its own first.
std::string ReadAll(int fd) {
  std::string text;
  char buf[512];
  for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
    text.append(buf, static_cast<std::size_t>(n));
  return text;
}

TEST_P(NotATerminal, SaysSoOnOneLineAndEndsWithCode1) {
  const Redirection& r = GetParam();
  int master = -1;
  int slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  termios initial{};
  tcgetattr(slave, &initial);
  int out[2];
  int err[2];
  ASSERT_EQ(pipe(out), 0);
  ASSERT_EQ(pipe(err), 0);
  // Empties the buffers before the fork, so the child has no copy of pending text to print a
  // second time.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_RDONLY);
    dup2(r.InputIsTerminal ? slave : null, STDIN_FILENO);
    dup2(r.OutputIsTerminal ? slave : out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    // _exit ends the child here, without running the test program's own exit handlers.
    _exit(RunOnTerminal([](Console&) { _exit(kBodyRan); }));
  }
  close(out[1]);
  close(err[1]);
  const std::string errors = ReadAll(err[0]);
  const std::string output = ReadAll(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);

  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(errors.find("terminal"), std::string::npos) << errors;
  // The first newline is also the last character, so there is one complete line. The check above
  // rules out empty text, for which both sides would be equal too.
  EXPECT_EQ(errors.find('\n'), errors.size() - 1) << errors;
  EXPECT_EQ(output, "");
  termios now{};
  tcgetattr(slave, &now);
  // The terminal must be left in the modes it had before the fork.
  EXPECT_TRUE(SameModes(now, initial));
  for (int fd : {master, slave, out[0], err[0]}) close(fd);
}

INSTANTIATE_TEST_SUITE_P(Redirected, NotATerminal,
                         ::testing::Values(Redirection{"InputFromFile", false, true},
                                           Redirection{"OutputToPipe", true, false},
                                           Redirection{"Both", false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quorble::test
