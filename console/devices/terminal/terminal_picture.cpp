#include "terminal_picture.hpp"

#include "kitty_encoder.hpp"
#include "sixel_encoder.hpp"

namespace console {
namespace {

constexpr char save_cursor[] = "\x1b" "7";
constexpr char restore_cursor[] = "\x1b" "8";

std::string move_to(int row, int column) {
  return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

}  // namespace

CellArea picture_cells(GraphicsMode mode, const CellArea& screen, int window_rows) {
  CellArea cells = screen;
  if (mode == GraphicsMode::sixel && screen.top + screen.rows >= window_rows) cells.rows = window_rows - 1 - screen.top;
  if (cells.rows < 0) cells.rows = 0;
  return cells;
}

std::string TerminalPicture::encode(const IndexedImage& scaled, const CellArea& area) const {
  std::string out = save_cursor + move_to(area.top, area.left);
  if (mode_ == GraphicsMode::kitty) {
    out += kitty_picture(scaled, area.columns, area.rows);
  } else {
    // Sixel scrolling stays as the terminal has it: turned off (DECSDM),
    // xterm draws at the screen's top-left corner, wherever the cursor is.
    out += sixel_picture(scaled);
  }
  out += restore_cursor;
  return out;
}

std::string TerminalPicture::update(const ScreenState& picture, const CellArea& area) {
  if (!shows_pictures(mode_)) return {};
  if (picture.plot == nullptr) {
    have_image_ = false;
    return remove();
  }
  IndexedImage image = render_screen_image(picture);
  if (showing_ && area == shown_area_ && image == shown_) return {};
  shown_ = std::move(image);
  have_image_ = true;
  showing_ = false;
  return repeat(area);
}

std::string TerminalPicture::repeat(const CellArea& area) {
  if (!have_image_ || showing_) return {};
  if (area.rows <= 0 || area.columns <= 0) return {};
  const IndexedImage scaled = area.squeezed ? squeeze_to_cells(shown_, cell_, area.rows, area.columns)
                                            : scale_to_cells(shown_, cell_, area.first_row, area.rows, area.columns);
  shown_area_ = area;
  showing_ = true;
  return encode(scaled, area);
}

void TerminalPicture::redraw_at(CellSize cell) {
  cell_ = cell;
  showing_ = false;
}

std::string TerminalPicture::remove() {
  if (!showing_) return {};
  showing_ = false;
  // A sixel picture is part of the screen's cells: the text drawn over it,
  // after the terminal is cleared, takes it away.
  return mode_ == GraphicsMode::kitty ? std::string(std::string_view(kitty_delete_picture)) : std::string();
}

const char* picture_restore_bytes(GraphicsMode mode) {
  // ST first: it ends a picture's escape string that was cut off, so the
  // terminal reads what follows as commands again.
  switch (mode) {
    case GraphicsMode::kitty: return kitty_delete_after_cut.c_str();
    case GraphicsMode::sixel: return "\x1b\\\x1b[2J";
    default: return "";
  }
}

}  // namespace console
