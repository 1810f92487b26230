/*
 * Decodes a string literal from its source text to its value. The helpers for characters and
 * escapes remove what they recognise from the front of a shared view and leave the rest for the
 * next step. An escape that does not decode yields nothing, and that result is passed up until the
 * whole literal has no value.
 */
#include "syntax/string_literal.h"

#include <cstddef>

#include "unicode/utf8.h"

namespace vorn {
namespace {

bool strip(std::string_view& text, char c) {
  if (!text.starts_with(c)) return false;
  text.remove_prefix(1);
  return true;
}

// Shifts the next hexadecimal digit into `code`.
bool strip_digit(std::string_view& text, char32_t& code) {
  for (char32_t digit = 0; digit < 16; ++digit) {
    if (strip(text, "0123456789abcdef"[digit]) || strip(text, "0123456789ABCDEF"[digit])) {
      // `7F` gives 7, then 7 * 16 + 15 = 127.
      code = code * 16 + digit;
      return true;
    }
  }
  return false;
}

// What follows `\x`: two digits, up to 7F.
std::optional<char32_t> decode_ascii_escape(std::string_view& text) {
  char32_t code = 0;
  for (int digits = 0; digits < 2; ++digits) {
    if (!strip_digit(text, code)) return std::nullopt;
  }
  return code <= 0x7F ? std::optional(code) : std::nullopt;
}

// What follows `\u`: one to six digits between braces, with underscores after the first.
std::optional<char32_t> decode_unicode_escape(std::string_view& text) {
  char32_t code = 0;
  if (!strip(text, '{') || !strip_digit(text, code)) return std::nullopt;
  for (int digits = 1; !strip(text, '}');) {
    if (strip(text, '_')) continue;
    // Underscores are not counted, so `1_F600` has five digits. A seventh digit fails, which keeps
    // `code` within 24 bits, and so does the end of the text.
    if (++digits > 6 || !strip_digit(text, code)) return std::nullopt;
  }
  return unicode::is_scalar_value(code) ? std::optional(code) : std::nullopt;
}

// What follows a backslash.
std::optional<char32_t> decode_escape(std::string_view& text) {
  if (strip(text, 'x')) return decode_ascii_escape(text);
  if (strip(text, 'u')) return decode_unicode_escape(text);
  if (strip(text, 'n')) return '\n';
  if (strip(text, 'r')) return '\r';
  if (strip(text, 't')) return '\t';
  if (strip(text, '0')) return '\0';
  for (const char c : {'\\', '\'', '"'}) {
    if (strip(text, c)) return c;
  }
  return std::nullopt;
}

// What follows the opening quote.
std::optional<std::string> quoted_value(std::string_view text) {
  std::string value;
  while (!strip(text, '"')) {
    if (text.empty()) return std::nullopt;
    if (text.starts_with("\\\n") || text.starts_with("\\\r")) {
      // A backslash before a line break skips it and all blanks and line breaks that follow. The
      // search starts at 1 to pass the backslash; if it finds nothing, the closing quote is
      // missing.
      const std::size_t resume = text.find_first_not_of(" \t\n\r", 1);
      if (resume == std::string_view::npos) return std::nullopt;
      text.remove_prefix(resume);
    } else if (strip(text, '\\')) {
      const auto c = decode_escape(text);
      if (!c) return std::nullopt;
      unicode::append_char(value, *c);
    } else {
      // `\r\n` counts as one `\n`: the `\r` is dropped here and the `\n` appended below. A `\r` on
      // its own gives no value.
      if (strip(text, '\r') && !text.starts_with('\n')) return std::nullopt;
      unicode::append_char(value, unicode::take_char(text));
    }
  }
  return value;
}

// What follows the `r`.
std::optional<std::string> raw_value(std::string_view text) {
  const std::string_view hashes = text.substr(0, text.find_first_not_of('#'));
  text.remove_prefix(hashes.size());
  if (!strip(text, '"')) return std::nullopt;
  // The text may hold quotes of its own, so the last one is taken as the end: `r#"a"b"#` gives
  // `a"b`.
  const std::size_t end = text.rfind('"');
  if (end == std::string_view::npos || !text.substr(end + 1).starts_with(hashes)) {
    return std::nullopt;
  }
  return std::string(text.substr(0, end));
}

}  // namespace

std::optional<std::string> string_literal_value(std::string_view literal) {
  if (strip(literal, '"')) return quoted_value(literal);
  if (strip(literal, 'r')) return raw_value(literal);
  return std::nullopt;
}

}  // namespace vorn
