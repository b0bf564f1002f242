#pragma once
// The DFT core shared by the theorem programs and the time trials: the
// program-wide state (Q, the angle step, the tables C, S, C2, S2 and the
// transform settings), the engine's two wrappers, the spectrum tables and
// the two-panel spectrum plot. The arithmetic itself is in dft_maths.
//
// A program varies the core by data wherever the variation is data: a
// number, a caption, a text beside a tick or a choice of quantity. It sets
// the layouts below in its constructor:
//
//   class ThrmShift final : public dft::DftCore {
//    public:
//     explicit ThrmShift(console::Console& con) : DftCore(con) {
//       table_layout.polar_time_table = true;
//       plot_layout.lower_base_line_y = 235;  // phases around the middle line
//       plot_layout.lower_panel = dft::LowerPanel::phase;
//     }
//   };
//
// One routine stays virtual, because a program prints it genuinely
// differently: print_spectrum_table, whose rows thrm-add prints in a format
// of its own (indices in free format, values in "##.#####"). Nothing else is
// overridden.

#include <array>
#include <optional>
#include <string_view>

#include "console.hpp"
#include "direct_transform.hpp"
#include "table.hpp"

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

class DftCore {
 public:
  // Start-up: Q, PI, two pi and K1, and the four tables with rows 0 to Q,
  // all 0, and FORM empty. The text screen is the caller's to clear.
  explicit DftCore(console::Console& con, int start_Q = 32);
  virtual ~DftCore() = default;
  DftCore(const DftCore&) = delete;
  DftCore& operator=(const DftCore&) = delete;

  // Assigns a new Q (never above the rows the tables were made with) and
  // the angle step that goes with it.
  void set_Q(float new_Q);

  // Rows 0 to last_row of one column of C and S set to 0.
  void clear_column(int column, int last_row);
  // Rows 0 to Q-1 of the time column, where a new test function goes.
  void clear_time_column();
  // Rows 0 to Q-1 of columns 1 and 2 of C2 and S2, as an illustration starts.
  void clear_second_tables();

  // --- The engine ---------------------------------------------------------
  // The kernel (direct_transform) with the settings SRC, DST, DIV and SGN.
  void transform();
  // SRC, DST, DIV and SGN for the time column to the frequency column.
  void set_forward_settings();
  // Time column to frequency column: clear, header, transform, the polar
  // form when FORM asks for it, table, pause.
  void forward_transform();
  // Frequency column back to the time column, with the reconstruction heading.
  void inverse_transform();
  // Column `column` in the form FORM asks for: when FORM is "P" the
  // frequency column (and the time column, where the table layout says so)
  // converted in place to magnitude and phase; otherwise left as it is.
  void convert_to_form(int column);

  // --- The spectrum tables ------------------------------------------------
  void print_table_header();
  // The Q/2 rows of one column, two indices to a row, as it stands.
  virtual void print_spectrum_table(int column);
  void print_reconstruction_header();
  void print_time_header();
  // The time column's table, as the theorem programs show a test function:
  // the time heading, the rows of column 1 in FORM's form, an empty line
  // and the pause.
  void print_time_table();

  // --- The spectrum plot --------------------------------------------------
  // Both panels on plot page 1, the C/R pause, then back to the text screen.
  void plot_panels();
  // SYF and SYT, the four ticks and the four scale texts.
  void plot_scales();
  // point_x, upper_y and lower_y of index I. When FORM is "P" the
  // frequency column already holds the magnitude; otherwise it is worked
  // out from the cosine and sine parts.
  void plot_point(int I);

  // --- The program-wide state ---------------------------------------------
  console::Console& con;
  float Q;
  float PI = 3.14159274f;
  float two_pi = 2.0f * PI;
  float K1;
  Table C, S, C2, S2;
  float SRC = 0.0f;
  float DST = 0.0f;
  float DIV = 0.0f;
  float SGN = 0.0f;
  // "P" selects magnitude and phase; the programs assign it only literals.
  std::string_view FORM;
  float FMAX = 16.0f;
  float TMAX = 64.0f;
  float SYF = 0.0f;
  float SYT = 0.0f;
  float point_x = 0.0f;
  float upper_y = 0.0f;
  float lower_y = 0.0f;

  TableLayout table_layout;
  PlotLayout plot_layout;

 private:
  void set_settings(const TransformSettings& settings);
  // The four ticks of the geometry: FMAX, FMAX/2, TMAX, TMAX/2, top to bottom.
  void draw_ticks();
  void print_scale_text(const ScaleText& scale);
};

}  // namespace dft
