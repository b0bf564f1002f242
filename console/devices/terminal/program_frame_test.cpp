// The frame around the terminal: terminals that cannot place the cursor,
// and the log file, checked on built programs.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "binary_run.hpp"
#include "pty_run.hpp"

namespace console {
namespace {

const std::string bin = LAB_BIN_DIR;

std::vector<std::string> file_lines(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

TEST(TerminalType, ATerminalThatCannotPlaceTheCursorGetsTheScreensAsText) {
  const auto run = testing::run_binary_in_pty({24, 80, "dumb"}, bin + "/sersum1", {}, {"5\r"});
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.reported, "0");
  EXPECT_NE(run.output.find("sersum1: this terminal cannot place the cursor; the screens follow as text"),
            std::string::npos);
  EXPECT_NE(run.output.find("NUMBER OF TERMS? 5\r\n 0\r\n .8754192"), std::string::npos);
  EXPECT_NE(run.output.find("\f"), std::string::npos);
  EXPECT_EQ(run.output.find("\x1b["), std::string::npos);  // no cursor addressing at all
}

// FOURIER_LAB_GRAPHICS forces the mode for the programs and the launcher
// alike, and then the terminal is asked nothing.
TEST(Settings, AForcedModeAsksTheTerminalNothingInTheProgramsAndTheLauncher) {
  const std::string kitty_question = "\x1b_Gi=31";
  for (const char* forced : {"ascii", ""}) {
    ::setenv("FOURIER_LAB_GRAPHICS", forced, 1);
    const auto program = testing::run_binary_in_pty({24, 80, "xterm"}, bin + "/sersum1", {}, {"5\r"});
    const auto launcher = testing::run_binary_in_pty({24, 80, "xterm"}, bin + "/fourier-lab", {}, {"q"});
    ::unsetenv("FOURIER_LAB_GRAPHICS");
    ASSERT_TRUE(program.finished && launcher.finished) << forced;
    EXPECT_EQ(program.reported, "0") << forced;
    EXPECT_EQ(launcher.reported, "0") << forced;
    const bool asked = *forced == '\0';
    EXPECT_EQ(program.output.find(kitty_question) != std::string::npos, asked) << forced;
    EXPECT_EQ(launcher.output.find(kitty_question) != std::string::npos, asked) << forced;
  }
}

// No cursor addressing is no reason for line-buffered keys: each key is
// read as it is typed, without waiting for Enter, and the terminal is given
// back with its line editing on.
TEST(TerminalType, ATerminalThatCannotPlaceTheCursorStillReadsOneKeyAtATime) {
  // harmtab1's MORE (Y/N)? takes one key: N alone ends it, no Enter needed.
  const auto run = testing::run_binary_in_pty({24, 80, "dumb"}, bin + "/harmtab1", {}, {"N"});
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.reported, "0");
  EXPECT_NE(run.output.find("MORE (Y/N)?"), std::string::npos);
}

TEST(TerminalType, AnUnknownTerminalTypeIsNamedAsSuch) {
  const auto run = testing::run_binary_in_pty({24, 80, "no-such-terminal-type"}, bin + "/sersum1", {}, {});
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.reported, "2");
  EXPECT_NE(run.output.find("cannot use the terminal: the terminal type is unknown"), std::string::npos);
}

TEST(LogFile, KeepsAWholeListingAndTheLastScreen) {
  char path[] = "/tmp/lab-log-XXXXXX";
  ::close(::mkstemp(path));
  const auto run = testing::run_binary(bin + "/radixtri-a", std::string("--log ") + path, "12\n1\n\n\n3");
  EXPECT_EQ(run.status, 0);
  const std::vector<std::string> lines = file_lines(path);
  ::unlink(path);
  // The header, two blank rows, the 2048 rows of the listing, a blank row
  // and the time: all of it scrolled off or was on the screen when it was
  // cleared. Then the main menu, the last screen.
  std::size_t header = 0;
  while (header < lines.size() && lines[header].rfind("FREQ", 0) != 0) ++header;
  ASSERT_LT(header + 2051, lines.size());
  EXPECT_EQ(lines[header + 3].substr(0, 3), "  0");
  EXPECT_EQ(lines[header + 3 + 999].substr(0, 3), "999");
  EXPECT_EQ(lines[header + 3 + 2047].substr(0, 5), "%2047");
  EXPECT_EQ(lines[header + 3 + 2048], "");
  EXPECT_EQ(lines[header + 3 + 2049].substr(0, 6), "TIME =");
  for (const std::string& line : lines) EXPECT_EQ(line.find_last_not_of(' ') + 1, line.size());
  EXPECT_NE(lines.back().find("MAKE SELECTION"), std::string::npos);
}

TEST(LogFile, AFileThatCannotBeOpenedIsRefusedBeforeAnythingRuns) {
  const std::string command = bin + "/sersum1 --log /nonexistent-directory/run.log </dev/null 2>&1";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[512];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, got);
  const int status = ::pclose(pipe);
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_EQ(output, "sersum1: cannot open the log file '/nonexistent-directory/run.log': No such file or directory\n");
}

}  // namespace
}  // namespace console
