#pragma once
// The DFT core shared by the theorem programs and the time trials: the
// program-wide state (Q, the angle step, the tables C, S, C2, S2 and the
// transform settings), the direct-summation engine, the spectrum tables and
// the two-panel spectrum plot.
//
// A program that varies a routine derives from DftCore. Where the variation
// is only a number or a caption it sets the layouts below ("this program puts
// its lower base line at y = 235"); where a routine computes or prints
// differently it overrides that routine:
//
//   class ThrmShift final : public dft::DftCore {
//    public:
//     explicit ThrmShift(console::Console& con) : DftCore(con) {
//       table_layout.blank_line_after_polar_heading = true;
//       plot_layout.lower_base_line_y = 235;  // phases around the middle line
//     }
//     void plot_point(int I) override;  // the phase instead of the time value
//   };

#include <optional>
#include <string>
#include <string_view>

#include "console.hpp"
#include "table.hpp"

namespace dft {

// The columns of C and S.
inline constexpr int time_column = 1;
inline constexpr int frequency_column = 2;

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
};

// What the spectrum plot draws that a program may change by data.
struct PlotLayout {
  // Assigned to FMAX and TMAX as the plot starts; a program whose scales are
  // fixed numbers leaves them unset.
  std::optional<float> full_scale_frequency = 16.0f;
  std::optional<float> full_scale_time = 64.0f;
  // Time value 0 lies on the lower base line.
  int lower_base_line_y = 310;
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
  // Adds the Q terms of every destination value of rows 0 to Q-1 to what the
  // cell holds and divides by DIV; cosines and sines are evaluated afresh
  // for every term.
  void transform();
  // SRC, DST, DIV and SGN for the time column to the frequency column.
  void set_forward_settings();
  // Time column to frequency column: clear, header, transform, table, pause.
  void forward_transform();
  // Frequency column back to the time column, with the reconstruction heading.
  void inverse_transform();

  // --- The spectrum tables ------------------------------------------------
  void print_table_header();
  // Converts column DST to magnitude and phase when FORM is "P" and DST is
  // the frequency column, then prints its rows.
  virtual void print_spectrum_table();
  void print_reconstruction_header();
  void print_time_header();
  // The time column's table, as the theorem programs show a test function:
  // the time heading, the rows of column 1, an empty line and the pause.
  void print_time_table();
  // Rows 0 to Q-1 of column DST, in place: C the magnitude, S the phase in
  // degrees from -180 to +180.
  void to_magnitude_phase();
  // The Q/2 rows of column DST, two indices to a row.
  void print_table_rows();

  // --- The spectrum plot --------------------------------------------------
  // Both panels on plot page 1, the C/R pause, then back to the text screen.
  void plot_panels();
  // SYF and SYT, the four ticks and the four scale numbers.
  virtual void plot_scales();
  // point_x, upper_y and lower_y of index I.
  virtual void plot_point(int I);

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

 protected:
  // The four ticks of the geometry: FMAX, FMAX/2, TMAX, TMAX/2, top to bottom.
  void draw_ticks();
  // One scale text at row, column 2, ending its line.
  void print_scale(int row, std::string_view text);
  void print_scale(int row, float value);
  // The two numbers of the lower panel: TMAX at its top, TMAX/2 level with
  // its middle tick.
  virtual void print_time_scale();
  // The magnitude the upper panel shows for index I, worked out from the
  // cosine and sine parts of the frequency column.
  virtual float plotted_magnitude(int I) const;
};

// The last whole number a loop "for K = 0 to upper" reaches, -1 when it does not run.
int last_loop_value(float upper);

}  // namespace dft
