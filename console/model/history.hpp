#pragma once
// The rows of the text screen that have scrolled off its top, oldest first,
// kept for the user to read again. A long listing sends hundreds of
// thousands of rows here, so each is stored as its characters up to the
// last non-blank one and its colours as runs: about 80 bytes a row of a
// listing, less for shorter rows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "text_screen.hpp"

namespace console {

using HistoryRow = std::array<Cell, screen_columns>;

class History {
 public:
  // The oldest rows are let go in blocks once more than this many are kept.
  static constexpr std::size_t default_kept_rows = std::size_t{1} << 20;

  explicit History(std::size_t kept_rows = default_kept_rows) : kept_rows_(kept_rows) {}

  // Keeps row `row` of the screen as it stands.
  void append(const TextScreen& screen, int row);

  // The rows kept; row 0 is the oldest.
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  HistoryRow row(std::size_t index) const;
  // The row's characters, trailing blanks removed.
  std::string row_text(std::size_t index) const;

  // What the rows take in memory, with the bookkeeping around them.
  std::size_t memory_bytes() const;

 private:
  static constexpr std::size_t block_rows = 4096;
  struct Block {
    std::vector<std::uint32_t> starts;  // where each row's bytes begin
    std::string bytes;
  };
  struct Located {
    const Block* block;
    std::size_t at;
  };
  Located locate(std::size_t index) const;

  std::size_t kept_rows_;
  std::deque<Block> blocks_;
  std::size_t size_ = 0;
};

}  // namespace console
