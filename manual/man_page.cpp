/*
 * Builds roff pages as strings from help texts already taken apart. Small helpers write one part
 * each, and the two page functions join them in the order a reader sees them. Words from the help
 * and the catalogue pass through roff_text, while requests are written as they are, so that only
 * the latter act on the layout. The launcher's page first makes sure that the programs agree on
 * the shared sections, then quotes those from the first program.
 */
#include "man_page.hpp"

#include <cctype>

namespace manual {
namespace {

// The sections every program shares, in the order the pages show them.
constexpr std::string_view shared_sections[] = {"Options", "Environment", "Exit status"};

// A help line shorter than this that ends a sentence ends its line on
// purpose ("... the program ends." before "Main menu keys: ..."): the page
// breaks the line there too instead of filling it.
constexpr std::size_t full_line = 60;

std::string upper_case(std::string_view text) {
  std::string out(text);
  for (char& ch : out) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return out;
}

std::string title_line(std::string_view name, std::string_view version) {
  // The third argument of .TH is the date; it is left empty, so the line depends on the name and
  // version alone.
  return ".TH " + roff_text(upper_case(name)) + " 1 \"\" \"fourier lab " + roff_text(version) +
         "\" \"Fourier lab\"\n"
         // Names and options read best unbroken.
         ".nh\n";
}

std::string paragraphs(const Help& help) {
  std::string out;
  for (const std::vector<std::string>& paragraph : help.paragraphs) {
    out += ".PP\n";
    for (std::size_t at = 0; at < paragraph.size(); ++at) {
      out += roff_text(paragraph[at]) + "\n";
      const std::string& line = paragraph[at];
      // The line is measured as it was written, since escapes would lengthen it. "Builds 16
      // samples and prints them." has 34 characters and ends a sentence, so a break follows. The
      // last line needs none: the next macro starts afresh anyway.
      if (at + 1 < paragraph.size() && line.size() < full_line && !line.empty() && line.back() == '.')
        out += ".br\n";
    }
  }
  return out;
}

// .TP takes the line after it as the tag and what follows as the indented body, so the term has to
// come first, on a line of its own.
std::string items(const HelpSection& section) {
  std::string out;
  for (const HelpItem& item : section.items)
    out += ".TP\n.B " + roff_text(item.term) + "\n" + roff_text(item.meaning) + "\n";
  return out;
}

// "harmtab1 [OPTION]..." as a synopsis: the command bold, its arguments not.
std::string synopsis(std::string_view command, std::string_view usage) {
  // The usage's first word gives way to the command passed in, which for a program is "fourier-lab
  // harmtab1" instead of "harmtab1". A usage without arguments leaves the command alone.
  const std::size_t space = usage.find(' ');
  std::string out = ".SH SYNOPSIS\n.B " + roff_text(command) + "\n";
  if (space != std::string_view::npos) out += roff_text(usage.substr(space + 1)) + "\n";
  return out;
}

// .BR sets its arguments bold and roman in turn and joins them without a space: "sersum1 (1),"
// prints as sersum1(1), with only the name bold.
std::string see_also(const std::vector<std::string_view>& names) {
  std::string out = ".SH SEE ALSO\n";
  for (std::size_t at = 0; at < names.size(); ++at)
    out += ".BR " + roff_text(names[at]) + " (1)" + (at + 1 < names.size() ? "," : "") + "\n";
  return out;
}

// Two absent sections agree, an absent and a present one do not. The order of the items counts
// too.
bool same_items(const HelpSection* a, const HelpSection* b) {
  if (a == nullptr || b == nullptr) return a == b;
  if (a->items.size() != b->items.size()) return false;
  for (std::size_t at = 0; at < a->items.size(); ++at)
    if (a->items[at].term != b->items[at].term || a->items[at].meaning != b->items[at].meaning) return false;
  return true;
}

}  // namespace

std::string roff_text(std::string_view text) {
  std::string out;
  // roff knows a request by a dot or quote at the start of a line; the zero-width \& takes that
  // place and prints nothing. Only the start of the text is looked at, so callers pass one line at
  // a time.
  if (!text.empty() && (text.front() == '.' || text.front() == '\'')) out += "\\&";
  for (char ch : text) {
    // \e prints a backslash, and \- a minus sign where a plain one could be set as a hyphen, which
    // spoils options copied from the page.
    if (ch == '\\') out += "\\e";
    else if (ch == '-') out += "\\-";
    else out += ch;
  }
  return out;
}

std::string program_page(const Help& help, std::string_view version) {
  // The name is the usage line's first word, so a help text without that line gives a page without
  // a name.
  const std::string name = help.usage.substr(0, help.usage.find(' '));
  std::string page = title_line(name, version);
  page += ".SH NAME\n" + roff_text(name) + " \\- " + roff_text(help.description) + "\n";
  page += synopsis("fourier-lab " + name, help.usage);
  page += ".SH DESCRIPTION\n" + paragraphs(help);
  for (const HelpSection& section : help.sections) page += ".SH " + roff_text(upper_case(section.title)) + "\n" + items(section);
  page += see_also({"fourier-lab"});
  return page;
}

LauncherPage launcher_page(const Help& launcher, const std::vector<ProgramHelp>& programs, std::string_view version) {
  LauncherPage result;
  // Needed before front() below, which is undefined on an empty vector.
  if (programs.empty()) {
    result.mismatch = "no programs";
    return result;
  }
  const Help& first = programs.front().help;
  // The first program is the measure for the others. The loop does not stop at a disagreement, so
  // the message names the last one found.
  for (const ProgramHelp& program : programs)
    for (std::string_view title : shared_sections)
      if (!same_items(program.help.section(title), first.section(title)))
        result.mismatch = std::string(program.program->name) + " lists other " + upper_case(title) + " than " +
                          std::string(programs.front().program->name);
  if (!result.mismatch.empty()) return result;

  std::string& page = result.page;
  page = title_line("fourier-lab", version);
  page += ".SH NAME\nfourier\\-lab \\- " + roff_text(launcher.description) + "\n";
  page += synopsis("fourier-lab", launcher.usage);
  page += ".SH DESCRIPTION\n" + paragraphs(launcher);

  page += ".SH PROGRAMS\n.PP\nEach program has a page of its own under its name as well.\n";
  const catalogue::Group* group = nullptr;
  for (const ProgramHelp& program : programs) {
    // A heading is written whenever the group changes from one program to the next, so programs of
    // a group must stand together: the order A, B, A would print A twice.
    if (group == nullptr || *group != program.program->group) {
      group = &program.program->group;
      page += ".SS " + roff_text(catalogue::group_name(*group)) + "\n";
    }
    page += ".TP\n.B " + roff_text(program.program->name) + "\n" + roff_text(program.help.description) + ".\n";
    for (const std::vector<std::string>& paragraph : program.help.paragraphs) {
      // A break instead of .PP, which would end the indentation of the .TP item.
      page += ".br\n";
      for (const std::string& line : paragraph) page += roff_text(line) + "\n";
    }
  }

  const HelpSection* launcher_options = launcher.section("Options");
  page += ".SH OPTIONS\n";
  if (launcher_options != nullptr) page += ".PP\nThe launcher takes:\n" + items(*launcher_options);
  // Any program could be quoted here, as the check above found their shared sections equal; the
  // first is taken.
  if (const HelpSection* options = first.section("Options")) page += ".PP\nEvery program takes:\n" + items(*options);
  if (const HelpSection* environment = first.section("Environment"))
    page += ".SH ENVIRONMENT\n.PP\nThe launcher passes its environment on to the programs, which read:\n" +
            items(*environment);
  page += ".SH EXIT STATUS\n";
  if (const HelpSection* statuses = launcher.section("Exit status")) page += ".PP\nThe launcher:\n" + items(*statuses);
  if (const HelpSection* statuses = first.section("Exit status")) page += ".PP\nEvery program:\n" + items(*statuses);

  std::vector<std::string_view> names;
  for (const ProgramHelp& program : programs) names.push_back(program.program->name);
  page += see_also(names);
  return result;
}

}  // namespace manual
