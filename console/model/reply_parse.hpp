#pragma once
// Reading a typed reply as a number or as a text, and the numeric value of a key.

#include <optional>
#include <string>
#include <string_view>

namespace console {

enum class ReplyStatus { accepted, rejected, overflow };

struct NumberReply {
  ReplyStatus status = ReplyStatus::rejected;
  float value = 0.0f;
};

// One number, blanks around it allowed; an empty reply is 0.
NumberReply parse_number_reply(std::string_view reply);

// One text item: quoted, or up to the end with trailing blanks removed.
// A comma outside quotes starts a second item and rejects the reply.
std::optional<std::string> parse_text_reply(std::string_view reply);

// The longest number at the start of the key text (after blanks), 0 if none:
// 0 to 9 for the digit keys and 0 for every other key.
float key_value(std::string_view key);

}  // namespace console
