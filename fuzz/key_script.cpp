#include "key_script.hpp"

#include <array>
#include <cstdio>

#include "keys.hpp"
#include "reply_parse.hpp"

namespace fuzz {
namespace {

namespace keys = console::keys;

// Numbers where a parser or a format is most likely to go wrong.
constexpr std::array<std::string_view, 13> edge_numbers = {
    "1e38", "1e39", "-1e39", "3.4028236E+38", "1E-46", "-0", ".5", "2147483648", "9999999999999999999",
    "&HFFFF", "1D300", "1,2", "+-3",
};

constexpr std::string_view text_characters = " ,\".+-eEdD0123456789YNyn";

int below(std::mt19937& random, int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

void type(std::vector<std::string>& script, std::string_view text) {
  for (char ch : text) script.push_back(std::string(1, ch));
}

std::string random_text(std::mt19937& random, int length, bool any_printable) {
  std::string text;
  for (int i = 0; i < length; ++i)
    text += any_printable ? static_cast<char>(32 + below(random, 95))
                          : text_characters[static_cast<std::size_t>(below(random, text_characters.size()))];
  return text;
}

bool may_stand_in_a_number(char ch) {
  return (ch >= '0' && ch <= '9') || ch == '+' || ch == '-' || ch == '.' || ch == 'e' || ch == 'E' || ch == 'd' ||
         ch == 'D' || ch == ' ' || ch == '\t';
}

// Whether a line prompt that began at script[first] would read a number the
// program refuses from the keys up to the end of the script: the Console's
// line editor, in short. A reply that holds a character no number has, one
// that the Backspaces still to come cannot reach, is given up on early, so
// that long lines cost little.
bool reads_refused_size(const std::vector<std::string>& script, std::size_t first,
                        const std::vector<int>& backspaces_from, SizeRefused refused) {
  std::string reply;
  std::size_t earliest_foreign = std::string::npos;
  for (std::size_t at = first; at < script.size(); ++at) {
    const std::string& key = script[at];
    if (key == keys::backspace) {
      if (reply.empty()) continue;
      reply.pop_back();
      if (earliest_foreign == reply.size()) earliest_foreign = std::string::npos;
    } else if (key.size() == 1 && key[0] >= 32 && key[0] <= 126 && reply.size() < 255) {
      if (earliest_foreign == std::string::npos && !may_stand_in_a_number(key[0])) earliest_foreign = reply.size();
      reply += key[0];
    }
    const int backspaces_left = backspaces_from[at + 1];
    if (earliest_foreign != std::string::npos &&
        static_cast<std::size_t>(backspaces_left) < reply.size() - earliest_foreign)
      return false;
  }
  const console::NumberReply number = console::parse_number_reply(reply);
  return number.status == console::ReplyStatus::accepted && refused(number.value);
}

// Ends the line begun at `line_start` with Enter, unless some prompt could
// read a refused size from it: a prompt may begin at any key of the line,
// the keys before it taken by key waits. Such a line is dropped.
void end_line(std::vector<std::string>& script, std::size_t line_start, SizeRefused refused) {
  if (refused != no_size_refused) {
    std::vector<int> backspaces_from(script.size() + 1, 0);
    for (std::size_t at = script.size(); at-- > line_start;)
      backspaces_from[at] = backspaces_from[at + 1] + (script[at] == keys::backspace ? 1 : 0);
    for (std::size_t first = line_start; first < script.size(); ++first) {
      if (reads_refused_size(script, first, backspaces_from, refused)) {
        script.resize(line_start);
        break;
      }
    }
  }
  script.push_back(keys::enter);
}

std::string reply_text(std::mt19937& random) {
  switch (below(random, 8)) {
    case 0:
    case 1: return std::string(edge_numbers[static_cast<std::size_t>(below(random, edge_numbers.size()))]);
    case 2:
    case 3: return std::to_string(below(random, 27) - 1);  // every size from -1 to 25
    case 4: {
      char number[32];
      std::snprintf(number, sizeof number, "%g", std::uniform_real_distribution<double>(-40.0, 40.0)(random));
      return number;
    }
    case 5: return random_text(random, 1 + below(random, 12), false);
    case 6: return random_text(random, 1 + below(random, 40), true);
    default: return random_text(random, 200 + below(random, 1800), below(random, 2) == 0);  // a long line
  }
}

std::string special_key(std::mt19937& random) {
  static const std::array<std::string, 14> special = {
      keys::up,    keys::down,   keys::left, keys::right, keys::home, keys::end,           keys::page_up,
      keys::escape, keys::tab,   keys::del,  keys::function(1), keys::function(10), keys::unidentified,
      keys::other_character,
  };
  if (below(random, 4) == 0) return keys::for_character(static_cast<char32_t>(below(random, 256)));
  return special[static_cast<std::size_t>(below(random, special.size()))];
}

}  // namespace

bool no_size_refused(float) { return false; }

std::vector<std::string> random_key_script(std::mt19937& random, SizeRefused refused) {
  std::vector<std::string> script;
  std::size_t line_start = 0;
  const int pieces = 1 + below(random, 120);
  for (int piece = 0; piece < pieces; ++piece) {
    const int kind = below(random, 20);
    if (kind < 6) {
      script.push_back(std::string(1, static_cast<char>('0' + below(random, 10))));
    } else if (kind < 8) {
      static constexpr std::string_view letters = "YNynYNABCXQ ";
      script.push_back(std::string(1, letters[static_cast<std::size_t>(below(random, letters.size()))]));
    } else if (kind < 11) {
      end_line(script, line_start, refused);
      line_start = script.size();
    } else if (kind < 16) {
      type(script, reply_text(random));
      end_line(script, line_start, refused);
      line_start = script.size();
    } else if (kind < 17) {
      script.push_back(keys::backspace);
    } else {
      script.push_back(special_key(random));
    }
  }
  return script;
}

std::string quoted(const std::vector<std::string>& keys) {
  std::string out = "{";
  for (const std::string& key : keys) {
    out += out.size() > 1 ? ", \"" : "\"";
    for (unsigned char ch : key) {
      if (ch == '"' || ch == '\\') {
        out += '\\';
        out += static_cast<char>(ch);
      } else if (ch >= 32 && ch < 127) {
        out += static_cast<char>(ch);
      } else {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\%03o", ch);  // octal: never runs on into the next character
        out += escaped;
      }
    }
    out += '"';
  }
  return out + "}";
}

}  // namespace fuzz
