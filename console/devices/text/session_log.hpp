#pragma once
// The file of --log: every row as it scrolls off the top of the text
// screen, and at the end of the run the last screen, all as plain text
// with trailing blanks removed.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "screen_state.hpp"
#include "cell_rendering.hpp"
#include "row_log.hpp"

namespace console {

class SessionLog final : public RowLog {
 public:
  // Opens (and empties) the file; nullptr, with the reason in `error`, when it cannot.
  static std::unique_ptr<SessionLog> open(const std::string& path, PlotGlyphs glyphs, std::string& error);
  ~SessionLog();
  SessionLog(const SessionLog&) = delete;
  SessionLog& operator=(const SessionLog&) = delete;

  // One row of 80 characters.
  void write_row(std::string_view row) override;
  void write_screen(const ScreenState& picture);
  // Flushes and closes; false when something could not be written.
  bool close();
  // What went wrong, once close() said so: "cannot write the log file 'F': reason".
  const std::string& failure() const { return failure_; }

 private:
  SessionLog(std::FILE* file, std::string path, PlotGlyphs glyphs) : file_(file), path_(std::move(path)), glyphs_(glyphs) {}
  // Keeps the reason of the first write that failed.
  void note_failure();

  std::FILE* file_;
  std::string path_;
  PlotGlyphs glyphs_;
  std::string failure_;
};

}  // namespace console
