#pragma once

#include <string>
#include <string_view>

namespace vorn {

// Thrown when the derive is misused. It stops at the bridge, where Rust panics with the message.
struct Panic {
  std::string message;
};

// The text as Rust's `{:?}` shows a string: between double quotes, and escaped.
std::string debug_form(std::string_view text);

}  // namespace vorn
