/*
 * Lets the user page through a history of rows: key presses are first reduced to browse actions,
 * which then move the first visible row. Opening starts at the end of the history, and each later
 * move or resize keeps the position between 0 and last_first().
 */
#include "history_browser.hpp"

#include <algorithm>

#include "keys.hpp"
#include "status_line.hpp"

namespace console::terminal {
namespace {

constexpr int wheel_rows = 3;

}  // namespace

// Only the text kind goes on to the string comparisons. While in_reply is set, Home and End come
// back as other instead of moving the view.
BrowseKey browse_key(KeyKind kind, const std::string& text, bool in_reply) {
  switch (kind) {
    case KeyKind::shift_up: return BrowseKey::line_up;
    case KeyKind::shift_down: return BrowseKey::line_down;
    case KeyKind::wheel_up: return BrowseKey::wheel_up;
    case KeyKind::wheel_down: return BrowseKey::wheel_down;
    case KeyKind::text: break;
    default: return BrowseKey::other;
  }
  if (text == keys::page_up) return BrowseKey::page_up;
  if (text == keys::page_down) return BrowseKey::page_down;
  if (!in_reply && text == keys::home) return BrowseKey::first;
  if (!in_reply && text == keys::end) return BrowseKey::last;
  if (text == keys::escape || text == "q" || text == "Q") return BrowseKey::leave;
  return BrowseKey::other;
}

bool opens_browser(BrowseKey key) { return key != BrowseKey::leave && key != BrowseKey::other; }

// Goes to the end first and then applies the key that opened the browser, so that key already
// scrolls.
void HistoryBrowser::open(std::size_t total, int height, BrowseKey key) {
  open_ = true;
  total_ = total;
  height_ = std::max(1, height);
  first_ = last_first();
  take(key);
}

void HistoryBrowser::resize(std::size_t total, int height) {
  // Must be worked out before the total and height change: a view at the end follows the new end,
  // any other keeps its first row where possible.
  const bool at_end = first_ >= last_first();
  total_ = total;
  height_ = std::max(1, height);
  first_ = at_end ? last_first() : std::min(first_, last_first());
}

void HistoryBrowser::move_by(long long rows) {
  // Signed arithmetic lets a move above the top go negative and be clamped to 0, where an unsigned
  // value would wrap round.
  const long long moved = static_cast<long long>(first_) + rows;
  first_ = static_cast<std::size_t>(std::clamp(moved, 0LL, static_cast<long long>(last_first())));
}

// Returns false only for leave, which also closes the browser.
bool HistoryBrowser::take(BrowseKey key) {
  switch (key) {
    case BrowseKey::page_up: move_by(-height_); break;
    case BrowseKey::page_down: move_by(height_); break;
    case BrowseKey::line_up: move_by(-1); break;
    case BrowseKey::line_down: move_by(1); break;
    case BrowseKey::wheel_up: move_by(-wheel_rows); break;
    case BrowseKey::wheel_down: move_by(wheel_rows); break;
    case BrowseKey::first: first_ = 0; break;
    case BrowseKey::last: first_ = last_first(); break;
    case BrowseKey::leave: open_ = false; return false;
    case BrowseKey::other: break;  // kept from the program: only Esc or q leave
  }
  return true;
}

std::string HistoryBrowser::position_text() const {
  // first_ counts from 0 but the text from 1: with first_ 30, height 20 and total 50 it reads rows
  // 31-50 of 50.
  const std::size_t last = std::min(total_, first_ + static_cast<std::size_t>(height_));
  std::string text = "rows ";
  text += grouped(static_cast<long long>(first_ + 1));
  text += '-';
  text += grouped(static_cast<long long>(last));
  text += " of ";
  text += grouped(static_cast<long long>(total_));
  return text;
}

}  // namespace console::terminal
