/*
 * Feeds byte strings to decode_escape_sequence and checks the kind, the text and the number of
 * bytes used. That number tells the caller where to read on, so a wrong one would leave part of a
 * sequence to be typed or swallow the next key. The second argument says whether more bytes may
 * arrive: it decides between waiting and settling for what is there.
 */
#include "key_decoding.hpp"

#include <gtest/gtest.h>

#include "keys.hpp"

namespace console::terminal {
namespace {

TEST(KeyDecoding, KnownSequencesOfTheCommonTerminalsBecomeKeys) {
  struct Case {
    const char* bytes;
    std::string key;
  };
  // The function keys have a gap in their numbers: 15 gives 15 - 10 = F5, but 21 gives 21 - 11 =
  // F10, as 16 is no key.
  const Case cases[] = {
      {"\x1b[1~", keys::home},    {"\x1b[7~", keys::home},      {"\x1b[H", keys::home},      {"\x1bOH", keys::home},
      {"\x1b[4~", keys::end},     {"\x1b[8~", keys::end},       {"\x1b[F", keys::end},       {"\x1bOF", keys::end},
      {"\x1b[D", keys::left},     {"\x1bOD", keys::left},       {"\x1b[C", keys::right},     {"\x1b[A", keys::up},
      {"\x1b[3~", keys::del},     {"\x1b[2~", keys::insert},    {"\x1b[5~", keys::page_up},  {"\x1b[6~", keys::page_down},
      {"\x1bOP", keys::function(1)}, {"\x1b[15~", keys::function(5)}, {"\x1b[21~", keys::function(10)},
      {"\x1b[Z", keys::shift_tab},
  };
  for (const Case& c : cases) {
    const std::string bytes = c.bytes;
    const DecodedKey decoded = decode_escape_sequence(bytes, true);
    // The message leaves out the leading ESC, so that a terminal showing a failure does not act on
    // the sequence.
    EXPECT_EQ(decoded.kind, KeyKind::text) << bytes.substr(1);
    EXPECT_EQ(decoded.text, c.key) << bytes.substr(1);
    EXPECT_EQ(decoded.used, bytes.size()) << bytes.substr(1);
  }
}

TEST(KeyDecoding, BrowsingKeysAndTheWheelAreTheDevicesOwn) {
  // The 2 after the semicolon is Shift; with final A or B it is caught before the arrow keys are
  // looked up, so no key text results.
  EXPECT_EQ(decode_escape_sequence("\x1b[1;2A", true).kind, KeyKind::shift_up);
  EXPECT_EQ(decode_escape_sequence("\x1b[1;2B", true).kind, KeyKind::shift_down);
  EXPECT_EQ(decode_escape_sequence("\x1b[<64;10;5M", true).kind, KeyKind::wheel_up);
  EXPECT_EQ(decode_escape_sequence("\x1b[<65;10;5M", true).kind, KeyKind::wheel_down);
  EXPECT_EQ(decode_escape_sequence("\x1b[M`!!", true).kind, KeyKind::wheel_up);  // the old report: 32 + 64
  // 'a' is 97, and 97 - 32 = 65, the wheel down. The two '!' fill the report's six bytes.
  EXPECT_EQ(decode_escape_sequence("\x1b[Ma!!", true).kind, KeyKind::wheel_down);
}

TEST(KeyDecoding, AKnownKeyWithCtrlOrAltIsAKeyWithoutAScanCode) {
  // The key is looked up first and its text then replaced. Shift with Home ends up here too, since
  // Shift has a kind of its own only with up and down.
  for (const std::string bytes : {"\x1b[1;5D", "\x1b[1;3A", "\x1b[5;5~", "\x1b[1;2H"}) {
    const DecodedKey decoded = decode_escape_sequence(bytes, true);
    EXPECT_EQ(decoded.kind, KeyKind::text) << bytes.substr(1);
    EXPECT_EQ(decoded.text, keys::unidentified) << bytes.substr(1);
  }
}

TEST(KeyDecoding, UnknownSequencesAreDroppedWhole) {
  // Each case but the second stops at a different check: an unknown number, a letter after a
  // number above 1, a button that is not the wheel, a release, an unknown SS3 letter, Alt with a
  // key. In the second, the modifier does not turn an unknown number into a key.
  for (const std::string bytes : {"\x1b[99~", "\x1b[99;5~", "\x1b[2;5X", "\x1b[<0;3;4M", "\x1b[<64;3;4m",
                                  "\x1bOx", "\x1bx"}) {
    const DecodedKey decoded = decode_escape_sequence(bytes, true);
    EXPECT_EQ(decoded.kind, KeyKind::dropped) << bytes.substr(1);
    EXPECT_EQ(decoded.used, bytes.size()) << bytes.substr(1);
  }
}

TEST(KeyDecoding, TheTerminalsReportsAreNeverKeys) {
  // Each whole, and the bytes after it left for what follows.
  for (const std::string bytes :
       {"\x1b_Gi=31;OK\x1b\\", "\x1bP>|term(1.2)\x1b\\", "\x1b]11;rgb:0/0/0\a", "\x1b]l title\x1b\\", "\x1b^pm\x1b\\",
        "\x1bXsos\x1b\\", "\x1b[?62;4c", "\x1b[>1;4000;29c", "\x1b[6;20;10t", "\x1b[24;80R", "\x1b[?2026;2$y",
        "\x1b[?1u", "\x1b[0n"}) {
    // The 7 stands for a key typed right after the report; it must appear neither in the text nor
    // in the count.
    const DecodedKey decoded = decode_escape_sequence(bytes + "7", true);
    EXPECT_EQ(decoded.kind, KeyKind::report) << bytes.substr(1);
    EXPECT_EQ(decoded.text, bytes) << bytes.substr(1);
    EXPECT_EQ(decoded.used, bytes.size()) << bytes.substr(1);
  }
  // F3 with Shift stays a key, though it looks like a cursor report on row 1.
  EXPECT_EQ(decode_escape_sequence("\x1b[1;2R", true).text, keys::unidentified);
}

TEST(KeyDecoding, AStringArrivingInPiecesWaitsForItsEndAndOneThatRunsOnIsDropped) {
  // A trailing ESC also waits, as it may be the first half of ST.
  for (const std::string bytes : {"\x1b_", "\x1b_G", "\x1b_Gi=31;OK", "\x1b_Gi=31;OK\x1b", "\x1bP1$r"})
    EXPECT_EQ(decode_escape_sequence(bytes, true).kind, KeyKind::incomplete) << bytes.substr(1);
  // Cut off by the next sequence: dropped up to it, the next one read after.
  const DecodedKey cut = decode_escape_sequence("\x1b_Gi=31\x1b[A", true);
  EXPECT_EQ(cut.kind, KeyKind::dropped);
  // ESC _ G i = 3 1 makes seven bytes, so reading goes on at the ESC of the arrow key.
  EXPECT_EQ(cut.used, 7u);
  // Four bytes and 4096 more pass the limit, so the string is given up even though more may
  // follow.
  const std::string endless = "\x1b]0;" + std::string(longest_report, 'x');
  EXPECT_EQ(decode_escape_sequence(endless, true).kind, KeyKind::dropped);
  // Alt with P (or _, ]) and nothing after it, or a key that no report begins with.
  EXPECT_EQ(decode_escape_sequence("\x1bP", false).used, 2u);
  // No OSC report begins with 'a', so this is settled at once, without waiting for more.
  EXPECT_EQ(decode_escape_sequence("\x1b]a", true).used, 2u);
}

TEST(KeyDecoding, ASequenceStillArrivingWaitsAndALoneEscapeIsTheEscapeKey) {
  for (const std::string bytes : {"\x1b", "\x1b[", "\x1b[1", "\x1b[1;2", "\x1bO", "\x1b[M!"})
    EXPECT_EQ(decode_escape_sequence(bytes, true).kind, KeyKind::incomplete) << bytes.substr(1);
  const DecodedKey escape = decode_escape_sequence("\x1b", false);
  EXPECT_EQ(escape.kind, KeyKind::text);
  EXPECT_EQ(escape.text, keys::escape);
  // At the end of the input an unfinished sequence is dropped; only a lone ESC becomes a key.
  EXPECT_EQ(decode_escape_sequence("\x1b[1", false).kind, KeyKind::dropped);
  // Escape pressed twice: the first is a key, the second is read next.
  const DecodedKey twice = decode_escape_sequence("\x1b\x1b", true);
  EXPECT_EQ(twice.text, keys::escape);
  // One byte only, because the second ESC may itself begin a sequence.
  EXPECT_EQ(twice.used, 1u);
}

}  // namespace
}  // namespace console::terminal
