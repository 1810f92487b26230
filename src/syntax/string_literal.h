#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorn {

// The value of a quoted or raw string literal, given as it was written; a suffix is ignored.
// Nothing for any other literal, also a byte or C string, or one whose escapes do not decode.
std::optional<std::string> string_literal_value(std::string_view literal);

}  // namespace vorn
