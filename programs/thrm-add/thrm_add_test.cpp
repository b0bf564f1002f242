#include "thrm_add.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "script_run.hpp"
#include "table_rows.hpp"
#include "theorem_screens.hpp"

namespace thrm_add {
namespace {

using console::Snapshot;
using console::testing::run_script;
using console::testing::trimmed_rows;

constexpr int points = 32;

// The explanatory text as it must read, trailing blanks included: two
// blocks of ten lines.
constexpr std::array<std::string_view, 20> stated_intro{
    "                TEST 1",
    " ",
    "In this illustration we generate a rising exponential function from",
    "the equation Y1 = 1-EXP(-x/T1) and find its transform.  Next",
    "we generate a time displaced falling exponential function from the",
    "equation Y2 = A1*EXP(-x/T1), and sum its transform with the",
    "transform of Y1.  We then take the inverse transform of this",
    "summation which yields the time domain equivalent of the sum",
    "of the two time domain functions.",
    " ",
    "                TEST 2",
    " ",
    "In the following illustration we sum together the two time",
    "domain functions (i.e. the rising and the falling exponentials)",
    "and take the forward transform of this function.  The",
    "resulting frequency spectrum is, of course, the same",
    "as the spectrum obtained by summing the transform",
    "of the rising exponential with the transform of the",
    "falling exponential.",
    " ",
};
constexpr std::size_t block_lines = 10;

constexpr std::string_view time_heading = " T      f(REAL)     f(IMAG)     T       f(REAL)     f(IMAG)";
constexpr std::string_view spectrum_heading = "FREQ    F(COS)      F(SIN)      FREQ     F(COS)    F(SIN)";
constexpr std::string_view menu_entry = " 1 = ADDITION THEOREM";

// The waits of one run of the illustration, in order, after the menu.
enum Wait {
  menu,
  intro_1,
  rising_table,
  rising_spectrum,
  rising_plot,
  falling_table,
  falling_spectrum,
  falling_plot,
  summed_spectrum,
  reconstruction,
  reconstruction_plot,
  intro_2,
  sum_table,
  sum_spectrum,
  sum_plot,
  menu_again,
  ended,
};

// Entry 1 with Enter at each of its 14 pauses, then exit.
std::string entry_one_then(std::string_view then) { return std::string(1, '1').append(14, '\n').append(then); }
const std::string whole_run = entry_one_then("2");

const std::vector<Snapshot>& whole_run_snapshots() {
  static const std::vector<Snapshot> snapshots = run_script(thrm_add::run, whole_run).snapshots;
  return snapshots;
}

const Snapshot& at(Wait wait) { return whole_run_snapshots().at(static_cast<std::size_t>(wait)); }

// The two edges, in double precision from their formulas.
double rising(int i) { return i < points / 2 ? 1.0 - std::exp(-i / 5.0) : 0.0; }
double falling(int i) {
  return i < points / 2 ? 0.0 : std::exp(-(i - points / 2) / 5.0) * (1.0 - std::exp(-points / 10.0));
}
double sum_of_edges(int i) { return rising(i) + falling(i); }

using Series = std::array<std::complex<double>, points>;

Series time_function(double (*f)(int)) {
  Series series{};
  for (int i = 0; i < points; ++i) series[static_cast<std::size_t>(i)] = f(i);
  return series;
}

// The forward transform: (1/Q) sum f(I) (cos + i sin) of K * I * 2pi / Q.
Series spectrum_of(double (*f)(int)) {
  Series spectrum{};
  for (int k = 0; k < points; ++k) {
    for (int i = 0; i < points; ++i)
      spectrum[static_cast<std::size_t>(k)] += f(i) * std::polar(1.0, 2 * M_PI * k * i / points);
    spectrum[static_cast<std::size_t>(k)] /= points;
  }
  return spectrum;
}

// The two-half table whose first row stands on screen row `first_row`: its
// indices in free format, so read by the blanks between the fields. First
// the real part (F(COS) or f(REAL)), second the imaginary part.
using Table = dft::testing::TableValues;

Table read_table(const Snapshot& screen, int first_row) {
  Table table;
  EXPECT_TRUE(dft::testing::read_table([&](int r) { return screen.row(r); }, first_row, points, table,
                                        dft::testing::read_row_by_blanks));
  return table;
}

// Every entry of the table equals the expected one to the printed five decimals.
void expect_table(const Table& table, const Series& expected) {
  for (int i = 0; i < points; ++i) {
    const auto at = static_cast<std::size_t>(i);
    EXPECT_NEAR(table.first[at], expected[at].real(), 0.6e-5) << "row " << i;
    EXPECT_NEAR(table.second[at], expected[at].imag(), 0.6e-5) << "row " << i;
  }
}

void expect_rows(const Snapshot& screen, const std::vector<std::pair<int, std::string_view>>& rows) {
  const auto trimmed = trimmed_rows(screen);
  for (const auto& [row, text] : rows) EXPECT_EQ(trimmed[static_cast<std::size_t>(row - 1)], text) << "row " << row;
}

TEST(ThrmAdd, MenuOffersTheAdditionTheoremAndItsExit) {
  const auto run = run_script(thrm_add::run, "x02");
  ASSERT_EQ(run.snapshots.size(), 4u);
  for (std::size_t shown = 0; shown < 3; ++shown) dft::testing::expect_menu(run.snapshots[shown], menu_entry);
  EXPECT_EQ(run.result.status, 0);
}

// One block of the explanatory text, from its first stored line.
void expect_intro_block(const Snapshot& screen, std::size_t first_line) {
  dft::testing::expect_intro(screen, std::span(stated_intro).subspan(first_line, block_lines), block_lines);
}

TEST(ThrmAdd, OneRunShowsEachTenLineBlockWhiteOnBlueAndReturnsToTheMenu) {
  ASSERT_EQ(whole_run_snapshots().size(), static_cast<std::size_t>(ended) + 1);
  for (const auto& [wait, first_line] : {std::pair{intro_1, std::size_t{0}}, std::pair{intro_2, std::size_t{10}}}) {
    const Snapshot& screen = at(wait);
    expect_intro_block(screen, first_line);
    EXPECT_EQ(screen.plot->foreground(), 15);
  }
  EXPECT_EQ(trimmed_rows(at(intro_1))[0], "                TEST 1");
  EXPECT_EQ(trimmed_rows(at(intro_2))[0], "                TEST 2");
  dft::testing::expect_menu(at(menu_again), menu_entry);
  EXPECT_EQ(at(ended).reason, console::ShowReason::ended);
}

TEST(ThrmAdd, RisingEdgeTableRowsToTheCharacter) {
  const Snapshot& screen = at(rising_table);
  expect_rows(screen, {{1, ""}, {2, "             EXPONENTIAL RISING EDGE"}, {3, ""}, {4, time_heading}, {5, ""},
                       {22, ""}, {23, "C/R TO CONTINUE?"}});
  EXPECT_EQ(screen.row(6), std::string(" 0      0.00000     0.00000     16      0.00000     0.00000    ") +
                               std::string(80 - 63, ' '));
  EXPECT_EQ(screen.row(7), std::string(" 1      0.18127     0.00000     17      0.00000     0.00000    ") +
                               std::string(80 - 63, ' '));
  // Two-digit indices take one place more and push the rest of the row right.
  EXPECT_EQ(screen.row(16), std::string(" 10      0.86466     0.00000     26      0.00000     0.00000    ") +
                                std::string(80 - 64, ' '));
  const Table table = read_table(screen, 6);
  EXPECT_EQ(table.first_text[2], "0.32968");
  EXPECT_EQ(table.first_text[3], "0.45119");
  EXPECT_EQ(table.first_text[15], "0.95021");
  expect_table(table, time_function(rising));
}

TEST(ThrmAdd, RisingEdgeSpectrum) {
  const Snapshot& screen = at(rising_spectrum);
  expect_rows(screen, {{1, ""}, {2, ""}, {3, spectrum_heading}, {4, ""}, {21, ""}, {22, "C/R TO CONTINUE?"}});
  EXPECT_EQ(screen.row(5).substr(0, 35), " 0      0.33463     0.00000     16 ");
  const Table table = read_table(screen, 5);
  EXPECT_EQ(table.first_text[1], "-0.06836");
  EXPECT_EQ(table.second_text[1], "0.23652");
  expect_table(table, spectrum_of(rising));
}

TEST(ThrmAdd, FallingEdgeTableAndSpectrum) {
  const Snapshot& table_screen = at(falling_table);
  expect_rows(table_screen, {{2, "             EXPONENTIAL FALLING EDGE"}, {4, time_heading}, {23, "C/R TO CONTINUE?"}});
  const Table table = read_table(table_screen, 6);
  EXPECT_EQ(table.first_text[16], "0.95924");
  EXPECT_EQ(table.first_text[17], "0.78536");
  EXPECT_EQ(table.first_text[18], "0.64300");
  EXPECT_EQ(table.first_text[19], "0.52644");
  expect_table(table, time_function(falling));

  const Table spectrum = read_table(at(falling_spectrum), 5);
  EXPECT_EQ(spectrum.first_text[0], "0.15863");
  expect_table(spectrum, spectrum_of(falling));
}

TEST(ThrmAdd, SummedSpectrumScreen) {
  const Snapshot& screen = at(summed_spectrum);
  expect_rows(screen, {{1, "     SUM XFORMS OF RISING AND FALLING EXPONENTIAL FUNCTIONS"},
                       {2, ""},
                       {3, ""},
                       {4, ""},
                       {5, spectrum_heading},
                       {6, ""},
                       {23, ""},
                       {24, "C/R TO CONTINUE?"}});
  const Table table = read_table(screen, 7);
  EXPECT_EQ(table.first_text[0], "0.49326");
  EXPECT_EQ(table.first_text[1], "-0.16391");
  EXPECT_EQ(table.second_text[1], "0.15905");
  expect_table(table, spectrum_of(sum_of_edges));
}

TEST(ThrmAdd, ReconstructionRepeatsBothEdgesWithImaginaryResidues) {
  const Snapshot& screen = at(reconstruction);
  expect_rows(screen, {{1, ""}, {2, "                       RECONSTRUCTION"}, {3, ""}, {4, time_heading}, {5, ""},
                       {22, ""}, {23, "C/R TO CONTINUE?"}});
  const Table rebuilt = read_table(screen, 6);
  const Table rising_rows = read_table(at(rising_table), 6);
  const Table falling_rows = read_table(at(falling_table), 6);
  for (std::size_t i = 0; i < points; ++i) {
    // The angles of the sums reach 190 radians, where a single-precision
    // angle is off by up to 8e-6: a rebuilt value may differ from its edge
    // by one unit of the last printed decimal.
    const double edge = i < points / 2 ? rising_rows.first[i] : falling_rows.first[i];
    EXPECT_NEAR(rebuilt.first[i], edge, 1.01e-5) << i;
    EXPECT_TRUE(rebuilt.second_text[i] == "0.00000" || rebuilt.second_text[i] == "-0.00000") << rebuilt.second_text[i];
  }
}

TEST(ThrmAdd, SecondTestSumsTheEdgesAndFindsTheSummedSpectrum) {
  const Snapshot& table_screen = at(sum_table);
  expect_rows(table_screen, {{1, ""},
                             {2, "          EXPONENTIAL RISING EDGE + EXPONENTIAL FALLING EDGE"},
                             {3, ""},
                             {4, time_heading},
                             {5, ""},
                             {23, "C/R TO CONTINUE?"}});
  expect_table(read_table(table_screen, 6), time_function(sum_of_edges));

  const Table summed = read_table(at(summed_spectrum), 7);
  const Table direct = read_table(at(sum_spectrum), 5);
  for (std::size_t k = 0; k < points; ++k) {
    EXPECT_NEAR(direct.first[k], summed.first[k], 1.01e-5) << k;
    EXPECT_NEAR(direct.second[k], summed.second[k], 1.01e-5) << k;
  }
}

// A script device that also lets the test look at the program's tables at
// each wait, numbered from 0 as the snapshots are.
class WatchingDevice final : public console::Device {
 public:
  WatchingDevice(std::string_view keys, std::function<void(int)> at_wait)
      : keys_(keys), at_wait_(std::move(at_wait)) {}
  std::string wait_key() override { return keys_.wait_key(); }
  std::optional<std::string> poll_key() override { return keys_.poll_key(); }
  void show(const console::ScreenState& picture, console::ShowReason reason) override {
    keys_.show(picture, reason);
    if (console::is_wait(reason)) at_wait_(waits_++);
  }
  console::TimeOfDay time_of_day() override { return keys_.time_of_day(); }

 private:
  console::ScriptDevice keys_;
  std::function<void(int)> at_wait_;
  int waits_ = 0;
};

// The tables of the illustration at its pauses, numbered as the waits of a
// run that starts at the illustration itself (no menu before it).
struct Column {
  std::array<float, points> real{}, imag{};
};

TEST(ThrmAdd, SecondTestKeepsTheReconstructionResiduesAndMatchesTheSummedSpectrum) {
  const ThrmAdd* watched = nullptr;
  Column summed, reconstructed, test_2_time, test_2_spectrum;
  auto keep = [&](Column& column, int table_column) {
    for (int i = 0; i < points; ++i) {
      column.real[static_cast<std::size_t>(i)] = watched->C(i, table_column);
      column.imag[static_cast<std::size_t>(i)] = watched->S(i, table_column);
    }
  };
  WatchingDevice device(std::string(14, '\n'), [&](int wait) {
    // Wait numbers here are one less than in a run that starts at the menu.
    if (wait == summed_spectrum - 1) keep(summed, 2);
    if (wait == reconstruction - 1) keep(reconstructed, 1);
    if (wait == sum_table - 1) keep(test_2_time, 1);
    if (wait == sum_spectrum - 1) keep(test_2_spectrum, 2);
  });
  const auto result = console::run_on_device(device, [&](console::Console& con) {
    ThrmAdd program(con);
    watched = &program;
    program.addition_illustration();
  });
  EXPECT_EQ(result.status, 0) << result.message;

  int residues = 0;
  for (std::size_t i = 0; i < points; ++i) {
    // Test 2 assigns only the real part: the imaginary part is what the
    // reconstruction left, residues far below the printed decimals.
    EXPECT_EQ(test_2_time.imag[i], reconstructed.imag[i]) << i;
    EXPECT_LT(std::abs(reconstructed.imag[i]), 1e-5f) << i;
    if (reconstructed.imag[i] != 0.0f) ++residues;
    // The transform of the sum agrees with the sum of the transforms to a
    // few units of 1e-7.
    EXPECT_NEAR(test_2_spectrum.real[i], summed.real[i], 5e-7) << i;
    EXPECT_NEAR(test_2_spectrum.imag[i], summed.imag[i], 5e-7) << i;
  }
  EXPECT_GT(residues, 0);
}

// The printed characters of the plot page, trailing blanks removed.
std::vector<std::string> plot_rows(const console::PlotSurface& plot) {
  std::vector<std::string> rows;
  for (int r = 1; r <= console::screen_rows; ++r) {
    std::string row = plot.row_text(1, r);
    while (!row.empty() && row.back() == ' ') row.pop_back();
    rows.push_back(row);
  }
  return rows;
}

// The plot's scales, axes and captions, and one dot in each panel per index.
struct Dots {
  std::vector<float> upper_y, lower_y;
};

void expect_plot(const Snapshot& screen, const Dots& dots) {
  ASSERT_TRUE(screen.plot);
  const auto& plot = *screen.plot;
  ASSERT_EQ(plot.visual_page(), 1);
  const auto rows = plot_rows(plot);
  EXPECT_EQ(rows[0], "  .5");
  EXPECT_EQ(rows[5], "  .25");
  EXPECT_EQ(rows[11], "  1");
  EXPECT_EQ(rows[16], "  .5");
  EXPECT_EQ(rows[3], "              FREQUENCY DOMAIN");
  EXPECT_EQ(rows[17], "              TIME DOMAIN");
  EXPECT_EQ(rows[23], "C/R TO CONTINUE?");
  EXPECT_EQ(screen.cursor_row, 24);

  std::set<std::pair<int, int>> dot_pixels;
  for (int i = 0; i < points; ++i) {
    const int x = static_cast<int>(std::nearbyint(i * 600.0 / points));
    for (float y : {dots.upper_y[static_cast<std::size_t>(i)], dots.lower_y[static_cast<std::size_t>(i)]}) {
      const int row = static_cast<int>(std::nearbyint(y));
      EXPECT_EQ(plot.pixel(1, x, row), 15) << "index " << i << " at (" << x << ", " << y << ")";
      dot_pixels.insert({x, row});
    }
  }
  // Axes, base lines and ticks in light blue where no dot covers them.
  const std::vector<std::pair<int, int>> frame{{0, 5},   {0, 80},  {0, 154}, {0, 160}, {0, 235}, {0, 309},
                                               {300, 155}, {599, 155}, {600, 155}, {301, 310}, {600, 310},
                                               {5, 5},   {5, 80},  {5, 160}, {5, 235}, {6, 5}};
  for (const auto& [x, y] : frame) {
    if (dot_pixels.count({x, y})) continue;
    EXPECT_EQ(plot.pixel(1, x, y), x == 6 ? 0 : 9) << "(" << x << ", " << y << ")";
  }
  // Nothing else is drawn in white.
  int white = 0;
  for (int y = 0; y < console::plot_height; ++y)
    for (int x = 0; x < console::plot_width; ++x) white += plot.pixel(1, x, y) == 15;
  EXPECT_EQ(white, static_cast<int>(dot_pixels.size()));
}

Dots dots_of(const Series& spectrum, double (*time)(int)) {
  Dots dots;
  for (int i = 0; i < points; ++i) {
    dots.upper_y.push_back(static_cast<float>(155 - 300 * std::abs(spectrum[static_cast<std::size_t>(i)])));
    dots.lower_y.push_back(static_cast<float>(310 - 150 * time(i)));
  }
  return dots;
}

TEST(ThrmAdd, PlotsShowMagnitudesOnHalfAUnitAndTimeOnOne) {
  // Magnitude 0.33463 stands 100 pixels above the base line, at y = 54.6.
  EXPECT_NEAR(dots_of(spectrum_of(rising), rising).upper_y[0], 54.6, 0.05);
  {
    SCOPED_TRACE("rising edge");
    expect_plot(at(rising_plot), dots_of(spectrum_of(rising), rising));
  }
  {
    SCOPED_TRACE("falling edge");
    expect_plot(at(falling_plot), dots_of(spectrum_of(falling), falling));
  }
  {
    SCOPED_TRACE("summed spectrum and reconstruction");
    expect_plot(at(reconstruction_plot), dots_of(spectrum_of(sum_of_edges), sum_of_edges));
  }
  {
    SCOPED_TRACE("sum of the edges");
    expect_plot(at(sum_plot), dots_of(spectrum_of(sum_of_edges), sum_of_edges));
  }
}

TEST(ThrmAdd, ChoosingTheIllustrationAgainShowsTheTextFromItsStart) {
  const auto run = run_script(thrm_add::run, entry_one_then("1\n"));
  expect_intro_block(run.snapshots.at(static_cast<std::size_t>(menu_again) + 1), 0);
  // The second run starts from cleared tables: the same rising edge.
  EXPECT_EQ(trimmed_rows(run.snapshots.at(static_cast<std::size_t>(menu_again) + 2)), trimmed_rows(at(rising_table)));
}

}  // namespace
}  // namespace thrm_add
