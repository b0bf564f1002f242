#include "picker.hpp"

#include <cctype>

#include "catalogue.hpp"
#include "keys.hpp"

namespace launcher {
namespace {

using catalogue::programs;

constexpr std::string_view title = "FOURIER LAB   choose: Up/Down, number or first letters   Enter: start   q: quit";
static_assert(title.size() <= 80);

// Columns of a program's row: the group's name on its first row, the
// selection mark, the number, the name and the description.
constexpr std::size_t group_width = 18;
constexpr std::size_t name_width = 13;

// Black on light grey: the selected row.
constexpr int selected_foreground = 0;
constexpr int selected_background = 7;

std::string padded(std::string_view text, std::size_t width) {
  std::string out(text);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

std::size_t last_index() { return programs.size() - 1; }

// The first program of the group after (or before) the selected one's.
std::size_t next_group_start(std::size_t selected) {
  std::size_t at = selected;
  while (at < last_index() && programs[at].group == programs[selected].group) ++at;
  return programs[at].group == programs[selected].group ? selected : at;
}

std::size_t previous_group_start(std::size_t selected) {
  std::size_t at = selected;
  while (at > 0 && programs[at - 1].group == programs[selected].group) --at;
  if (at != selected || at == 0) return at;
  // Already at the top of its group: the top of the group above.
  --at;
  while (at > 0 && programs[at - 1].group == programs[at].group) --at;
  return at;
}

bool is_name_character(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '-'; }

}  // namespace

bool Picker::select_by_typed(std::string_view typed) {
  if (typed.empty()) return false;
  // A name's letters first: "harmtab2" types a digit after letters.
  for (const catalogue::Program& program : programs) {
    if (program.name.starts_with(typed)) {
      selected_ = catalogue::index_of(program);
      return true;
    }
  }
  bool all_digits = typed.size() <= 2;
  for (char ch : typed) all_digits = all_digits && std::isdigit(static_cast<unsigned char>(ch));
  if (!all_digits) return false;
  const std::size_t number = std::stoul(std::string(typed));
  if (number < 1 || number > programs.size()) return false;
  selected_ = number - 1;
  return true;
}

void Picker::type(char ch) {
  ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  const std::string longer = typed_ + ch;
  if (select_by_typed(longer)) {
    typed_ = longer;
  } else if (select_by_typed(std::string(1, ch))) {
    typed_ = std::string(1, ch);
  } else {
    typed_.clear();
  }
}

Picker::Outcome Picker::press(std::string_view key) {
  namespace keys = console::keys;
  if (key == keys::enter) return Outcome::start;
  if (key == keys::escape || key == "q" || key == "Q") return Outcome::leave;
  if (key.size() == 1 && is_name_character(key[0])) {
    type(key[0]);
    return Outcome::stay;
  }
  if (key == keys::backspace) {
    if (!typed_.empty()) typed_.pop_back();
    select_by_typed(typed_);
    return Outcome::stay;
  }
  typed_.clear();
  if (key == keys::up) selected_ = selected_ == 0 ? last_index() : selected_ - 1;
  else if (key == keys::down) selected_ = selected_ == last_index() ? 0 : selected_ + 1;
  else if (key == keys::home) selected_ = 0;
  else if (key == keys::end) selected_ = last_index();
  else if (key == keys::page_up) selected_ = previous_group_start(selected_);
  else if (key == keys::page_down) selected_ = next_group_start(selected_);
  return Outcome::stay;
}

void Picker::draw(console::Console& con) const {
  con.set_colours(7, 0);
  con.clear_screen();
  con.print_text(title, console::After::stay);
  con.end_statement();
  // Every row is placed and never ended with a line end, so that the last
  // one, on the bottom row of the window, does not scroll the screen.
  for (std::size_t at = 0; at < programs.size(); ++at) {
    const catalogue::Program& program = programs[at];
    const bool first_of_group = at == 0 || programs[at - 1].group != program.group;
    const bool selected = at == selected_;
    con.locate(static_cast<int>(at) + 2, 1);
    con.print_text(padded(first_of_group ? catalogue::group_name(program.group) : "", group_width),
                   console::After::stay);
    if (selected) con.set_colours(selected_foreground, selected_background);
    std::string row(selected ? ">" : " ");
    if (at < 9) row += ' ';
    row.append(std::to_string(at + 1)).append(" ").append(padded(program.name, name_width)).append(program.description);
    con.print_text(padded(row, 80 - group_width), console::After::stay);
    con.end_statement();
    if (selected) con.set_colours(7, 0);
  }
}

std::optional<std::size_t> pick_program(console::Console& con, std::size_t selected) {
  Picker picker(selected);
  while (true) {
    picker.draw(con);
    switch (picker.press(con.wait_key())) {
      case Picker::Outcome::start: return picker.selected();
      case Picker::Outcome::leave: return std::nullopt;
      case Picker::Outcome::stay: break;
    }
  }
}

}  // namespace launcher
