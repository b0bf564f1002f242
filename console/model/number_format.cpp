#include "number_format.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

namespace console {
namespace {

void strip_trailing_zeros(DigitString& d) {
  while (d.digits.size() > 1 && d.digits.back() == '0') {
    d.digits.pop_back();
    ++d.exponent;
  }
}

bool is_zero(const DigitString& d) { return d.digits == "0"; }

DigitString zero_digits() { return DigitString{"0", 0, false}; }

// Keeps the first `keep` significant digits, rounding half up on the first
// dropped digit; a carry out of the first digit gives one more digit. Keeping
// nothing and rounding down leaves zero (with the sign kept, so that a small
// negative value still shows its "-").
void round_to_digits(DigitString& d, int keep) {
  const int n = static_cast<int>(d.digits.size());
  if (keep >= n || is_zero(d)) return;
  const bool round_up = d.digits[keep] >= '5';
  d.exponent += n - keep;
  d.digits.resize(keep);
  if (round_up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i < 0)
      d.digits.insert(d.digits.begin(), '1');
    else
      ++d.digits[i];
  }
  if (d.digits.empty()) {
    d.digits.assign(1, '0');
    d.exponent = 0;
    return;
  }
  strip_trailing_zeros(d);
}

// The digit of d that stands for 10^power, or '0' outside the string.
char digit_at_power(const DigitString& d, int power) {
  const int last = d.exponent;
  const int first = d.exponent + static_cast<int>(d.digits.size()) - 1;
  if (power > first || power < last) return '0';
  return d.digits[first - power];
}

void append_two_digit_exponent(std::string& out, int exponent) {
  out += exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
}

}  // namespace

DigitString digit_string(float value) {
  if (value == 0.0f) return zero_digits();
  // Every float is exactly a double, and to_chars rounds that exact value to
  // the 16 significant digits asked for, correctly, without touching the
  // floating-point status flags.
  std::array<char, 40> buffer{};
  const double magnitude = value < 0 ? -static_cast<double>(value) : static_cast<double>(value);
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                    std::chars_format::scientific, 15);
  (void)error;
  std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  // text is "d.ddddddddddddddde+XX"
  const std::size_t e_at = text.find('e');
  DigitString d;
  d.negative = value < 0;
  d.digits.reserve(16);
  d.digits += text[0];
  d.digits.append(text.substr(2, e_at - 2));
  int first_power = 0;
  std::from_chars(text.data() + e_at + (text[e_at + 1] == '+' ? 2 : 1), text.data() + text.size(),
                  first_power);
  d.exponent = first_power - static_cast<int>(d.digits.size()) + 1;
  strip_trailing_zeros(d);
  return d;
}

std::string format_free(float value) {
  if (value == 0.0f) return " 0";
  DigitString d = digit_string(value);
  round_to_digits(d, 7);
  const int n = static_cast<int>(d.digits.size());
  const int e = d.exponent;
  const int m = n + e;

  std::string out;
  out.reserve(16);
  out += d.negative ? '-' : ' ';
  if ((e <= 7 && e >= -7) && m <= 7) {
    if (m >= n) {
      out += d.digits;
      out.append(static_cast<std::size_t>(e), '0');
    } else if (m > 0) {
      out.append(d.digits, 0, static_cast<std::size_t>(m));
      out += '.';
      out.append(d.digits, static_cast<std::size_t>(m));
    } else {
      out += '.';
      out.append(static_cast<std::size_t>(-m), '0');
      out += d.digits;
    }
  } else {
    out += d.digits[0];
    if (n > 1) {
      out += '.';
      out.append(d.digits, 1);
    }
    out += 'E';
    append_two_digit_exponent(out, m - 1);
  }
  return out;
}

namespace {

// The three forms of a field, each appended to out. Each gets the sign
// character ('\0' for none) and the digits rounded as its form needs them.
// The two digit writers are inline so that every form keeps its loops in
// place, as fast as when the three forms were one function.

inline void append_integer_digits(std::string& out, const DigitString& d, int count) {
  for (int power = count - 1; power >= 0; --power) out += digit_at_power(d, power);
}

// The point and exactly the field's decimals, when the field has a point.
inline void append_decimals(std::string& out, const DigitString& d, const Field& field) {
  if (!field.has_point) return;
  out += '.';
  for (int place = 1; place <= field.decimals; ++place) out += digit_at_power(d, -place);
}

// The value fits: right-aligned in the field, with a "0" before the point
// when it has no integer digit and there is room for one.
void fixed_in_field(std::string& out, const DigitString& rounded, int integer_digits, char sign, const Field& field) {
  int fill = field.places - (integer_digits + (sign != '\0' ? 1 : 0));
  const bool lead_zero = integer_digits == 0 && fill >= 1;
  if (lead_zero) --fill;
  out.append(static_cast<std::size_t>(fill), ' ');
  if (sign != '\0') out += sign;
  if (lead_zero) out += '0';
  append_integer_digits(out, rounded, integer_digits);
  append_decimals(out, rounded, field);
}

// Too wide by a little: the overflow marker, then the value in full, wider
// than the field; what follows on the line moves right.
void fixed_with_marker(std::string& out, const DigitString& rounded, int integer_digits, char sign, const Field& field) {
  out += '%';
  if (sign != '\0') out += sign;
  append_integer_digits(out, rounded, integer_digits);
  append_decimals(out, rounded, field);
}

// Too wide by more: the overflow marker and the value in exponent form
// inside the field. The position of a sign is always set aside, so the
// mantissa gets one integer digit less than the field.
void exponent_in_field(std::string& out, const DigitString& exact, char sign, const Field& field) {
  int mantissa_integers = std::max(field.places - 1, 0);
  int significant = mantissa_integers + field.decimals;
  if (significant == 0) {
    mantissa_integers = 1;
    significant = 1;
  }
  DigitString mantissa = exact;
  round_to_digits(mantissa, significant);
  const int exponent = mantissa.integer_digits() - mantissa_integers;
  // Shift the digits so that they read as the mantissa.
  mantissa.exponent -= exponent;
  out += '%';
  out.append(static_cast<std::size_t>(std::max(field.places - (mantissa_integers + (sign != '\0' ? 1 : 0)), 0)), ' ');
  if (sign != '\0') out += sign;
  append_integer_digits(out, mantissa, mantissa_integers);
  append_decimals(out, mantissa, field);
  out += 'E';
  append_two_digit_exponent(out, exponent);
}

}  // namespace

std::string format_field(float value, const Field& field) {
  std::string out;
  append_field(out, value, field);
  return out;
}

void append_field(std::string& out, float value, const Field& field) {
  const DigitString exact = digit_string(value);
  const char sign = value < 0 ? '-' : (field.plus ? '+' : '\0');

  DigitString rounded = exact;
  const int keep = exact.integer_digits() + field.decimals;
  if (keep >= 0) round_to_digits(rounded, keep);
  const int integer_digits = is_zero(rounded) ? 0 : std::max(rounded.integer_digits(), 0);

  const int excess = integer_digits + (sign != '\0' ? 1 : 0) - field.places;
  if (excess <= 0) {
    fixed_in_field(out, rounded, integer_digits, sign, field);
  } else if (excess <= 4) {
    // Up to four places too wide the value in full is no wider than its
    // exponent form, whose "E+dd" takes four places: so it is shown in full.
    fixed_with_marker(out, rounded, integer_digits, sign, field);
  } else {
    exponent_in_field(out, exact, sign, field);
  }
}

std::vector<PatternPiece> parse_pattern(std::string_view pattern) {
  std::vector<PatternPiece> pieces;
  std::string literal;
  auto flush_literal = [&] {
    if (literal.empty()) return;
    pieces.push_back(PatternPiece{false, literal, {}});
    literal.clear();
  };
  auto at = [&](std::size_t i) { return i < pattern.size() ? pattern[i] : '\0'; };
  auto starts_field = [&](std::size_t i) {
    const char c = at(i);
    if (c == '#') return true;
    if (c == '+') return at(i + 1) == '#' || (at(i + 1) == '.' && at(i + 2) == '#');
    if (c == '.') return at(i + 1) == '#';
    return false;
  };

  std::size_t i = 0;
  while (i < pattern.size()) {
    if (pattern[i] == '_') {
      literal += i + 1 < pattern.size() ? pattern[i + 1] : '_';
      i += 2;
      continue;
    }
    if (!starts_field(i)) {
      literal += pattern[i++];
      continue;
    }
    flush_literal();
    Field field;
    if (pattern[i] == '+') {
      field.plus = true;
      ++field.places;
      ++i;
    }
    while (at(i) == '#') {
      ++field.places;
      ++i;
    }
    if (at(i) == '.') {
      field.has_point = true;
      ++i;
      while (at(i) == '#') {
        ++field.decimals;
        ++i;
      }
    }
    pieces.push_back(PatternPiece{true, {}, field});
  }
  flush_literal();
  return pieces;
}

std::shared_ptr<const ParsedPattern> parse_number_pattern(std::string_view pattern) {
  auto parsed = std::make_shared<ParsedPattern>(ParsedPattern{std::string(pattern), parse_pattern(pattern)});
  bool has_field = false;
  for (const auto& piece : parsed->pieces) has_field = has_field || piece.is_field;
  if (!has_field) throw std::invalid_argument("number pattern without a field: " + parsed->text);
  return parsed;
}

void PatternScanner::format_item(float value, std::string& out) {
  const std::vector<PatternPiece>& pieces = parsed_->pieces;
  while (true) {
    if (position_ == pieces.size()) position_ = 0;
    const PatternPiece& piece = pieces[position_++];
    if (piece.is_field) {
      append_field(out, value, piece.field);
      break;
    }
    out += piece.literal;
  }
  while (position_ < pieces.size() && !pieces[position_].is_field) out += pieces[position_++].literal;
}

std::shared_ptr<const ParsedPattern> PatternCache::parsed(std::string_view pattern) {
  for (const auto& known : patterns_)
    if (known->text == pattern) return known;
  // The programs use a handful of patterns; a run that used many more
  // would only parse some again.
  constexpr std::size_t most_kept = 32;
  if (patterns_.size() == most_kept) patterns_.erase(patterns_.begin());
  patterns_.push_back(parse_number_pattern(pattern));
  return patterns_.back();
}

std::string format_using(std::string_view pattern, std::span<const float> values) {
  PatternScanner scanner(pattern);
  std::string out;
  for (float value : values) scanner.format_item(value, out);
  return out;
}

}  // namespace console
