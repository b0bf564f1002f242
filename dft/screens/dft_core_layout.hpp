#pragma once
// What a program built on the DFT core may change in its tables and its
// plot by data: a number, a caption, a text beside a tick or a choice of
// quantity. A program hands its layout to the core once, as it starts:
//
//   dft::CoreLayout layout;
//   layout.table.polar_time_table = true;
//   layout.plot.lower_base_line_y = 235;  // phases around the middle line
//   layout.plot.lower_panel = dft::LowerPanel::phase;
//   ... DftCore(con, layout)

#include <array>
#include <optional>
#include <string_view>

namespace dft {

struct Caption {
  int row;
  int column;
  std::string_view text;
};

// What the spectrum tables print that a program may change by data.
struct TableLayout {
  // The core's polar heading has the first row right under it; the other
  // programs leave an empty line, as after the cosine/sine heading.
  bool blank_line_after_polar_heading = false;
  std::string_view time_heading = " T                              T";
  // When FORM is "P", tables of the time column are shown in polar form
  // too, converted in place like the spectrum (thrm-shift: an impulse of
  // positive height keeps its values, magnitude = value and phase 0).
  bool polar_time_table = false;
};

// The number a scale text ends with, if any, worked out as the plot starts.
enum class ScaleNumber { none, FMAX, half_FMAX, TMAX, half_TMAX };

// A text at column 2 of a row beside the ticks: the text, then the number
// in free format after it on the same line; each ends its line.
struct ScaleText {
  int row;
  std::string_view text;
  ScaleNumber number = ScaleNumber::none;
};

// What the lower panel shows of each index.
enum class LowerPanel {
  time_value,  // C of the time column
  phase,       // S of the frequency column, in degrees (the polar spectrum)
};

// What the spectrum plot draws that a program may change by data.
struct PlotLayout {
  // Assigned to FMAX and TMAX as the plot starts; a program whose scales are
  // fixed numbers leaves them unset.
  std::optional<float> full_scale_frequency = 16.0f;
  std::optional<float> full_scale_time = 64.0f;
  // Pixels per unit fixed by the program, in place of 150 / FMAX and
  // 150 / TMAX.
  std::optional<float> fixed_SYF;
  std::optional<float> fixed_SYT;
  // Value 0 of the lower panel lies on the lower base line.
  int lower_base_line_y = 310;
  LowerPanel lower_panel = LowerPanel::time_value;
  // Beside the four ticks, top to bottom.
  std::array<ScaleText, 4> scale_texts{{{1, "", ScaleNumber::FMAX},
                                        {6, "", ScaleNumber::half_FMAX},
                                        {12, "", ScaleNumber::TMAX},
                                        {17, "", ScaleNumber::half_TMAX}}};
  Caption upper_caption{2, 10, "FREQUENCY DOMAIN (MAG)"};
  Caption lower_caption{14, 12, "TIME DOMAIN"};
};

struct CoreLayout {
  TableLayout table;
  PlotLayout plot;
};

}  // namespace dft
