#pragma once
// Manual pages in roff, written from the programs' --help: one page a
// program, and fourier-lab(1), the launcher's page, which holds the whole
// suite: every program with its keys, the options, the environment and the
// exit statuses.

#include <string>
#include <string_view>
#include <vector>

#include "catalogue.hpp"
#include "help_sections.hpp"

namespace manual {

// Text as roff prints it literally: backslashes and minus signs escaped,
// and no line taken for a request.
std::string roff_text(std::string_view text);

std::string program_page(const Help& help, std::string_view version);

struct ProgramHelp {
  const catalogue::Program* program;
  Help help;
};

// The launcher's page. The programs share their options, environment and
// exit statuses; each program's help must list the same ones as the first,
// or the page could not say they hold for every program: the mismatch
// comes back in `mismatch`, and the page is not written.
struct LauncherPage {
  std::string page;
  std::string mismatch;
};
LauncherPage launcher_page(const Help& launcher, const std::vector<ProgramHelp>& programs, std::string_view version);

}  // namespace manual
