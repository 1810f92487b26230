#pragma once

#include <string>

#include "tokens/token_stream.h"

namespace vorn {

// What the parser throws: a message and the spans of the first and the last token that it is about.
struct ParseError {
  std::string message;
  Span start;
  Span end = start;

  // `::core::compile_error! { "message" }`, spanned so that the compiler marks start to end.
  TokenStream to_compile_error() const;
};

}  // namespace vorn
