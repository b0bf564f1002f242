/*
 * Builds the status line's text from a snapshot of the program's state. status_text() gathers the
 * pieces that apply, in rising order of importance, drops them from the left until the rest fits,
 * and cuts the last one if it is still too long. Widths are counted in UTF-8 characters, not
 * bytes. No clock is read here: the caller supplies the current time.
 */
#include "status_line.hpp"

#include <cstdio>
#include <vector>

namespace console::terminal {
namespace {

std::string_view wait_text(WaitKind wait) {
  switch (wait) {
    case WaitKind::key: return "waits for a key";
    case WaitKind::reply: return "type a reply and Enter";
    case WaitKind::pause: return "C/R pause: Enter goes on";
    case WaitKind::none: break;
  }
  return {};
}

// Fractions are dropped, not rounded: 31.9 s reads as 31 s, and 523 s as 8 min 43 s. Minutes are
// not carried into hours, so 7200 s is 120 min 0 s.
std::string time_left(std::chrono::steady_clock::duration left) {
  const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
  if (seconds < 1) return "under 1 s left";
  if (seconds < 120) return std::to_string(seconds) + " s left";
  return std::to_string(seconds / 60) + " min " + std::to_string(seconds % 60) + " s left";
}

std::string progress_text(const StatusInput& input) {
  const WorkProgress& work = input.work;
  const std::string_view unit = work.what == "listing" ? " lines" : " points";
  std::string text(work.what);
  // Without a total there is nothing to measure against, so only the count is given.
  if (work.total <= 0) {
    text += ": ";
    text += grouped(work.done);
    text += unit;
    return text;
  }
  text += ' ';
  text += grouped(work.done);
  text += " of ";
  text += grouped(work.total);
  text += unit;
  // The rate so far gives the time left, once there is a rate to speak of.
  const auto elapsed = input.now - work.started;
  // Something must be done already, or the rate would divide by zero; finished work has no time
  // left to tell.
  if (work.done > 0 && work.done < work.total && elapsed >= std::chrono::milliseconds(200)) {
    // 250,000 points in 10 s are 40 µs each, so the other 798,577 take about 31.9 s.
    const double per_item = std::chrono::duration<double>(elapsed).count() / static_cast<double>(work.done);
    const double left = per_item * static_cast<double>(work.total - work.done);
    text += ", ";
    text += time_left(std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(left)));
  }
  return text;
}

// Counts every byte except UTF-8 continuation bytes (10xxxxxx), so the two bytes of "µ" add one.
std::size_t shown_length(const std::string& text) {
  std::size_t length = 0;
  for (unsigned char c : text) length += (c & 0xC0) != 0x80 ? 1 : 0;
  return length;
}

}  // namespace

std::string grouped(long long number) {
  const std::string digits = std::to_string(number < 0 ? -number : number);
  std::string text;
  if (number < 0) text += '-';
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three: in 524288 that is
    // before the second 2, with 288 left.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

std::string precise_duration(std::chrono::nanoseconds duration, bool unicode) {
  const double nanoseconds = static_cast<double>(duration.count());
  char text[32];
  if (nanoseconds < 1e6)
    std::snprintf(text, sizeof text, "%.1f %s", nanoseconds / 1e3, unicode ? "\u00b5s" : "us");
  else if (nanoseconds < 1e9)
    std::snprintf(text, sizeof text, "%.1f ms", nanoseconds / 1e6);
  else
    std::snprintf(text, sizeof text, "%.2f s", nanoseconds / 1e9);
  return text;
}

std::string status_text(const StatusInput& input, int width) {
  // Most wanted last: when the line is too long the first pieces go first.
  std::vector<std::string> pieces;
  if (!input.program.empty()) pieces.emplace_back(input.program);
  if (input.wait != WaitKind::none) pieces.emplace_back(wait_text(input.wait));
  // The hint appears only during a wait, even when there is history.
  if (input.has_history && input.wait != WaitKind::none) pieces.emplace_back("PgUp: history");
  if (input.working) pieces.push_back(progress_text(input));
  if (input.clock_readings >= 2) {
    std::string timed = "timed: ";
    timed += precise_duration(std::chrono::duration_cast<std::chrono::nanoseconds>(input.timed), input.unicode);
    pieces.push_back(std::move(timed));
  }
  const auto joined = [&](std::size_t from) {
    std::string line;
    for (std::size_t i = from; i < pieces.size(); ++i) {
      // The first piece gets a space in front too, and that space counts towards the width.
      line += line.empty() ? " " : " | ";
      line += pieces[i];
    }
    return line;
  };
  // Stops at the last piece, which is shortened below rather than dropped.
  std::size_t from = 0;
  while (from + 1 < pieces.size() && shown_length(joined(from)) > static_cast<std::size_t>(width)) ++from;
  std::string line = joined(from);
  // What is still too long is cut at a character boundary.
  std::string cut;
  std::size_t shown = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    // Only a byte that starts a character is counted or can end the loop, so the last character
    // kept has all its bytes. A negative width counts as 0 here.
    if ((c & 0xC0) != 0x80 && shown++ == static_cast<std::size_t>(width < 0 ? 0 : width)) break;
    cut += line[i];
  }
  return cut;
}

}  // namespace console::terminal
