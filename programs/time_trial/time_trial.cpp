#include "time_trial.hpp"

#include <cmath>
#include <string_view>

#include "intro_lines.hpp"
#include "whole_number.hpp"

namespace time_trial {

using console::After;
using console::to_whole;

TimeTrial::TimeTrial(console::Console& con, int largest_exponent)
    : con(con),
      START_Q(std::ldexp(1.0f, largest_exponent)),
      Q(START_Q),
      C(static_cast<std::size_t>(START_Q) + 1),
      S(static_cast<std::size_t>(START_Q) + 1),
      largest_exponent_(largest_exponent) {}

void TimeTrial::run() {
  start_up();
  while (true) main_menu();
}

void TimeTrial::start_up() {
  Q = START_Q;
  PI = 3.14159274f;
  TWO_PI = 2.0f * PI;
  K1 = TWO_PI / Q;
  con.set_intro_text(intro_lines);
  con.clear_screen();
  for (int row = 0; row <= to_whole(Q); ++row) {
    for (std::vector<Row>* table : {&C, &S}) (*table)[static_cast<std::size_t>(row)][1] = (*table)[static_cast<std::size_t>(row)][2] = 0.0f;
  }
}

void TimeTrial::main_menu() {
  static constexpr std::string_view lines[] = {"", "", "         MAIN MENU", "", " 1 = TIME TRIALS", "", " 2 = EXIT", "", ""};
  con.clear_screen();
  for (std::string_view line : lines) con.print_text(line);
  con.print_spaces(10);
  con.print_text("MAKE SELECTION", After::stay);
  switch (con.key_choice()) {
    case 1: trial_loop(); break;
    case 2: con.end_program();
    default: break;  // a key without an entry shows the menu again
  }
}

void TimeTrial::clear_column(int column, int last_row) {
  for (int row = 0; row <= last_row; ++row) {
    C[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = 0.0f;
    S[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = 0.0f;
  }
}

void TimeTrial::trial_loop() {
  con.clear_screen();
  Q = START_Q;
  clear_column(1, to_whole(Q) - 1);
  FORM.assign(1, 'P');  // the polar form; assigned so to keep g++ 12 from a false -Wrestrict alarm
  show_intro_text();
  while (true) {
    const float N = ask_exponent();
    Q = std::ldexp(1.0f, to_whole(N));
    K1 = TWO_PI / Q;
    clear_column(1, to_whole(Q) - 1);
    prepare_size();
    // An impulse of height Q at time 0: every spectrum value comes out as 1.
    C[0][1] = Q;
    timed_transform();
    con.print_text("CONTINUE ILLUSTRATION ? (Y/N)");
    const std::string key = con.wait_key();
    if (key == "N" || key == "n") return;
  }
}

float TimeTrial::ask_exponent() {
  while (true) {
    const float N = con.prompt_number("ARRAY SIZE AS POWER OF 2");
    if (N >= 0.0f && N <= static_cast<float>(largest_exponent_) && N == std::nearbyint(N)) return N;
    std::string refusal = "N MUST BE A WHOLE NUMBER FROM 0 TO ";
    refusal += std::to_string(largest_exponent_);
    con.print_text(refusal);
  }
}

void TimeTrial::show_intro_text() {
  con.clear_screen();
  con.enter_plot_surface(1, 1);
  con.set_colours(15, 1);
  con.start_intro_showing(intro_lines_shown);
  for (int line = 1; line <= intro_lines_shown; ++line) con.print_text(con.read_intro_line());
  con.pause();
  con.leave_plot_surface();
}

void TimeTrial::timed_transform() {
  con.clear_screen();
  SRC = 1.0f;
  DST = 2.0f;
  DIV = Q;
  SGN = -1.0f;
  print_table_header();
  // The cosine/sine heading brings its own empty line; here the polar one
  // gets one too.
  if (FORM == "P") con.print_text("");
  clear_column(2, to_whole(Q));
  // Only the transform lies between the two readings.
  const float start = con.clock_seconds();
  timed_kernel();
  const float elapsed = con.clock_seconds() - start;
  print_spectrum_table();
  con.print_text("TIME WAS ", After::stay);
  con.print_number(elapsed, After::stay);
  con.print_text(" SECONDS");
  con.print_text("");
  con.pause();
}

}  // namespace time_trial
