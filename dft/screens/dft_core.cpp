// The core's start-up and state, the kernel on its settings and the
// engine's two wrappers.

#include "dft_core.hpp"
#include "magnitude_phase.hpp"

namespace dft {

DftCore::DftCore(console::Console& con, const CoreLayout& layout, int start_Q)
    : con(con),
      table_layout_(layout.table),
      plot_layout_(layout.plot),
      Q_(static_cast<float>(start_Q)),
      K1_(two_pi / Q_),
      C_(start_Q),
      S_(start_Q),
      C2_(start_Q),
      S2_(start_Q) {}

void DftCore::set_Q(float new_Q) {
  Q_ = new_Q;
  K1_ = two_pi / Q_;
}

namespace {

// Sets rows 0 to last_row of one column of a cosine table and its sine table to 0.
void clear_rows(Table& cosines, Table& sines, int column, int last_row) {
  for (int I = 0; I <= last_row; ++I) {
    cosines(I, column) = 0.0f;
    sines(I, column) = 0.0f;
  }
}

}  // namespace

void DftCore::clear_column(int column, int last_row) { clear_rows(C_, S_, column, last_row); }

void DftCore::clear_time_column() { clear_column(time_column, last_loop_value(Q_ - 1.0f)); }

void DftCore::clear_second_tables() {
  for (int column : {time_column, frequency_column}) clear_rows(C2_, S2_, column, last_loop_value(Q_ - 1.0f));
}

void DftCore::set_FORM(std::string_view form) { FORM_ = form; }

void DftCore::set_settings(const TransformSettings& settings) { settings_ = settings; }

void DftCore::set_forward_settings() { set_settings(forward_settings(Q_)); }

void DftCore::transform() { direct_transform(C_, S_, Q_, K1_, settings_); }

void DftCore::convert_to_form(int column) {
  if (FORM_ != "P") return;
  if (column == frequency_column || (column == time_column && table_layout_.polar_time_table))
    to_magnitude_phase(C_, S_, column, Q_, PI);
}

void DftCore::forward_transform() {
  con.clear_screen();
  set_forward_settings();
  print_table_header();
  // Row Q too: it is cleared here, never computed.
  clear_column(frequency_column, last_loop_value(Q_));
  transform();
  convert_to_form(frequency_column);
  print_spectrum_table(frequency_column);
  con.print_text("");
  con.pause();
}

void DftCore::inverse_transform() {
  con.clear_screen();
  print_reconstruction_header();
  clear_time_column();
  set_settings(inverse_settings());
  transform();
  convert_to_form(time_column);
  print_spectrum_table(time_column);
  con.print_text("");
  con.pause();
}

}  // namespace dft
