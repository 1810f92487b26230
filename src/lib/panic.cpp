/*
 * Escapes text character by character for use in panic messages.
 */
#include "lib/panic.h"

#include "unicode/properties.h"
#include "unicode/utf8.h"

namespace vorn {
namespace {

void append_hexadecimal(std::string& out, char32_t value) {
  // The higher digits are written first: 31 writes `1`, then `f`.
  if (value >= 16) append_hexadecimal(out, value / 16);
  out += "0123456789abcdef"[value % 16];
}

void append_escaped(std::string& out, char32_t c) {
  // The length is given because the text ends in a null character. The order matches the letters
  // below: a tab is at index 2, where `t` stands.
  constexpr std::u32string_view kSpecial(U"\"\\\t\r\n\0", 6);
  if (const std::size_t special = kSpecial.find(c); special != std::u32string_view::npos) {
    out += '\\';
    out += "\"\\trn0"[special];
  } else if (unicode::is_printable(c)) {
    unicode::append_char(out, c);
  } else {
    out += "\\u{";
    append_hexadecimal(out, c);
    out += '}';
  }
}

}  // namespace

std::string debug_form(std::string_view text) {
  std::string out = "\"";
  while (!text.empty()) append_escaped(out, unicode::take_char(text));
  return out += '"';
}

}  // namespace vorn
