/*
 * Checks the help parser by the pieces it returns, and the page builder by fragments of the roff
 * text it writes. Most tests share one small help text. Those for the launcher's page pair it with
 * the catalogue's first two entries, so they also depend on the names and order found there.
 */
#include <gtest/gtest.h>

#include "catalogue.hpp"
#include "help_sections.hpp"
#include "man_page.hpp"

namespace manual {
namespace {

// Chosen for the less plain rules: a short line that ends a sentence, a meaning that runs over two
// lines, terms with a comma and a space in them, and gaps of different widths.
constexpr std::string_view sample_help =
    "Usage: harmtab1 [OPTION]...\n"
    "harmtab1: odd cosine harmonics\n"
    "\n"
    "Builds 16 samples and prints them.\n"
    "Keys: Y runs it again; any other key ends it.\n"
    "\n"
    "Options:\n"
    "  -h, --help     print this help and exit\n"
    "\n"
    "Environment:\n"
    "  LC_ALL, LANG  in a UTF-8 locale the plot is\n"
    "        drawn in braille\n"
    "\n"
    "Exit status:\n"
    "  0    the program ended\n"
    "  128+N  signal N ended it\n";

TEST(HelpSections, TakesTheHelpApart) {
  const Help help = parse_help(sample_help);
  EXPECT_EQ(help.usage, "harmtab1 [OPTION]...");
  EXPECT_EQ(help.description, "odd cosine harmonics");
  // The sizes are asserted, not just expected, so that a wrong one ends the test before an element
  // that is not there is read.
  ASSERT_EQ(help.paragraphs.size(), 1u);
  EXPECT_EQ(help.paragraphs[0].size(), 2u);
  ASSERT_EQ(help.sections.size(), 3u);
  EXPECT_EQ(help.sections[0].title, "Options");
  EXPECT_EQ(help.sections[0].items[0].term, "-h, --help");
  EXPECT_EQ(help.sections[0].items[0].meaning, "print this help and exit");
  // A line indented further carries on the meaning above it.
  ASSERT_EQ(help.section("Environment")->items.size(), 1u);
  EXPECT_EQ(help.section("Environment")->items[0].meaning, "in a UTF-8 locale the plot is drawn in braille");
  EXPECT_EQ(help.section("Exit status")->items[1].term, "128+N");
  // An unknown title gives null and not an empty section; launcher_page relies on this to leave
  // out parts.
  EXPECT_EQ(help.section("Files"), nullptr);
}

// The colon alone is not enough: the line below it is not indented, so the block stays a
// paragraph.
TEST(HelpSections, AParagraphWithAColonIsNotASection) {
  const Help help = parse_help("Usage: x\n\nMain menu keys:\n1 start, 2 end.\n");
  EXPECT_EQ(help.sections.size(), 0u);
  EXPECT_EQ(help.paragraphs.size(), 1u);
}

TEST(ManPage, EscapesWhatRoffWouldReadAsARequestOrAnEscape) {
  EXPECT_EQ(roff_text("--help"), "\\-\\-help");
  EXPECT_EQ(roff_text("a\\b"), "a\\eb");
  EXPECT_EQ(roff_text(".5 is a half"), "\\&.5 is a half");
  EXPECT_EQ(roff_text("'quoted'"), "\\&'quoted'");
  // A quote is special only at the start of a line, so this one stays as it is.
  EXPECT_EQ(roff_text("it's"), "it's");
}

TEST(ManPage, AProgramPageHasItsNameSynopsisAndSections) {
  const std::string page = program_page(parse_help(sample_help), "1.2");
  EXPECT_EQ(page.substr(0, page.find('\n')), ".TH HARMTAB1 1 \"\" \"fourier lab 1.2\" \"Fourier lab\"");
  EXPECT_NE(page.find(".SH NAME\nharmtab1 \\- odd cosine harmonics\n"), std::string::npos);
  // The synopsis shows the program started through the launcher, and the hyphen in the launcher's
  // name comes out escaped.
  EXPECT_NE(page.find(".SH SYNOPSIS\n.B fourier\\-lab harmtab1\n[OPTION]...\n"), std::string::npos);
  // The short line that ends a sentence keeps its line end.
  EXPECT_NE(page.find("prints them.\n.br\nKeys:"), std::string::npos);
  EXPECT_NE(page.find(".SH EXIT STATUS\n.TP\n.B 0\nthe program ended\n"), std::string::npos);
}

TEST(ManPage, TheLauncherPageRefusesProgramsThatDisagreeOnTheirOptions) {
  const Help launcher = parse_help("Usage: fourier-lab [PROGRAM]\nfourier-lab: start them\n");
  Help other = parse_help(sample_help);
  // Only the meaning changes and the term stays, so the refusal below shows that meanings are
  // compared as well.
  other.sections[0].items[0].meaning = "something else";
  const std::vector<ProgramHelp> agreeing{{&catalogue::programs[0], parse_help(sample_help)},
                                          {&catalogue::programs[1], parse_help(sample_help)}};
  const LauncherPage page = launcher_page(launcher, agreeing, "1.2");
  // The agreeing pair goes first: it shows that the mismatch below comes from the changed meaning
  // alone.
  EXPECT_EQ(page.mismatch, "");
  // The group's heading has to come directly before its first program.
  EXPECT_NE(page.page.find(".SS Series and tables\n.TP\n.B sersum1\n"), std::string::npos);
  EXPECT_NE(page.page.find("Every program takes:\n.TP\n.B \\-h, \\-\\-help\n"), std::string::npos);

  const std::vector<ProgramHelp> disagreeing{{&catalogue::programs[0], parse_help(sample_help)},
                                             {&catalogue::programs[1], other}};
  // The second program is the one named, because the first is what the others are measured
  // against.
  EXPECT_EQ(launcher_page(launcher, disagreeing, "1.2").mismatch, "sersum2 lists other OPTIONS than sersum1");
}

}  // namespace
}  // namespace manual
