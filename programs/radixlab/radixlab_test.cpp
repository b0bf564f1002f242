/*
 * Plays whole sessions of the program from scripted input and compares the recorded screens with
 * expected rows. A script starts with N and Enter; after that menu keys are single characters,
 * while data values and continue prompts end with Enter. Tests pick a screen by the key wait or
 * prompt at which it was recorded, counting from 0, and check its rows, counting from 1. The cases
 * cover the menus, typed entry, the triangle wave, the transforms, the product and the end of the
 * program on overflow.
 */
#include "radixlab.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "binary_run.hpp"
#include "radix_screens.hpp"
#include "script_device.hpp"
#include "script_run.hpp"

namespace radixlab {
namespace {

using console::testing::run_script;
using radix::testing::at_key_wait;
using radix::testing::at_prompt;
using radix::testing::expect_main_menu;
using radix::testing::expect_rows;
using radix::testing::expect_rows_near;
using radix::testing::expect_timed_run;

const std::vector<std::string> menu{"1 = FUNCTION MENU", "2 = FORWARD TRANSFORM", "3 = INVERSE TRANSFORM",
                                    "4 = INNER PRODUCT OF FUNCTIONS", "5 = EXIT"};
// These are the left and right halves of each header joined as they stand on one screen row. They
// are written out apart from the program's own constants, so a change of spacing there makes a
// test fail.
const std::string function_header = "  TIME   AMPLITUDE     NOT USED       TIME    AMPLITUDE     NOT USED";
const std::string forward_header = "  FREQ    F(COS)        F(SIN)        FREQ     F(COS)        F(SIN)";
const std::string inverse_header = "  TIME   AMPLITUDE     NOT USED       TIME   AMPLITUDE     NOT USED";
// What an entry step prints before its line prompt.
const std::string entry_step = " (9999 TO EXIT - 9998 TO BACK UP)";

// A number is printed with a space on either side, which is why two spaces stand before it and,
// with the one that opens entry_step, two after it.
std::string entry_row(int I, const std::string& reply) {
  return "     DATA POINT  " + std::to_string(I) + " " + entry_step + "? " + reply;
}

// The function shown at the end of an entry or a generation.
void expect_function(const console::Snapshot& screen, const std::vector<std::string>& lines, int units = 0) {
  // The header and two blank rows take rows 1 to 3, so the table starts at row 4. Four points make
  // two lines, which puts the blank row at 6 and the prompt at 7.
  expect_rows(screen, 1, {function_header, "", ""});
  expect_rows_near(screen, 4, lines, units);
  const int after = 4 + static_cast<int>(lines.size());
  expect_rows(screen, after, {"", "DATA READY - C/R TO CONTINUE?"});
}

TEST(Radixlab, MenuOnAWhiteOnBlueScreen) {
  const auto run = run_script(radixlab::run, "2\n5");
  EXPECT_EQ(run.result.status, 0);
  const auto* start = at_prompt(run, "N = ");
  ASSERT_NE(start, nullptr);
  expect_rows(*start, 1, {"", "INPUT NUMBER OF DATA POINTS AS 2^N", "N = ?"});
  const auto* screen = at_key_wait(run, 0);
  ASSERT_NE(screen, nullptr);
  expect_main_menu(*screen, menu);
  // Nine cells at the edges and in the middle stand for the whole 25 by 80 screen, with and
  // without text. Background 1 and foreground 15 are the blue and white that run() passes to
  // start_up.
  for (int row : {1, 13, 25})
    for (int column : {1, 40, 80}) EXPECT_EQ(screen->text.cell(row, column).background, 1) << row << " " << column;
  EXPECT_EQ(screen->text.cell(1, 31).ch, 'M');
  EXPECT_EQ(screen->text.cell(1, 31).foreground, 15);
}

TEST(Radixlab, FunctionMenuRefusesKeysOutsideZeroToThree) {
  console::ScriptDevice device("2\n14x");
  // The length is given because the first character has code 0; without it the string would come
  // out empty.
  device.press(std::string("\0H", 2));  // the Up key
  device.type("05");
  const auto run = run_script(radixlab::run, device);
  EXPECT_EQ(run.result.status, 0);
  // Wait 0 is the main menu. Waits 1 to 3 receive 4, x and the Up key, so at wait 4 three refusals
  // are on the screen and the 0 is still to come.
  const auto* screen = at_key_wait(run, 4);
  ASSERT_NE(screen, nullptr);
  const std::string prompt = "MAKE SELECTION  (0 = EXIT):";
  expect_rows(*screen, 1,
              {"", "", std::string(20, ' ') + "FUNCTION MENU", "", "", "1 = MANUAL INPUT FUNCTION 1", "",
               "2 = MANUAL INPUT FUNCTION 2", "", "3 = GENERATE Q/2 TRIANGLE WAVE", "", "",
               prompt + "INVALID SELECTION", prompt + "INVALID SELECTION", prompt + "INVALID SELECTION", prompt});
  // Twelve menu rows and three refused prompts put the open prompt on row 16. It is 27 characters
  // long, so the cursor stands in column 28.
  EXPECT_EQ(screen->cursor_row, 16);
  EXPECT_EQ(screen->cursor_column, 28);
  // 0 leads back to the main menu.
  const auto* back = at_key_wait(run, 5);
  ASSERT_NE(back, nullptr);
  expect_main_menu(*back, menu);
}

TEST(Radixlab, NineNineNineNineAtTheFirstPointShowsTheAllZeroFunctionAtOnce) {
  // After N = 2, the keys 1 and 1 open the entry of function 1, 9999 ends it, the empty line
  // answers DATA READY and 5 leaves the program.
  const auto run = run_script(radixlab::run, "2\n119999\n\n5");
  const auto* entry = at_prompt(run, entry_step, 0, true);
  ASSERT_NE(entry, nullptr);
  expect_rows(
      *entry, 1,
      {std::string(15, ' ') + "- INPUT DATA FUNCTION  1  (THERE ARE  4  DATA POINTS) -", "", "", entry_row(0, "")});
  const auto* shown = at_prompt(run, "DATA READY - C/R TO CONTINUE");
  ASSERT_NE(shown, nullptr);
  expect_function(*shown, {"   0    +0.000000     +0.000000         2    +0.000000     +0.000000",
                           "   1    +0.000000     +0.000000         3    +0.000000     +0.000000"});
}

TEST(Radixlab, NineNineNineEightBacksUpOnePointAndAtPointZeroAsksForItAgain) {
  // The first 9998 is typed at point 0, then 5, 6 and 7 fill points 0 to 2. The 9998 at point 3
  // goes back to point 2, where 8 replaces 7, and 9 at point 3 ends the entry without a 9999.
  const auto run = run_script(radixlab::run,
                              "2\n12"
                              "9998\n5\n6\n7\n9998\n8\n9\n"
                              "\n5");
  // Each entry step takes one line: seven steps for four points.
  const auto* last_step = at_prompt(run, entry_step, 6, true);
  ASSERT_NE(last_step, nullptr);
  expect_rows(*last_step, 1,
              {std::string(15, ' ') + "- INPUT DATA FUNCTION  2  (THERE ARE  4  DATA POINTS) -", "", "",
               entry_row(0, "9998"), entry_row(0, "5"), entry_row(1, "6"), entry_row(2, "7"), entry_row(3, "9998"),
               entry_row(2, "8"), entry_row(3, "")});
  const auto* shown = at_prompt(run, "DATA READY - C/R TO CONTINUE");
  ASSERT_NE(shown, nullptr);
  expect_function(*shown, {"   0    +5.000000     +0.000000         2    +8.000000     +0.000000",
                           "   1    +6.000000     +0.000000         3    +9.000000     +0.000000"});
}

TEST(Radixlab, ProductOfTheSpectraTransformedBackIsTheCircularConvolution) {
  // A transform works on the current function, so each function is transformed right after it is
  // typed and before the other one becomes current. The product then makes function 1 current for
  // the inverse.
  const auto run = run_script(radixlab::run,
                              "2\n"
                              "12"
                              "1\n2\n3\n4\n"
                              "\n"  // function 2 typed
                              "2"
                              "\n"  // and transformed
                              "11"
                              "1\n0\n0\n0\n"
                              "\n"  // function 1 typed
                              "2"
                              "\n"  // and transformed
                              "4"
                              "\n"  // the product
                              "3"
                              "\n"  // transformed back
                              "5");
  EXPECT_EQ(run.result.status, 0);
  // The spectrum of 1, 2, 3, 4 times that of the impulse, 1/4 everywhere.
  const auto* product = at_prompt(run, "C/R TO CONTINUE");
  ASSERT_NE(product, nullptr);
  // Frequency 0 is (1 + 2 + 3 + 4)/4 = 2.5, times 1/4 gives 0.625. Frequency 2 is (1 - 2 + 3 -
  // 4)/4 = -0.5, which gives -0.125.
  expect_rows(*product, 1,
              {"PRODUCT IN FUNCTION 1", "   0    +0.625000     ~0.000000         2    -0.125000     ~0.000000",
               "   1    -0.125000     -0.125000         3    -0.125000     +0.125000", "C/R TO CONTINUE?"});
  // 1/Q times the circular convolution of 1, 0, 0, 0 with 1, 2, 3, 4.
  const auto* back = at_prompt(run, "C/R TO CONTINUE:", 2);
  // Index 2 is the third transform listing, after those of the two forward transforms. The prompt
  // below the product has no colon and does not count.
  ASSERT_NE(back, nullptr);
  // Both forward transforms divided by 4 and the inverse makes up for only one of them, so 1, 2,
  // 3, 4 come back as quarters.
  expect_timed_run(*back, inverse_header,
             {"   0    +0.250000     ~0.000000         2    +0.750000     ~0.000000",
              "   1    +0.500000     ~0.000000         3    +1.000000     ~0.000000"});
}

TEST(Radixlab, ForwardTransformChosenFirstListsZeros) {
  // Key 2 follows N directly, so FN is still 0 when the transform runs.
  const auto run = run_script(radixlab::run, "2\n2\n5");
  const auto* listing = at_prompt(run, "C/R TO CONTINUE:");
  ASSERT_NE(listing, nullptr);
  expect_timed_run(*listing, forward_header,
             {"   0    ~0.000000     ~0.000000         2    ~0.000000     ~0.000000",
              "   1    ~0.000000     ~0.000000         3    ~0.000000     ~0.000000"});
}

TEST(Radixlab, TriangleGoesIntoFunctionOneAndTransformsToItsSpectrum) {
  // The keys 1 and 3 generate the wave, Enter leaves its listing, and key 2 then transforms
  // function 1 because the generation made it current.
  const auto run = run_script(radixlab::run, "4\n13\n2\n5");
  const auto* shown = at_prompt(run, "DATA READY - C/R TO CONTINUE");
  ASSERT_NE(shown, nullptr);
  // Six decimals: the last one may be off by one from the exact points.
  expect_function(*shown,
                  {
                      "   0    +1.171519     +0.000000         8    -1.171519     +0.000000",
                      "   1    +0.932238     +0.000000         9    -0.932238     +0.000000",
                      "   2    +0.614686     +0.000000        10    -0.614686     +0.000000",
                      "   3    +0.309175     +0.000000        11    -0.309175     +0.000000",
                      "   4    ~0.000000     +0.000000        12    ~0.000000     +0.000000",
                      "   5    -0.309175     +0.000000        13    +0.309175     +0.000000",
                      "   6    -0.614686     +0.000000        14    +0.614686     +0.000000",
                      "   7    -0.932238     +0.000000        15    +0.932238     +0.000000",
                  },
                  1);
  const auto* spectrum = at_prompt(run, "C/R TO CONTINUE:");
  ASSERT_NE(spectrum, nullptr);
  // A cosine of harmonic J splits evenly between frequencies J and 16 - J. Harmonic 3 has
  // amplitude 1/9, so 0.055556 stands at 3 and at 13; even harmonics are absent and list as zero.
  expect_timed_run(*spectrum, forward_header,
             {
                 "   0    ~0.000000     ~0.000000         8    ~0.000000     ~0.000000",
                 "   1    +0.500000     ~0.000000         9    +0.010204     ~0.000000",
                 "   2    ~0.000000     ~0.000000        10    ~0.000000     ~0.000000",
                 "   3    +0.055556     ~0.000000        11    +0.020000     ~0.000000",
                 "   4    ~0.000000     ~0.000000        12    ~0.000000     ~0.000000",
                 "   5    +0.020000     ~0.000000        13    +0.055556     ~0.000000",
                 "   6    ~0.000000     ~0.000000        14    ~0.000000     ~0.000000",
                 "   7    +0.010204     ~0.000000        15    +0.500000     ~0.000000",
             },
             1);
}

// At Q = 4096 the generated triangle stops at harmonic 1023: the last
// points shown are -1.232649 and +1.232649 (all odd harmonics up to 2047
// would give -1.232524 and +1.232524).
TEST(Radixlab, TwelvePointExponentCapsTheTriangleAtHarmonic1023) {
  const auto run = run_script(radixlab::run, "12\n13\n5");
  const auto* shown = at_prompt(run, "DATA READY - C/R TO CONTINUE");
  ASSERT_NE(shown, nullptr);
  // Points 2047 and 4095 share the last line of the table. The capped and uncapped values differ
  // by 125 units of the last decimal, so a tolerance of 2 still tells them apart.
  expect_rows_near(*shown, 22, {"2047    -1.232649     +0.000000      4095    +1.232649     +0.000000", ""}, 2);
}

// A float reaches about 3.4E38, so each value can be typed and listed, and only the sum of 6E38 is
// out of range. N = 1 gives two points, which meet in the single stage of the transform.
TEST(Radixlab, TypedValuesThatOverflowATransformEndTheProgram) {
  // 3E38 + 3E38 is beyond single precision at the first stage.
  const auto run = run_script(radixlab::run, "1\n11" "3E38\n3E38\n" "\n" "2" "\n5");
  // The status tells this end from the normal one through key 5, which gives 0. The Enter and the
  // 5 that close the script are not needed.
  EXPECT_EQ(run.result.status, 1);
  EXPECT_NE(run.last().text_rows().find("Overflow"), std::string::npos);
}

}  // namespace
}  // namespace radixlab
