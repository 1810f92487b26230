// What the Unicode character database says of single characters. No locale is consulted.
#pragma once

#include <string>
#include <string_view>

namespace vorn::unicode {

// The version of the database, such as "17.0.0".
std::string_view version();

// The derived property Lowercase.
bool is_lowercase(char32_t c);

// The full case mappings, of one to three characters, without context or language tailoring.
void append_uppercase(std::string& out, char32_t c);
void append_lowercase(std::string& out, char32_t c);

// Whether the debug form of a Rust string may show the character itself.
bool is_printable(char32_t c);

}  // namespace vorn::unicode
