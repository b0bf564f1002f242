#pragma once
// How a single-precision number becomes text: free format (a number printed
// as it is) and number patterns such as "##.#####_    ".

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// A non-zero value described as |v| = digits × 10^exponent, with the digits
// read as a whole number and carrying no trailing zeros. Zero is "0", 0.
struct DigitString {
  std::string digits;
  int exponent = 0;
  bool negative = false;

  int integer_digits() const { return static_cast<int>(digits.size()) + exponent; }
};

// The value to 16 significant digits, trailing zeros removed.
DigitString digit_string(float value);

// The free-format text: sign character (a space for positive values) and
// digits, without the space that the print statement adds after a number.
std::string format_free(float value);

// One numeric field of a pattern: an optional leading "+", integer places
// and optionally a point with decimal places.
struct Field {
  bool plus = false;
  int places = 0;  // the "#" before the point, plus one for a leading "+"
  bool has_point = false;
  int decimals = 0;
};

std::string format_field(float value, const Field& field);
// The same text, appended to out.
void append_field(std::string& out, float value, const Field& field);

// A pattern cut into literal text and fields, in the order they stand.
struct PatternPiece {
  bool is_field = false;
  std::string literal;
  Field field;
};

std::vector<PatternPiece> parse_pattern(std::string_view pattern);

// A pattern cut into its pieces once; every scanner of it shares them.
struct ParsedPattern {
  std::string text;
  std::vector<PatternPiece> pieces;
};

// Throws std::invalid_argument for a pattern without a field.
std::shared_ptr<const ParsedPattern> parse_number_pattern(std::string_view pattern);

// Prints number items through a pattern: literal text up to a field (the
// scan restarts at the beginning when it runs off the end), the field, then
// literal text up to the next field or the end.
class PatternScanner {
 public:
  explicit PatternScanner(std::string_view pattern) : PatternScanner(parse_number_pattern(pattern)) {}
  explicit PatternScanner(std::shared_ptr<const ParsedPattern> parsed) : parsed_(std::move(parsed)) {}

  // Appends the text of one number item to out.
  void format_item(float value, std::string& out);
  const std::string& text() const { return parsed_->text; }

 private:
  std::shared_ptr<const ParsedPattern> parsed_;
  std::size_t position_ = 0;
};

// The patterns a Console has been given, each parsed the first time only:
// a listing gives the same few patterns for every row.
class PatternCache {
 public:
  std::shared_ptr<const ParsedPattern> parsed(std::string_view pattern);

 private:
  std::vector<std::shared_ptr<const ParsedPattern>> patterns_;
};

// The text a print statement shows for these number items under this
// pattern, fields and literal text included.
std::string format_using(std::string_view pattern, std::span<const float> values);

}  // namespace console
