#pragma once
// The device of interactive use: ncursesw in the terminal the program was
// started from. Keys are decoded to key texts; the screen is drawn where the
// view places it in the window, with the status line under it when there is
// a row to spare, or the history in its place while that is browsed; when
// the program ends the terminal is given back with the last screen left on
// it. Its members are defined in four files: terminal_device.cpp (start,
// drawing, key waits, the end), and terminal_device_keys, _pictures and
// _history for those parts.

#include <array>
#include <memory>
#include <string_view>

#include "device.hpp"
#include "graphics_mode.hpp"
#include "history_browser.hpp"
#include "key_decoding.hpp"
#include "terminal_query.hpp"
#include "view.hpp"

struct screen;

namespace console {

class TerminalPicture;
struct CellArea;

class TerminalDevice final : public Device {
 public:
  // Without a forced graphics mode the terminal is asked at start-up
  // whether it shows pictures.
  explicit TerminalDevice(PlotGlyphs glyphs = PlotGlyphs::braille, std::optional<GraphicsMode> forced = std::nullopt);
  ~TerminalDevice() override;
  TerminalDevice(const TerminalDevice&) = delete;
  TerminalDevice& operator=(const TerminalDevice&) = delete;

  std::string wait_key() override;
  std::optional<std::string> poll_key() override;
  void show(const ScreenState& picture, ShowReason reason) override;
  TimeOfDay time_of_day() override;
  void close() override;

  // The name the status line shows.
  void set_program_name(std::string_view name) { program_name_ = name; }

 private:
  std::optional<std::string> read_key();
  void draw();
  short colour_pair(int foreground, int background);
  static bool has_alternate_screen();

  // --- Pictures of the plot surface (kitty graphics, sixel) ----------------
  void set_up_graphics(std::optional<GraphicsMode> forced);
  void start_pictures(GraphicsMode mode);
  // A report of the terminal read among the keys: an answer to the start-up
  // questions that came after their wait is used all the same.
  void take_late_answer(std::string_view report);
  void update_picture(const ScreenState& picture);
  void redraw_picture_after_resize();
  void send_picture_bytes(const std::string& bytes);
  CellArea picture_area() const;
  std::unique_ptr<TerminalPicture> pictures_;  // none: the plot surface is drawn in cells
  std::string typed_during_start_;                  // keys typed while the terminal was asked
  // What the terminal has answered, at start-up and since; nothing is asked
  // (and late answers change nothing) where the mode was forced.
  TerminalAnswers answers_;
  bool asked_terminal_ = false;
  // The last picture shown: it stays valid while the program waits, when a
  // late answer can bring the plot surface up as a picture at once.
  ScreenState last_picture_{};

  PlotGlyphs glyphs_;
  ::screen* screen_ = nullptr;
  bool open_ = false;
  bool have_picture_ = false;
  DisplayGrid grid_{};
  int cursor_row_ = 1;
  int cursor_column_ = 1;
  bool cursor_visible_ = false;
  std::array<short, 256> pairs_{};  // (foreground, background) -> curses pair, 0 = not yet made
  short next_pair_ = 1;

  // --- The view, the history and the status line ---------------------------
  struct RawKey {
    terminal::KeyKind kind;
    std::string text;
  };
  std::optional<RawKey> read_raw_key();
  RawKey read_escape_sequence(std::string bytes);
  // What a key at a wait does: a key text for the program, or nothing when
  // the history browser took it.
  std::optional<std::string> take_at_wait(const RawKey& key);
  void put_cell(int window_row, int window_column, const DisplayCell& cell);
  void draw_screen_rows();
  void draw_history_rows();
  void draw_status_line();
  std::string status_line_text() const;
  int browse_height() const;
  std::size_t browse_total() const;
  bool has_history() const;
  bool in_reply() const { return last_reason_ == ShowReason::waiting_for_reply || last_reason_ == ShowReason::reply_echo; }
  void turn_mouse_on();
  // The wheel is read through mouse reporting, which the history turns on;
  // turning it off takes the normal form of the reports and the SGR one.
  static constexpr std::string_view mouse_reporting_off = "\x1b[?1000l\x1b[?1006l";
  terminal::View current_view() const;

  std::string program_name_;
  terminal::View view_;
  terminal::HistoryBrowser browser_;
  // The Console's notes of the last showing; it outlives every wait.
  const ConsoleNotes* notes_ = nullptr;
  ShowReason last_reason_ = ShowReason::progress;
  bool mouse_on_ = false;
  // The status line as the program ended, left under its last screen.
  std::string final_status_;
};

}  // namespace console
