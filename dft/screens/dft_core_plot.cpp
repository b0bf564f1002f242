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

// Both panels are 150 pixels high, 155 - 5 above and 310 - 160 below. The 150 in plot_scales and
// the tick heights in draw_ticks rest on these numbers, so they have to change together.
constexpr int upper_base_line_y = 155;
constexpr int upper_top_y = 5;
constexpr int lower_top_y = 160;
constexpr int lower_bottom_y = 310;
constexpr int base_line_length = 600;

}  // namespace

// The order matters. FMAX and TMAX are settled first because plot_scales derives SYF and SYT from
// them, and plot_point needs those for each dot. The frame comes before the dots, so a dot on an
// axis or base line shows in the data colour.
void DftCore::plot_panels() {
  // An unset layout value leaves the scale at the number PlotScales starts with, 16 or 64.
  if (plot_layout_.full_scale_frequency) scales_.FMAX = *plot_layout_.full_scale_frequency;
  if (plot_layout_.full_scale_time) scales_.TMAX = *plot_layout_.full_scale_time;
  con.enter_plot_surface(1, plot_page, plot_page);
  con.set_colours(axes_colour, plot_background);
  con.clear_screen();
  con.draw_line(0, upper_top_y, 0, upper_base_line_y);
  con.draw_line(0, lower_top_y, 0, lower_bottom_y);
  con.draw_line(0, upper_base_line_y, base_line_length, upper_base_line_y);
  con.draw_line(0, plot_layout_.lower_base_line_y, base_line_length, plot_layout_.lower_base_line_y);
  plot_scales();
  con.set_colours(data_colour, plot_background);
  for (int I = 0; I <= last_loop_value(Q_ - 1.0f); ++I) {
    const PlotPoint point = plot_point(I);
    // A line from a point to itself lights one pixel.
    con.draw_line(point.x, point.upper_y, point.x, point.upper_y);
    con.draw_line(point.x, point.lower_y, point.x, point.lower_y);
  }
  for (const Caption& caption : {plot_layout_.upper_caption, plot_layout_.lower_caption}) {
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
  // After::stay keeps the line open, so the number follows the text.
  if (!scale.text.empty()) con.print_text(scale.text, console::After::stay);
  switch (scale.number) {
    case ScaleNumber::FMAX: con.print_number(scales_.FMAX); break;
    case ScaleNumber::half_FMAX: con.print_number(scales_.FMAX / 2.0f); break;
    case ScaleNumber::TMAX: con.print_number(scales_.TMAX); break;
    case ScaleNumber::half_TMAX: con.print_number(scales_.TMAX / 2.0f); break;
    case ScaleNumber::none: break;
  }
}

void DftCore::plot_scales() {
  // A fixed factor changes only the pixels per unit; the printed numbers still come from FMAX and
  // TMAX.
  scales_.SYF = plot_layout_.fixed_SYF ? *plot_layout_.fixed_SYF : 150.0f / scales_.FMAX;
  scales_.SYT = plot_layout_.fixed_SYT ? *plot_layout_.fixed_SYT : 150.0f / scales_.TMAX;
  draw_ticks();
  for (const ScaleText& scale : plot_layout_.scale_texts) print_scale_text(scale);
}

PlotPoint DftCore::plot_point(int I) const {
  const float c = C_(I, frequency_column);
  const float s = S_(I, frequency_column);
  // In polar form the conversion before the table has left the magnitude in C.
  const float magnitude = FORM_ == "P" ? c : std::sqrt(c * c + s * s);
  const float upper_y = static_cast<float>(upper_base_line_y) - scales_.SYF * magnitude;
  // The width of 600 is shared among Q points: with Q 32, index 3 lies at 3 * 600 / 32 = 56.25.
  // Coordinates stay fractional here, and values beyond full scale are not clamped.
  const float x = static_cast<float>(I) * 600.0f / Q_;
  const float lower_value = plot_layout_.lower_panel == LowerPanel::phase ? s : C_(I, time_column);
  const float lower_y = static_cast<float>(plot_layout_.lower_base_line_y) - scales_.SYT * lower_value;
  return {x, upper_y, lower_y};
}

}  // namespace dft
