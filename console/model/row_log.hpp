#pragma once
// Where the rows that scroll off the top of the text screen go besides the
// history: the file of --log. The Console only hands the rows on; writing
// them is the log's business, outside the model.

#include <string_view>

namespace console {

class RowLog {
 public:
  virtual ~RowLog() = default;
  // One row of 80 characters, as it leaves the screen.
  virtual void write_row(std::string_view row) = 0;
};

}  // namespace console
