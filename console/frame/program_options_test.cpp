/*
 * Checks the command line parser on its own, with no device and no program run. Each test hands a
 * list of arguments to parse and looks at the options or the error that come back. The accepted
 * forms are checked first, then the refusals with their full wording, so a changed complaint or
 * hint must be changed here too.
 */
#include "program_options.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace console {
namespace {

// The parser's view of the vector lasts only for this call; the result holds its own strings, so
// it may outlive the arguments.
ParsedOptions parse(std::vector<const char*> arguments) { return parse_program_options(arguments); }

TEST(ProgramOptions, NoArgumentsRunTheProgram) {
  const ParsedOptions parsed = parse({});
  EXPECT_TRUE(parsed.error.empty());
  EXPECT_FALSE(parsed.options.help);
  EXPECT_FALSE(parsed.options.version);
}

TEST(ProgramOptions, ShortAndLongFormsMeanTheSame) {
  for (const char* help : {"-h", "--help"}) {
    const ParsedOptions parsed = parse({help});
    EXPECT_TRUE(parsed.error.empty()) << help;
    EXPECT_TRUE(parsed.options.help) << help;
  }
  for (const char* version : {"-V", "--version"}) {
    const ParsedOptions parsed = parse({version});
    EXPECT_TRUE(parsed.error.empty()) << version;
    EXPECT_TRUE(parsed.options.version) << version;
  }
}

TEST(ProgramOptions, LogTakesTheNextArgumentOrTheTextAfterTheSign) {
  EXPECT_EQ(parse({"--log", "spectrum.txt"}).options.log_file, "spectrum.txt");
  EXPECT_EQ(parse({"--log=run.log"}).options.log_file, "run.log");
  // A name that begins with a dash is still the file: it follows --log.
  EXPECT_EQ(parse({"--log", "-odd"}).options.log_file, "-odd");
  // The name "a" is skipped once taken, so the scan goes on at "-h" and reads it as an option.
  EXPECT_TRUE(parse({"--log", "a", "-h"}).options.help);
}

TEST(ProgramOptions, PicturesTakeADirectoryAsTheNextArgumentOrAfterAnEqualsSign) {
  for (const std::vector<const char*>& arguments : std::vector<std::vector<const char*>>{
           {"--pictures", "out/shots"}, {"--pictures=out/shots"}}) {
    const ParsedOptions parsed = parse(arguments);
    EXPECT_TRUE(parsed.error.empty()) << arguments[0];
    EXPECT_EQ(parsed.options.pictures_directory, "out/shots");
  }
  // The directory is taken as it is, even when it looks like an option.
  EXPECT_EQ(parse({"--pictures", "--help"}).options.pictures_directory, "--help");
  // Taken as the directory's name, "--help" is not looked at again as an option.
  EXPECT_FALSE(parse({"--pictures", "--help"}).options.help);
}

// Whole messages are compared, without the program's name, which run_program puts in front. The
// case of "--help" followed by "extra" holds the rule that a later bad argument still gives an
// error though help was already set; run_program then complains and returns 2 instead of printing
// the help.
TEST(ProgramOptions, AnythingElseIsRefusedByName) {
  struct Case {
    std::vector<const char*> arguments;
    std::string error;
  };
  const Case cases[] = {
      {{"--verbose"}, "unknown option '--verbose'; try --help"},
      {{"-x"}, "unknown option '-x'; try --help"},
      {{"extra"}, "unexpected argument 'extra'; try --help"},
      {{"-"}, "unexpected argument '-'; try --help"},
      {{"--help", "extra"}, "unexpected argument 'extra'; try --help"},
      {{"--log"}, "option '--log' needs a file name; try --help"},
      {{"--log="}, "option '--log' needs a file name; try --help"},
      {{"--log", "a.txt", "b.txt"}, "unexpected argument 'b.txt'; try --help"},
      {{"--pictures"}, "option '--pictures' needs a directory; try --help"},
      {{"--pictures="}, "option '--pictures' needs a directory; try --help"},
      {{"--pictures", ""}, "option '--pictures' needs a directory; try --help"},
      {{"--pictures", "out", "more"}, "unexpected argument 'more'; try --help"},
  };
  for (const Case& c : cases) EXPECT_EQ(parse(c.arguments).error, c.error);
}

}  // namespace
}  // namespace console
