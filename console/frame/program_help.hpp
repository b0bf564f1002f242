#pragma once
// The text of --help. Its sections ("Options:", "Exit status:") have the
// usual shape of a Unix tool's help, one item a line, the term and its
// meaning two spaces or more apart, because the manual pages are made from
// this text.

#include <string>

#include "program_info.hpp"

namespace console {

std::string help_text(const ProgramInfo& info);

}  // namespace console
