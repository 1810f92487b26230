#pragma once

#include <string>
#include <string_view>

namespace vorn::unicode {

// Removes the first character of a text that is not empty. All text here comes from Rust strings
// and is valid UTF-8.
char32_t take_char(std::string_view& text);

void append_char(std::string& out, char32_t c);

constexpr bool is_scalar_value(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

}  // namespace vorn::unicode
