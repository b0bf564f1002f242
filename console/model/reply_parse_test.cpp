/*
 * Runs tables of typed replies through the number and text parsers and single keys through
 * key_value, comparing status and value with what each row expects. The parsers keep no state
 * between calls, so rows can be added in any order; the test of the floating-point flags alone
 * depends on what ran before it and clears them first.
 */
#include "reply_parse.hpp"

#include <gtest/gtest.h>

#include <cfenv>
#include <vector>

#include "keys.hpp"

namespace console {
namespace {

struct NumberCase {
  const char* reply;
  ReplyStatus status;
  float value;
};

TEST(ParseNumberReply, AcceptsOneNumberWithBlanksAround) {
  const auto accepted = ReplyStatus::accepted;
  const auto rejected = ReplyStatus::rejected;
  // A D marks an exponent just as E does, so 1d2 is 100. 1e-60 is too small for a float and is
  // accepted as 0, while 1e40 and -4e38 lie beyond the largest float, about 3.4e38, and overflow.
  const std::vector<NumberCase> cases = {
      {"  7  ", accepted, 7.0f},
      {"", accepted, 0.0f},
      {"   ", accepted, 0.0f},
      {"1E2", accepted, 100.0f},
      {"1d2", accepted, 100.0f},
      {"-.5", accepted, -0.5f},
      {"+3.", accepted, 3.0f},
      {"\t2.5e-1", accepted, 0.25f},
      {"0.1", accepted, 0.1f},
      {"1e-60", accepted, 0.0f},
      {"abc", rejected, 0.0f},
      {"1,2", rejected, 0.0f},
      {"7 8", rejected, 0.0f},
      {"-x", rejected, 0.0f},
      {"12abc", rejected, 0.0f},
      {"1e40", ReplyStatus::overflow, 0.0f},
      {"-4e38", ReplyStatus::overflow, 0.0f},
  };
  for (const NumberCase& c : cases) {
    const NumberReply reply = parse_number_reply(c.reply);
    EXPECT_EQ(reply.status, c.status) << '"' << c.reply << '"';
    // The value column counts for accepted replies only; in the other rows it is a filler.
    if (c.status == accepted) {
      EXPECT_EQ(reply.value, c.value) << '"' << c.reply << '"';
    }
  }
}

TEST(ParseNumberReply, LeavesTheFloatingPointFlagsAsTheyWere) {
  std::feclearexcept(FE_ALL_EXCEPT);
  parse_number_reply("1e40");
  parse_number_reply("1e-60");
  EXPECT_EQ(std::fetestexcept(FE_OVERFLOW | FE_UNDERFLOW | FE_DIVBYZERO | FE_INVALID), 0);
}

struct TextCase {
  const char* reply;
  bool accepted;
  const char* text;
};

TEST(ParseTextReply, TakesOneQuotedOrUnquotedItem) {
  const std::vector<TextCase> cases = {
      {"", true, ""},
      {"anything at all  ", true, "anything at all"},
      {"   lead", true, "lead"},
      {"\"A,B and C\"", true, "A,B and C"},
      {"  \" kept \"  ", true, " kept "},
      {"\"open to the end", true, "open to the end"},
      {"A,B", false, ""},
      {"\"A\",B", false, ""},
      {"\"A\" B", false, ""},
  };
  for (const TextCase& c : cases) {
    const auto text = parse_text_reply(c.reply);
    EXPECT_EQ(text.has_value(), c.accepted) << '"' << c.reply << '"';
    // A failed EXPECT does not end the test, so the optional is tested again before it is
    // dereferenced.
    if (c.accepted && text) {
      EXPECT_EQ(*text, c.text);
    }
  }
}

// A lone minus sign gives 0 as well: the scan takes the sign, finds no digit and returns before
// any value is set.
TEST(KeyValue, IsTheDigitForDigitKeysAndZeroForEveryOtherKey) {
  for (int digit = 0; digit <= 9; ++digit)
    EXPECT_EQ(key_value(std::string(1, static_cast<char>('0' + digit))), static_cast<float>(digit));
  for (const std::string& key : {std::string("A"), std::string("z"), keys::enter, std::string(" "),
                                 keys::escape, keys::up, keys::function(1), keys::del, std::string("-")})
    EXPECT_EQ(key_value(key), 0.0f);
}

}  // namespace
}  // namespace console
