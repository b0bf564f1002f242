// What a picture of the plot surface costs the terminal device: the time to
// make and encode one full frame of a real plot (the phase plot of
// thrm-shift after a shift of 3) at 80x25 cells of 10x20 pixels, and the
// bytes sent, for kitty graphics and for sixel; and the same for the
// update after a key is echoed at the plot's prompt, which is one more
// frame of which only a cell changed.

#include <benchmark/benchmark.h>

#include <memory>

#include "kitty_encoder.hpp"
#include "screen_image.hpp"
#include "sixel_encoder.hpp"
#include "terminal_picture.hpp"
#include "script_device.hpp"
#include "program_main.hpp"
#include "thrm_shift.hpp"

namespace {

constexpr console::CellSize cell{10, 20};

struct PhasePlot {
  console::TextScreen text;
  std::shared_ptr<const console::PlotSurface> plot;
  console::PlotSurface echoed;  // the same with a key typed after the prompt

  console::ScreenState picture(const console::PlotSurface& surface) const {
    console::ScreenState shown;
    shown.text = &text;
    shown.plot = &surface;
    return shown;
  }
};

const PhasePlot& phase_plot() {
  static const PhasePlot made = [] {
    console::ScriptDevice device("1\n\n\n\n3\n\n\n\nN2");
    console::run_on_device(device, thrm_shift::run);
    const console::Snapshot& snapshot = device.snapshots().at(8);
    PhasePlot plot{snapshot.text, snapshot.plot, *snapshot.plot};
    plot.echoed.set_colours(15, 1);
    plot.echoed.put_char(24, 17, 'x');
    return plot;
  }();
  return made;
}

template <typename Encode>
void full_frame(benchmark::State& state, Encode encode) {
  const PhasePlot& plot = phase_plot();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const console::IndexedImage image = console::render_screen_image(plot.picture(*plot.plot));
    const console::IndexedImage scaled = console::scale_to_cells(image, cell, 1, 25, 80);
    const std::string sent = encode(scaled);
    bytes = sent.size();
    benchmark::DoNotOptimize(sent.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void KittyFullFrame(benchmark::State& state) {
  full_frame(state, [](const console::IndexedImage& scaled) { return console::kitty_picture(scaled, 80, 25); });
}
BENCHMARK(KittyFullFrame)->Unit(benchmark::kMillisecond);

void SixelFullFrame(benchmark::State& state) {
  full_frame(state, [](const console::IndexedImage& scaled) { return console::sixel_picture(scaled); });
}
BENCHMARK(SixelFullFrame)->Unit(benchmark::kMillisecond);

// The device's own path: render, compare with the picture shown, encode.
void echo_update(benchmark::State& state, console::GraphicsMode mode) {
  const PhasePlot& plot = phase_plot();
  console::TerminalPicture pictures(mode, cell);
  const console::CellArea area;
  pictures.update(plot.picture(*plot.plot), area);
  bool typed = false;
  std::size_t bytes = 0;
  for (auto _ : state) {
    typed = !typed;  // the key echoed, then rubbed out, and so on
    const std::string sent = pictures.update(plot.picture(typed ? plot.echoed : *plot.plot), area);
    bytes = sent.size();
    benchmark::DoNotOptimize(sent.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void KittyEchoUpdate(benchmark::State& state) { echo_update(state, console::GraphicsMode::kitty); }
BENCHMARK(KittyEchoUpdate)->Unit(benchmark::kMillisecond);

void SixelEchoUpdate(benchmark::State& state) { echo_update(state, console::GraphicsMode::sixel); }
BENCHMARK(SixelEchoUpdate)->Unit(benchmark::kMillisecond);

// A showing of a page that did not change costs the comparison only.
void UnchangedPage(benchmark::State& state) {
  const PhasePlot& plot = phase_plot();
  console::TerminalPicture pictures(console::GraphicsMode::kitty, cell);
  pictures.update(plot.picture(*plot.plot), console::CellArea{});
  for (auto _ : state) benchmark::DoNotOptimize(pictures.update(plot.picture(*plot.plot), console::CellArea{}));
}
BENCHMARK(UnchangedPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
