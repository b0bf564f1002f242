/*
 * Drives a HistoryBrowser key by key and compares the zero-based top row it reports, then checks
 * which decoded keys count as browsing keys. Each key starts from the row where the one before
 * left the window, so the order of calls matters.
 */
#include "history_browser.hpp"

#include <gtest/gtest.h>

#include "keys.hpp"

namespace console::terminal {
namespace {

TEST(HistoryBrowser, KeysMoveTheWindowOfRowsWithinTheHistoryAndTheScreen) {
  HistoryBrowser browser;
  // 100 rows of history and the 25 of the screen, 24 at a time.
  browser.open(125, 24, BrowseKey::page_up);
  // The live screen starts at 125 - 24 = 101, and open also takes its key, so the window is
  // already a page higher, at 77; the text counts from 1 and says 78.
  EXPECT_EQ(browser.first(), 101u - 24u);
  EXPECT_EQ(browser.position_text(), "rows 78-101 of 125");
  struct Step {
    BrowseKey key;
    std::size_t first;
  };
  // The wheel moves three rows, 76 to 73. Moves past either end stop at 0 or 101, and an unrelated
  // key changes nothing and keeps the browser open.
  const Step steps[] = {
      {BrowseKey::line_up, 76},   {BrowseKey::wheel_up, 73},   {BrowseKey::page_up, 49},
      {BrowseKey::page_up, 25},   {BrowseKey::page_up, 1},     {BrowseKey::page_up, 0},
      {BrowseKey::line_up, 0},    {BrowseKey::page_down, 24},  {BrowseKey::wheel_down, 27},
      {BrowseKey::last, 101},     {BrowseKey::page_down, 101}, {BrowseKey::line_down, 101},
      {BrowseKey::first, 0},      {BrowseKey::other, 0},
  };
  for (const Step& step : steps) {
    EXPECT_TRUE(browser.take(step.key));
    EXPECT_EQ(browser.first(), step.first);
  }
  EXPECT_EQ(browser.position_text(), "rows 1-24 of 125");
  EXPECT_FALSE(browser.take(BrowseKey::leave));
  EXPECT_FALSE(browser.is_open());
}

TEST(HistoryBrowser, AResizeKeepsTheLiveEndInView) {
  HistoryBrowser browser;
  browser.open(125, 24, BrowseKey::line_up);
  browser.take(BrowseKey::line_down);  // back at the live screen
  // The old top row, 101, would leave only 24 rows to fill a window of 38.
  browser.resize(125, 38);
  EXPECT_EQ(browser.first(), 125u - 38u);
  browser.take(BrowseKey::first);
  browser.resize(125, 10);
  // Away from the live end, a smaller window keeps its top row instead of jumping to 115.
  EXPECT_EQ(browser.first(), 0u);
}

TEST(HistoryBrowser, WhichKeysBrowse) {
  EXPECT_EQ(browse_key(KeyKind::text, keys::page_up, true), BrowseKey::page_up);
  EXPECT_EQ(browse_key(KeyKind::text, keys::page_down, true), BrowseKey::page_down);
  EXPECT_EQ(browse_key(KeyKind::shift_up, "", true), BrowseKey::line_up);
  EXPECT_EQ(browse_key(KeyKind::wheel_down, "", true), BrowseKey::wheel_down);
  // Home and End belong to the line editor while a reply is typed.
  EXPECT_EQ(browse_key(KeyKind::text, keys::home, false), BrowseKey::first);
  EXPECT_EQ(browse_key(KeyKind::text, keys::home, true), BrowseKey::other);
  EXPECT_EQ(browse_key(KeyKind::text, keys::end, true), BrowseKey::other);
  for (const std::string& leave : {keys::escape, std::string("q"), std::string("Q")})
    EXPECT_EQ(browse_key(KeyKind::text, leave, false), BrowseKey::leave);
  EXPECT_FALSE(opens_browser(BrowseKey::leave));
  EXPECT_FALSE(opens_browser(browse_key(KeyKind::text, "1", false)));
  EXPECT_TRUE(opens_browser(BrowseKey::first));
}

}  // namespace
}  // namespace console::terminal
