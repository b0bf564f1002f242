#pragma once
// The DFT core shared by the theorem programs and the time trials: the
// program-wide state (Q, the angle step, the tables C, S, C2, S2, the
// transform settings, FORM and the plot's scales), the engine's two
// wrappers, the spectrum tables and the two-panel spectrum plot. The
// arithmetic itself is in dft_maths.
//
// The state is the core's own: Q changes only with its angle step, the
// settings only as a wrapper sets them, the scales only as a plot draws
// them. A program reads them, writes the cells of the tables, and chooses
// FORM.
//
// A program varies the core by data wherever the variation is data (its
// CoreLayout, given as it starts). One routine stays virtual, because a
// program prints it genuinely differently: print_spectrum_table, whose rows
// thrm-add prints in a format of its own (indices in free format, values in
// "##.#####"). Nothing else is overridden.

#include <string>
#include <string_view>

#include "console.hpp"
#include "dft_core_layout.hpp"
#include "direct_transform.hpp"
#include "table.hpp"

namespace dft {

// FMAX and TMAX, the values at the top of the two panels, and SYF and SYT,
// their pixels per unit, as the last plot drew them.
struct PlotScales {
  float FMAX = 16.0f;
  float TMAX = 64.0f;
  float SYF = 0.0f;
  float SYT = 0.0f;
};

// Where plot_point puts one index: its x and the y of its dot in each panel.
struct PlotPoint {
  float x;
  float upper_y;
  float lower_y;
};

class DftCore {
 public:
  static constexpr float PI = 3.14159274f;
  static constexpr float two_pi = 2.0f * PI;

  // Start-up: Q and K1, and the four tables with rows 0 to Q, all 0, and
  // FORM empty. The text screen is the caller's to clear.
  explicit DftCore(console::Console& con, const CoreLayout& layout = {}, int start_Q = 32);
  virtual ~DftCore() = default;
  DftCore(const DftCore&) = delete;
  DftCore& operator=(const DftCore&) = delete;

  // --- Q and the angle step ------------------------------------------------
  float Q() const { return Q_; }
  float K1() const { return K1_; }
  // Assigns a new Q (never above the rows the tables were made with) and
  // the angle step that goes with it.
  void set_Q(float new_Q);

  // --- The tables ----------------------------------------------------------
  // Cells of C, S, C2 and S2; an index outside the tables stops the program.
  float& C(int row, int column) { return C_(row, column); }
  float C(int row, int column) const { return C_(row, column); }
  float& S(int row, int column) { return S_(row, column); }
  float S(int row, int column) const { return S_(row, column); }
  float& C2(int row, int column) { return C2_(row, column); }
  float C2(int row, int column) const { return C2_(row, column); }
  float& S2(int row, int column) { return S2_(row, column); }
  float S2(int row, int column) const { return S2_(row, column); }
  // The rows each of the four tables was made with: the starting Q and one.
  int table_rows() const { return C_.rows(); }

  // Rows 0 to last_row of one column of C and S set to 0.
  void clear_column(int column, int last_row);
  // Rows 0 to Q-1 of the time column, where a new test function goes.
  void clear_time_column();
  // Rows 0 to Q-1 of columns 1 and 2 of C2 and S2, as an illustration starts.
  void clear_second_tables();

  // --- FORM ----------------------------------------------------------------
  // "P" selects magnitude and phase; any other text cosine and sine.
  std::string_view FORM() const { return FORM_; }
  void set_FORM(std::string_view form);

  // --- The engine ----------------------------------------------------------
  // SRC, DST, DIV and SGN as the last wrapper (or set_forward_settings) set them.
  const TransformSettings& settings() const { return settings_; }
  // The kernel (direct_transform) with the settings.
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

  // --- The spectrum tables -------------------------------------------------
  void print_table_header();
  // The Q/2 rows of one column, two indices to a row, as it stands.
  virtual void print_spectrum_table(int column);
  void print_reconstruction_header();
  void print_time_header();
  // The time column's table, as the theorem programs show a test function:
  // the time heading, the rows of column 1 in FORM's form, an empty line
  // and the pause.
  void print_time_table();

  // --- The spectrum plot ---------------------------------------------------
  // Both panels on plot page 1, the C/R pause, then back to the text screen.
  void plot_panels();
  // SYF and SYT, the four ticks and the four scale texts.
  void plot_scales();
  // Where index I is drawn, on the scales of the plot under way. When FORM
  // is "P" the frequency column already holds the magnitude; otherwise it
  // is worked out from the cosine and sine parts.
  PlotPoint plot_point(int I) const;
  const PlotScales& scales() const { return scales_; }

 protected:
  console::Console& con;

  // The rows of one column of C or S, contiguous, for a kernel of the
  // program's own that has checked its bounds against table_rows().
  float* C_column(int column) { return C_.column_data(column); }
  float* S_column(int column) { return S_.column_data(column); }

 private:
  void set_settings(const TransformSettings& settings);
  // The four ticks of the geometry: FMAX, FMAX/2, TMAX, TMAX/2, top to bottom.
  void draw_ticks();
  void print_scale_text(const ScaleText& scale);

  const TableLayout table_layout_;
  const PlotLayout plot_layout_;
  float Q_;
  float K1_;
  Table C_, S_, C2_, S2_;
  TransformSettings settings_{0, 0, 0.0f, 0.0f};
  std::string FORM_;
  PlotScales scales_;
};

}  // namespace dft
