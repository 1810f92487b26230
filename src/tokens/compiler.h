#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tokens/span.h"

namespace vorn {

// The questions that the derive can put to the compiler during a call.
class Compiler {
 public:
  // A literal of the input as it was written, with its prefix, quotes and suffix.
  virtual std::string literal_text(TreeHandle literal) const = 0;

  // The name that the compiler makes of a text outside ASCII, or nothing if it is no identifier.
  virtual std::optional<std::string> check_identifier(std::string_view text) const = 0;

 protected:
  ~Compiler() = default;
};

}  // namespace vorn
