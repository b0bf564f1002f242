// The two-panel plot: magnitudes above, time values (or phases) below, one
// dot per index.

#include <cmath>

#include "dft_core.hpp"

namespace dft {

namespace {

constexpr int axes_colour = 9;   // light blue
constexpr int data_colour = 15;  // bright white
constexpr int plot_background = 1;  // blue
constexpr int plot_page = 1;

constexpr int upper_base_line_y = 155;
constexpr int upper_top_y = 5;
constexpr int lower_top_y = 160;
constexpr int lower_bottom_y = 310;
constexpr int base_line_length = 600;

}  // namespace

void DftCore::plot_panels() {
  if (plot_layout.full_scale_frequency) FMAX = *plot_layout.full_scale_frequency;
  if (plot_layout.full_scale_time) TMAX = *plot_layout.full_scale_time;
  con.enter_plot_surface(1, plot_page, plot_page);
  con.set_colours(axes_colour, plot_background);
  con.clear_screen();
  con.draw_line(0, upper_top_y, 0, upper_base_line_y);
  con.draw_line(0, lower_top_y, 0, lower_bottom_y);
  con.draw_line(0, upper_base_line_y, base_line_length, upper_base_line_y);
  con.draw_line(0, plot_layout.lower_base_line_y, base_line_length, plot_layout.lower_base_line_y);
  plot_scales();
  con.set_colours(data_colour, plot_background);
  for (int I = 0; I <= last_loop_value(Q - 1.0f); ++I) {
    plot_point(I);
    con.draw_line(point_x, upper_y, point_x, upper_y);
    con.draw_line(point_x, lower_y, point_x, lower_y);
  }
  for (const Caption& caption : {plot_layout.upper_caption, plot_layout.lower_caption}) {
    con.locate(caption.row, caption.column);
    con.print_text(caption.text);
  }
  con.locate(24, 1);
  con.pause();
  con.leave_plot_surface();
}

void DftCore::draw_ticks() {
  for (int y : {upper_top_y, 80, lower_top_y, 235}) con.draw_line(0, y, 5, y);
}

void DftCore::print_scale_text(const ScaleText& scale) {
  con.locate(scale.row, 2);
  if (scale.number == ScaleNumber::none) {
    con.print_text(scale.text);
    return;
  }
  if (!scale.text.empty()) con.print_text(scale.text, console::After::stay);
  switch (scale.number) {
    case ScaleNumber::FMAX: con.print_number(FMAX); break;
    case ScaleNumber::half_FMAX: con.print_number(FMAX / 2.0f); break;
    case ScaleNumber::TMAX: con.print_number(TMAX); break;
    case ScaleNumber::half_TMAX: con.print_number(TMAX / 2.0f); break;
    case ScaleNumber::none: break;
  }
}

void DftCore::plot_scales() {
  SYF = plot_layout.fixed_SYF ? *plot_layout.fixed_SYF : 150.0f / FMAX;
  SYT = plot_layout.fixed_SYT ? *plot_layout.fixed_SYT : 150.0f / TMAX;
  draw_ticks();
  for (const ScaleText& scale : plot_layout.scale_texts) print_scale_text(scale);
}

void DftCore::plot_point(int I) {
  const float c = C(I, frequency_column);
  const float s = S(I, frequency_column);
  // In polar form the conversion before the table has left the magnitude in C.
  const float magnitude = FORM == "P" ? c : std::sqrt(c * c + s * s);
  upper_y = static_cast<float>(upper_base_line_y) - SYF * magnitude;
  point_x = static_cast<float>(I) * 600.0f / Q;
  const float lower_value = plot_layout.lower_panel == LowerPanel::phase ? s : C(I, time_column);
  lower_y = static_cast<float>(plot_layout.lower_base_line_y) - SYT * lower_value;
}

}  // namespace dft
