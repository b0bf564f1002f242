/*
 * Pins down how parse_program_options reads a command line: no arguments, the two flags in both
 * spellings, and the exact wording of refusals. The cases go through parse, which passes the
 * arguments without a program name, as run_program does.
 */
#include "program_options.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace console {
namespace {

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

TEST(ProgramOptions, AnythingElseIsRefusedByName) {
  struct Case {
    std::vector<const char*> arguments;
    std::string error;
  };
  // A lone "-" counts as an argument, not an option. "--help" does not excuse the extra word after
  // it: run_program looks at the error first, so that command line gives status 2.
  const Case cases[] = {
      {{"--verbose"}, "unknown option '--verbose'; try --help"},
      {{"-x"}, "unknown option '-x'; try --help"},
      {{"extra"}, "unexpected argument 'extra'; try --help"},
      {{"-"}, "unexpected argument '-'; try --help"},
      {{"--help", "extra"}, "unexpected argument 'extra'; try --help"},
  };
  for (const Case& c : cases) EXPECT_EQ(parse(c.arguments).error, c.error);
}

}  // namespace
}  // namespace console
