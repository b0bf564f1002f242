#include "reply_parse.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "float_flags.hpp"

namespace console {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t skip_blanks(std::string_view text, std::size_t at) {
  while (at < text.size() && is_blank(text[at])) ++at;
  return at;
}

struct ScannedNumber {
  std::size_t end = 0;  // one past the last character taken
  NumberReply reply;
};

// Reads an optional sign, digits with an optional point, and an optional
// exponent (E or D, optional sign, digits), as far as they go.
ScannedNumber scan_number(std::string_view text, std::size_t at) {
  ScannedNumber scanned;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';

  std::string clean;  // digits, point and exponent in the form from_chars reads
  bool any_digit = false;
  while (at < text.size() && is_digit(text[at])) {
    clean += text[at++];
    any_digit = true;
  }
  if (at < text.size() && text[at] == '.') {
    clean += text[at++];
    while (at < text.size() && is_digit(text[at])) {
      clean += text[at++];
      any_digit = true;
    }
  }
  if (any_digit && at < text.size() && std::strchr("EeDd", text[at]) != nullptr) {
    std::size_t look = at + 1;
    std::string exponent = "e";
    if (look < text.size() && (text[look] == '+' || text[look] == '-')) exponent += text[look++];
    bool exponent_digits = false;
    while (look < text.size() && is_digit(text[look])) {
      exponent += text[look++];
      exponent_digits = true;
    }
    // A letter E with no digits after it still belongs to the number.
    if (exponent_digits) clean += exponent;
    at = look;
  }
  scanned.end = at;
  scanned.reply.status = ReplyStatus::accepted;
  if (!any_digit) return scanned;

  FloatFlagsKept kept;
  float value = 0.0f;
  auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    // Out of range means too large or too small; only the first is an error.
    if (std::fabs(std::strtod(clean.c_str(), nullptr)) >= 1.0) {
      scanned.reply.status = ReplyStatus::overflow;
      return scanned;
    }
    value = 0.0f;
  }
  scanned.reply.value = negative ? -value : value;
  return scanned;
}

}  // namespace

NumberReply parse_number_reply(std::string_view reply) {
  const std::size_t start = skip_blanks(reply, 0);
  if (start == reply.size()) return NumberReply{ReplyStatus::accepted, 0.0f};
  ScannedNumber scanned = scan_number(reply, start);
  if (skip_blanks(reply, scanned.end) != reply.size()) return NumberReply{ReplyStatus::rejected, 0.0f};
  return scanned.reply;
}

std::optional<std::string> parse_text_reply(std::string_view reply) {
  std::size_t at = skip_blanks(reply, 0);
  std::string text;
  if (at < reply.size() && reply[at] == '"') {
    const std::size_t close = reply.find('"', at + 1);
    if (close == std::string_view::npos) return std::string(reply.substr(at + 1));
    text = reply.substr(at + 1, close - at - 1);
    at = skip_blanks(reply, close + 1);
  } else {
    const std::size_t comma = reply.find(',', at);
    const std::size_t end = comma == std::string_view::npos ? reply.size() : comma;
    std::size_t last = end;
    while (last > at && is_blank(reply[last - 1])) --last;
    text = reply.substr(at, last - at);
    at = end;
  }
  if (at != reply.size()) return std::nullopt;
  return text;
}

float key_value(std::string_view key) {
  ScannedNumber scanned = scan_number(key, skip_blanks(key, 0));
  return scanned.reply.status == ReplyStatus::accepted ? scanned.reply.value : 0.0f;
}

}  // namespace console
