#include "history.hpp"

#include <stdexcept>

namespace console {
namespace {

std::uint8_t colour_byte(const Cell& cell) { return static_cast<std::uint8_t>(cell.foreground << 4 | cell.background); }

}  // namespace

// A row's bytes: the number of characters kept, the number of colour runs,
// the runs as (length, colour) pairs covering all 80 columns, then the
// characters. A row in one colour takes four bytes besides its characters.
void History::append(const TextScreen& screen, int row) {
  if (blocks_.empty() || blocks_.back().starts.size() == block_rows) {
    if (!blocks_.empty()) blocks_.back().bytes.shrink_to_fit();
    blocks_.emplace_back();
    blocks_.back().starts.reserve(block_rows);
    blocks_.back().bytes.reserve(block_rows * 64);
  }
  Block& block = blocks_.back();
  block.starts.push_back(static_cast<std::uint32_t>(block.bytes.size()));

  // The cells of one row lie side by side.
  const Cell* cells = &screen.cell(row, 1);
  int length = screen_columns;
  while (length > 0 && cells[length - 1].ch == ' ') --length;
  char encoded[2 + 2 * screen_columns + screen_columns];
  std::size_t at = 2;
  int runs = 0;
  for (int column = 0; column < screen_columns;) {
    const std::uint8_t colour = colour_byte(cells[column]);
    int count = 1;
    while (column + count < screen_columns && colour_byte(cells[column + count]) == colour) ++count;
    encoded[at++] = static_cast<char>(count);
    encoded[at++] = static_cast<char>(colour);
    ++runs;
    column += count;
  }
  encoded[0] = static_cast<char>(length);
  encoded[1] = static_cast<char>(runs);
  for (int column = 0; column < length; ++column) encoded[at++] = cells[column].ch;
  block.bytes.append(encoded, at);
  ++size_;

  // Let the oldest block go once a whole block more than asked is kept.
  if (size_ >= kept_rows_ + block_rows && blocks_.size() > 1) {
    size_ -= blocks_.front().starts.size();
    blocks_.pop_front();
  }
}

History::Located History::locate(std::size_t index) const {
  if (index >= size_) throw std::out_of_range("history row");
  // Every block but the last is full, the front one included.
  const Block& block = blocks_[index / block_rows];
  return {&block, block.starts[index % block_rows]};
}

HistoryRow History::row(std::size_t index) const {
  const Located found = locate(index);
  const std::string& bytes = found.block->bytes;
  std::size_t at = found.at;
  const int length = static_cast<unsigned char>(bytes[at]);
  const int runs = static_cast<unsigned char>(bytes[at + 1]);
  at += 2;
  HistoryRow cells;
  int column = 0;
  for (int run = 0; run < runs; ++run) {
    const int count = static_cast<unsigned char>(bytes[at]);
    const auto colour = static_cast<std::uint8_t>(bytes[at + 1]);
    at += 2;
    for (int i = 0; i < count; ++i, ++column)
      cells[static_cast<std::size_t>(column)] = Cell{' ', static_cast<std::uint8_t>(colour >> 4),
                                                     static_cast<std::uint8_t>(colour & 15)};
  }
  for (int i = 0; i < length; ++i) cells[static_cast<std::size_t>(i)].ch = bytes[at + static_cast<std::size_t>(i)];
  return cells;
}

std::string History::row_text(std::size_t index) const {
  const Located found = locate(index);
  const std::string& bytes = found.block->bytes;
  const std::size_t length = static_cast<unsigned char>(bytes[found.at]);
  const std::size_t runs = static_cast<unsigned char>(bytes[found.at + 1]);
  return bytes.substr(found.at + 2 + 2 * runs, length);
}

std::size_t History::memory_bytes() const {
  std::size_t total = sizeof *this;
  for (const Block& block : blocks_)
    total += sizeof block + block.starts.capacity() * sizeof(std::uint32_t) + block.bytes.capacity();
  return total;
}

}  // namespace console
