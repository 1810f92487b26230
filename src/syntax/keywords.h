#pragma once

#include <cstdint>
#include <string_view>

namespace vorn {

// How the language restricts the use of a word.
enum class Keyword : std::uint8_t {
  no,          // A name like any other, such as `union` or a raw identifier.
  since_2018,  // Still a name in the first edition, and tokens do not tell their edition.
  path,        // Never a name, but a segment of a path: `crate`, `self`, `Self`, `super`.
  strict,
};

Keyword classify_word(std::string_view printed_name);

}  // namespace vorn
