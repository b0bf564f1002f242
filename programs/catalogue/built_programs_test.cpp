// Every program of the catalogue as built, run as a user's shell runs it
// with its input and output not a terminal: a short session written as a
// transcript, its --help and --version, and the arguments and the end of
// input it refuses.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "binary_run.hpp"
#include "catalogue.hpp"
#include "script_run.hpp"

namespace catalogue {

// A failing case names its program.
void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

namespace {

using console::testing::run_binary;

struct BuiltCase {
  std::string_view name;
  // A session from the first screen to the program's end.
  std::string_view keys;
  // Texts its transcript holds, rows with their line ends where they matter.
  std::vector<std::string_view> shown;
  // Rows the transcript holds, a '~' standing for a sign that may be ' ',
  // '+' or '-' (a value that is zero in exact arithmetic).
  std::vector<std::string_view> rows = {};
  // How the transcript ends; every one ends with the screen at the end.
  std::string_view ends_with = "\f\n";
  // Words of --help that only this program's help has.
  std::string_view help_word;
  // Keys after which the program still waits, so that its input runs out;
  // none for a program that takes no keys.
  std::optional<std::string_view> runs_out = "";
};

const std::vector<BuiltCase> cases = {
    {.name = "sersum1",
     .keys = "5\n",
     .shown = {"NUMBER OF TERMS? 5\n 0\n .8754", "\n .8666667\n"},
     .help_word = "NUMBER OF TERMS?"},
    {.name = "sersum2",
     .keys = "1\n",
     .shown = {"NUMBER OF TERMS? 1\n .8333333\n"},
     .help_word = "NUMBER OF TERMS?"},
    {.name = "harmtab1", .keys = "\n", .shown = {"\n 1      0.50000"}, .help_word = "MORE (Y/N)?"},
    {.name = "harmtab2",
     .keys = "N",
     .shown = {"\n 1      0.19134    -0.46194     0.38268     0.92388\n",
               "\n 15      0.19134     0.46194     0.00000     0.00000\n"},
     .help_word = "3pi/8"},
    {.name = "harmtab3",
     .keys = "N",
     .shown = {"\n\nFREQ    F(COS)      F(SIN)      Y(COS)      Y(SIN)\n", "\nMORE (Y/N)?\n"},
     .help_word = "random"},
    {.name = "recontab",
     .keys = "YN",
     .shown = {"\n 1      0.50000", "\nRECONSTRUCT (Y/N)?\n\f\n", "\n 8     -1.17152    -1.17152"},
     .ends_with = "\nMORE (Y/N)?\nN\n\f\n",
     .help_word = "RECONSTRUCT (Y/N)?"},
    {.name = "shapegen",
     .keys = "132\n4",
     .shown = {"\n         FUNCTION MENU\n"},
     .rows = {" 15     ~0.00000     0.50000     0.00000     0.50000"},
     // Key 4 ends the program with the main menu on the screen.
     .ends_with = "\n          MAKE SELECTION\n\f\n",
     .help_word = "ellipse 2",
     // The input runs out at a menu.
     .runs_out = "1"},
    {.name = "thrm-core",
     .keys = "51\n",
     .shown = {"GENERIC THEOREM TEST"},
     .help_word = "without a test function of its own",
     // The input runs out at the pause under the text.
     .runs_out = "1"},
    {.name = "thrm-add",
     .keys = "1\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n2",
     .shown = {"\n 1      0.18127     0.00000     17      0.00000     0.00000\n",
               "\n     SUM XFORMS OF RISING AND FALLING EXPONENTIAL FUNCTIONS\n"},
     .help_word = "rising"},
    {.name = "thrm-shift",
     .keys = "1\n\n\n\n1\n\n\n\nY8\n\n\n\ny2",
     .shown = {"\n 0       +1.00000      +0.00000    16      +1.00000      +0.00000\n",
               "\nCONTINUE ILLUSTRATION ? (Y/N)\n"},
     .help_word = "AMOUNT OF SHIFT"},
    {.name = "thrm-stretch",
     .keys = "1\n\n\n\n\n\n\n2",
     .shown = {"\n                   - Z1 - FUNCTION\n", "\n 8       +1.00000"},
     .help_word = "zeros"},
    {.name = "thrm-similar",
     .keys = "1\n4\n\n\n\nN2",
     .shown = {"\n             SIMILARITY TEST - WIDTH = 4\n", "\n 0       +4.00000"},
     .help_word = "MORE (Y/N)?"},
    {.name = "dirtime-a",
     .keys = "1\n3\n\nN2",
     .shown = {"\n 1       +1.00000      +0.00000     5      +0.00000      +0.00000\n"},
     .help_word = "N from 0 to 6"},
    {.name = "dirtime-b",
     .keys = "1\n3\n\nN2",
     .shown = {"\n 1       +1.00000      +0.00000     5      +1.00000      +0.00000\n"},
     .help_word = "from 0 to 8"},
    {.name = "radixtri-a", .keys = "2\n1\n\n\n3", .shown = {"\n  1    +0.50000 "}, .help_word = "two-buffer"},
    {.name = "radixtri-b", .keys = "1\n2", .shown = {"\n 7    +0.01020"}, .help_word = "16-point FFT"},
    {.name = "radixtri-c", .keys = "2\n1\n\n\n2", .shown = {"\n  1    +0.50000 "}, .help_word = "forward"},
    {.name = "radixcos-a",
     .keys = "1\n2",
     .shown = {"\n 1     +0.50000"},
     .help_word = "two direct 4-point sums"},
    {.name = "radixcos-b",
     .keys = "1\n2",
     .shown = {"\n 7       +0.50000"},
     .help_word = "butterfly by butterfly"},
    {.name = "radixinv", .keys = "2\n1\n\n\n3", .shown = {"\n   1    +0.500000 "}, .help_word = "in-place"},
    {.name = "radixlab",
     .keys = "1\n111\n9999\n\n5",
     .shown = {"\n   0    +1.000000     +0.000000         1    +0.000000     +0.000000\n"},
     .help_word = "9998"},
    {.name = "opclock-a",
     .keys = "",
     .shown = {"\n              CALCULATING MULTIPLICATION TIME - PLEASE WAIT\n\n\n"
               "TIME REQUIRED FOR FLOATING POINT MULTIPLY = "},
     .ends_with = " SECONDS.\n\f\n",
     .help_word = "multiplies PI by E",
     .runs_out = std::nullopt},
    {.name = "opclock-b",
     .keys = "",
     .shown = {"\n                   CALCULATING SIN(X) - PLEASE WAIT\n\n\nTIME REQUIRED TO EVALUATE SIN(X) = "},
     .ends_with = " SECONDS.\n\f\n",
     .help_word = "SIN(PI/3)",
     .runs_out = std::nullopt},
};

class BuiltProgram : public ::testing::TestWithParam<Program> {
 protected:
  void SetUp() override {
    for (const BuiltCase& c : cases)
      if (c.name == GetParam().name) built = &c;
    ASSERT_NE(built, nullptr) << "no case for " << GetParam().name;
    // One case for each program: with every name found, equal counts leave no case over.
    EXPECT_EQ(cases.size(), programs.size());
  }

  std::string path() const { return std::string(LAB_BIN_DIR "/") + std::string(built->name); }

  const BuiltCase* built = nullptr;
};

bool ends_with(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

TEST_P(BuiltProgram, WritesASessionAsATranscript) {
  const auto run = run_binary(path(), "", built->keys);
  EXPECT_EQ(run.status, 0);
  for (std::string_view text : built->shown) EXPECT_NE(run.output.find(text), std::string::npos) << text;
  for (std::string_view expected : built->rows) {
    std::istringstream lines(run.output);
    bool found = false;
    for (std::string line; !found && std::getline(lines, line);)
      found = console::testing::row_matches(line, expected);
    EXPECT_TRUE(found) << expected;
  }
  EXPECT_TRUE(ends_with(run.output, built->ends_with)) << run.output;
}

TEST_P(BuiltProgram, ExplainsItselfAndTellsItsVersion) {
  const auto help = run_binary(path(), "--help", "");
  EXPECT_EQ(help.status, 0);
  const std::string name(built->name);
  EXPECT_EQ(help.output.rfind("Usage: " + name + " ", 0), 0u) << help.output;
  EXPECT_NE(help.output.find("\n" + name + ": " + std::string(GetParam().description) + "\n"), std::string::npos);
  EXPECT_NE(help.output.find(built->help_word), std::string::npos) << built->help_word;
  EXPECT_EQ(run_binary(path(), "--version", "").status, 0);
}

TEST_P(BuiltProgram, RefusesArgumentsAndEndsWhenItsInputRunsOut) {
  for (std::string_view argument : {"extra", "4", "-x", "--verbose"})
    EXPECT_EQ(run_binary(path(), argument, "").status, 2) << argument;
  if (built->runs_out) {
    EXPECT_EQ(run_binary(path(), "", *built->runs_out).status, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, BuiltProgram, ::testing::ValuesIn(programs), [](const auto& info) {
  std::string name(info.param.name);
  for (char& ch : name)
    if (ch == '-') ch = '_';
  return name;
});

}  // namespace
}  // namespace catalogue
