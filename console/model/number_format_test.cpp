/*
 * Pins the formatter's output as literal strings: free format, the decimal digits behind it,
 * single fields, and patterns scanned over several items. The table-driven tests send their rows
 * through format_free or format_using and name the input when a text differs. Expected texts
 * include the sign character, padding and overflow marker, so a change in spacing alone fails.
 */
#include "number_format.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace console {
namespace {

struct FreeCase {
  float value;
  const char* text;
};

TEST(FormatFree, PrintsSevenSignificantDigitsInFixedOrExponentNotation) {
  // The form depends on the digits left after rounding, not on size alone: 0.0000001 is one digit
  // with exponent -7 and stays fixed, while the larger 0.01234567 keeps seven digits with exponent
  // -8 and takes the exponent form. At the top, 10000000 has a single digit but eight places
  // before the point, one over the limit.
  const std::vector<FreeCase> cases = {
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {15.0f, " 15"},
      {0.5f, " .5"},
      {-0.25f, "-.25"},
      {1.0f / 3.0f, " .3333333"},
      {2.0f / 3.0f, " .6666667"},
      {3.1415927f, " 3.141593"},
      {1234567.0f, " 1234567"},
      {12345678.0f, " 1.234568E+07"},
      {10000000.0f, " 1E+07"},
      {0.0000001f, " .0000001"},
      {0.00000015f, " 1.5E-07"},
      {0.001f, " .001"},
      {0.01234567f, " 1.234567E-02"},
      {0.1234567f, " .1234567"},
      {-12.5f, "-12.5"},
      {100.0f, " 100"},
      {1.9999999f, " 2"},  // the carry runs through every digit
      {3.0e38f, " 3E+38"},
      {-1.0e-30f, "-1E-30"},
      {0.05f, " .05"},
  };
  for (const FreeCase& c : cases) EXPECT_EQ(format_free(c.value), c.text) << "value " << c.value;
}

TEST(DigitString, HoldsSixteenSignificantDigitsWithoutTrailingZeros) {
  // The sixteen digits 1250000000000000 start with exponent -14; dropping thirteen zeros raises it
  // to -1, and 3 digits - 1 give the 2 integer digits.
  const DigitString d = digit_string(12.5f);
  EXPECT_EQ(d.digits, "125");
  EXPECT_EQ(d.exponent, -1);
  EXPECT_EQ(d.integer_digits(), 2);
  // A single-precision 0.1 is not 0.1: sixteen digits show its binary approximation.
  EXPECT_EQ(digit_string(0.1f).digits, "1000000014901161");
  EXPECT_EQ(digit_string(1200.0f).exponent, 2);
}

struct FieldCase {
  const char* pattern;
  float value;
  const char* text;
};

TEST(FormatUsing, FormatsOneValueInAField) {
  // Integer digits plus sign minus places picks the form: -12.5 in "##.#####" needs 3 places of 2
  // and is shown in full after the marker, while 1234567 is 5 over and gets an exponent with 1 + 5
  // significant digits.
  const std::vector<FieldCase> cases = {
      {"##.#####", 0.5f, " 0.50000"},
      {"##.#####", -0.5f, "-0.50000"},
      {"##.#####", 1.25f, " 1.25000"},
      {"##.#####", -1.25f, "-1.25000"},  // fills the field exactly
      {"##.#####", 12.5f, "12.50000"},
      {"##.#####", -12.5f, "%-12.50000"},
      {"##.#####", 0.0f, " 0.00000"},
      {"##.#####", -0.000001f, "-0.00000"},  // a negative value rounding to zero keeps its sign
      {"##.#####", 0.999996f, " 1.00000"},
      {"##.#####", 1234567.0f, "% 1.23457E+06"},
      {"##.#####", -1234567.0f, "%-1.23457E+06"},
      {"+###.#####", 0.5f, "  +0.50000"},
      {"+###.#####", 0.0f, "  +0.00000"},
      {"+###.#####", 123.456789f, "+123.45679"},
      {"+###.#####", -1000.0f, "%-1000.00000"},
      {"+##.######", 0.1f, " +0.100000"},
      {"+##.##########", 0.1f, " +0.1000000015"},
      {"##", 5.0f, " 5"},
      {"##", 15.0f, "15"},
      {"##", -5.0f, "-5"},
      {"##", 100.0f, "%100"},
      {"##", 0.0f, " 0"},
      {"##", 0.4f, " 0"},
      {"##", 0.6f, " 1"},
      {"###", 256.0f, "256"},
      {"###", 1024.0f, "%1024"},
      {"##", 1000000.0f, "% 1E+06"},
      // Four places too wide is the widest shown in full; one more takes the exponent form.
      {"##", 123456.0f, "%123456"},
      {"##", -12345.0f, "%-12345"},
      {"##", -123456.0f, "%-1E+05"},
      {".##", 0.5f, ".50"},
  };
  for (const FieldCase& c : cases) {
    const float values[] = {c.value};
    EXPECT_EQ(format_using(c.pattern, values), c.text) << c.pattern << " " << c.value;
  }
}

TEST(FormatUsing, ReusesThePatternWithItsLiteralTailForEveryItem) {
  // The literal tail goes out with the item before it, so the last item ends in spaces too.
  // Without a tail nothing separates the items: " 3" and "12" join as " 312".
  const float values[] = {0.5f, 0.25f, 0.125f, 0.0625f};
  EXPECT_EQ(format_using("##.#####_    ", values), " 0.50000     0.25000     0.12500     0.06250    ");
  const float indices[] = {3.0f, 12.0f};
  EXPECT_EQ(format_using("##", indices), " 312");
  EXPECT_EQ(format_using("##_     ", indices), " 3     12     ");
}

TEST(FormatUsing, RestartsAtTheBeginningAndPrintsLeadingLiteralsAgain) {
  const float values[] = {1.0f, 2.0f};
  EXPECT_EQ(format_using("<##>", values), "< 1>< 2>");
  EXPECT_EQ(format_using("#|#", values), "1|2");
  // "_" makes the next character literal; a trailing "_" is shown as itself.
  EXPECT_EQ(format_using("_###_", values), "# 1_# 2_");
}

TEST(ParsePattern, FindsFieldsByTheirShape) {
  const auto pieces = parse_pattern("+##.#####_    ");
  // An assertion that stops the test, because the checks after it index into pieces.
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_TRUE(pieces[0].is_field);
  EXPECT_TRUE(pieces[0].field.plus);
  EXPECT_EQ(pieces[0].field.places, 3);
  EXPECT_TRUE(pieces[0].field.has_point);
  EXPECT_EQ(pieces[0].field.decimals, 5);
  EXPECT_EQ(pieces[1].literal, "    ");
  // A "+" that does not begin a field is literal text.
  const auto plus = parse_pattern("+ ##");
  ASSERT_EQ(plus.size(), 2u);
  EXPECT_EQ(plus[0].literal, "+ ");
  EXPECT_THROW(PatternScanner("no field"), std::invalid_argument);
}

}  // namespace
}  // namespace console
