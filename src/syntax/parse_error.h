#pragma once

#include <string>

#include "tokens/token_stream.h"

namespace vorn {

// What the parser throws. Every message is about one token, or about the end of the input.
struct ParseError {
  std::string message;
  Span span;

  // `::core::compile_error! { "message" }`, all with the error's span.
  TokenStream to_compile_error() const;
};

}  // namespace vorn
