#pragma once

#include <string>
#include <utility>

#include "tokens/token_stream.h"

namespace vorn {

// A string literal to be written. It owns its value; quoting and escaping are the compiler's.
class Literal {
 public:
  static Literal string(std::string value, Span span = Span::call_site()) {
    return {std::move(value), span};
  }

  void append_to(TokenStream& out) const {
    out.push({.kind = TokenKind::string, .span = span_}, value_);
  }

 private:
  Literal(std::string value, Span span) : value_(std::move(value)), span_(span) {}

  std::string value_;
  Span span_;
};

}  // namespace vorn
