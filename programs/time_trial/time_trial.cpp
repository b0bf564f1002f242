#include "time_trial.hpp"

#include <cmath>
#include <string>

#include "intro_lines.hpp"
#include "theorem_shell.hpp"
#include "whole_number.hpp"

namespace time_trial {

using console::After;
using console::to_whole;
using dft::frequency_column;
using dft::time_column;

namespace {

dft::CoreLayout trial_layout() {
  dft::CoreLayout layout;
  // The trials leave an empty line under the polar heading too.
  layout.table.blank_line_after_polar_heading = true;
  return layout;
}

}  // namespace

TimeTrial::TimeTrial(console::Console& con, int largest_exponent)
    : DftCore(con, trial_layout(), 1 << largest_exponent), largest_exponent_(largest_exponent) {
  con.set_intro_text(intro_lines);
}

void TimeTrial::run() {
  con.clear_screen();
  clear_column(time_column, to_whole(Q()));
  clear_column(frequency_column, to_whole(Q()));
  dft::run_main_menu(con, " 1 = TIME TRIALS", [this] { trial_loop(); });
}

void TimeTrial::trial_loop() {
  con.clear_screen();
  // The whole time column, as large as the tables were made, starts empty.
  set_Q(std::ldexp(1.0f, largest_exponent_));
  clear_time_column();
  set_FORM("P");
  dft::show_intro_lines(con, intro_lines_shown, 1);
  while (true) {
    set_Q(std::ldexp(1.0f, to_whole(ask_exponent())));
    clear_time_column();
    prepare_size();
    // An impulse of height Q at time 0: every spectrum value comes out as 1.
    C(0, time_column) = Q();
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

void TimeTrial::timed_transform() {
  con.clear_screen();
  set_forward_settings();
  print_table_header();
  clear_column(frequency_column, to_whole(Q()));
  // Only the transform lies between the two readings.
  const float start = con.clock_seconds();
  timed_kernel();
  const float elapsed = con.clock_seconds() - start;
  convert_to_form(frequency_column);
  print_spectrum_table(frequency_column);
  con.print_text("TIME WAS ", After::stay);
  con.print_number(elapsed, After::stay);
  con.print_text(" SECONDS");
  con.print_text("");
  con.pause();
}

}  // namespace time_trial
