// libFuzzer target for the reply parser and the number formats. Besides
// crashes and the sanitizers' findings it checks what the rest of the
// console counts on:
//  - parsing and formatting leave the floating-point status flags alone
//    (a flag left raised would stop the program with "Overflow");
//  - an accepted number is finite, and its free format reads back as a
//    number within the seven digits it shows;
//  - free format is at most 13 characters, a field that fits is exactly as
//    wide as the field, and no output holds a control character.

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "number_format.hpp"
#include "reply_parse.hpp"

namespace {

constexpr int fault_flags = FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID;

void require(bool holds) {
  if (!holds) std::abort();
}

void require_printable(std::string_view text) {
  for (char ch : text) require(static_cast<unsigned char>(ch) >= 32 && static_cast<unsigned char>(ch) < 127);
}

void check_reply(std::string_view reply) {
  std::feclearexcept(FE_ALL_EXCEPT);
  const console::NumberReply number = console::parse_number_reply(reply);
  const float key = console::key_value(reply);
  const std::optional<std::string> text = console::parse_text_reply(reply);
  require(std::fetestexcept(fault_flags) == 0);

  require(std::isfinite(key));
  if (text) require(text->size() <= reply.size());
  if (number.status != console::ReplyStatus::accepted) return;
  require(std::isfinite(number.value));
  const std::string shown = console::format_free(number.value);
  const console::NumberReply again = console::parse_number_reply(shown);
  require(again.status == console::ReplyStatus::accepted);
  if (std::fabs(number.value) >= FLT_MIN)
    require(std::fabs(again.value - number.value) <= 6e-7f * std::fabs(number.value));
  require(std::fetestexcept(fault_flags) == 0);
}

void check_formats(float value, std::uint8_t shape, std::string_view pattern) {
  if (!std::isfinite(value)) return;  // the Console stops on overflow before it prints
  std::feclearexcept(FE_ALL_EXCEPT);
  const std::string free = console::format_free(value);
  require(!free.empty() && free.size() <= 13);
  require_printable(free);

  console::Field field;
  field.plus = (shape & 0x80) != 0;
  field.places = (shape & 0x1f) + (field.plus ? 1 : 0);
  field.has_point = (shape & 0x40) != 0;
  field.decimals = field.has_point ? (shape >> 2) % 9 : 0;
  if (field.places == 0 && !field.has_point) field.places = 1;  // no pattern has an empty field
  const std::string in_field = console::format_field(value, field);
  require_printable(in_field);
  if (in_field.front() != '%')
    require(in_field.size() == static_cast<std::size_t>(field.places + (field.has_point ? 1 + field.decimals : 0)));

  try {
    const float values[] = {value, -value, value * 0.5f};
    const std::string through_pattern = console::format_using(pattern, values);
    require(through_pattern.size() <= 3 * (pattern.size() + 64) + 8);
  } catch (const std::invalid_argument&) {
    // A pattern without a field; the programs' patterns all have one.
  }
  require(std::fetestexcept(fault_flags) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // A reply is at most a line of the screen's editor.
  check_reply(bytes.substr(0, 255));
  if (size >= 5) {
    float value;
    std::memcpy(&value, data, sizeof value);
    check_formats(value, data[4], bytes.substr(5, 80));
  }
  return 0;
}
