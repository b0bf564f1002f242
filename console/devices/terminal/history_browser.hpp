#pragma once
// Browsing the history in the screen area: the rows kept by the Console
// followed by the live screen make one long page that a window of rows
// moves over. Pure state, so that every key can be checked without a
// terminal; the device draws what it says.

#include <cstddef>
#include <string>

#include "key_decoding.hpp"

namespace console::terminal {

enum class BrowseKey { page_up, page_down, line_up, line_down, wheel_up, wheel_down, first, last, leave, other };

// The browsing key a decoded key is, at a wait; `in_reply`: Home and End
// then belong to the line editor.
BrowseKey browse_key(KeyKind kind, const std::string& text, bool in_reply);
// Whether a key at a wait opens the browser (there being history).
bool opens_browser(BrowseKey key);

class HistoryBrowser {
 public:
  // `total`: history rows plus the rows of the live screen; `height`: rows
  // the window shows. Starts at the live screen, then takes the key.
  void open(std::size_t total, int height, BrowseKey key);
  // False when the key leaves the browser.
  bool take(BrowseKey key);
  // After a resize.
  void resize(std::size_t total, int height);

  bool is_open() const { return open_; }
  std::size_t first() const { return first_; }  // the top row shown, from 0
  int height() const { return height_; }
  std::size_t total() const { return total_; }
  // "rows 1-25 of 524,288"
  std::string position_text() const;

 private:
  std::size_t last_first() const { return total_ > static_cast<std::size_t>(height_) ? total_ - height_ : 0; }
  void move_by(long long rows);

  bool open_ = false;
  std::size_t total_ = 0;
  int height_ = 1;
  std::size_t first_ = 0;
};

}  // namespace console::terminal
