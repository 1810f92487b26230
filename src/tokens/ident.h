#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tokens/compiler.h"
#include "tokens/token_stream.h"

namespace vorn {

constexpr bool is_ascii_ident_start(char c) {
  return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr bool is_ascii_ident_continue(char c) {
  return is_ascii_ident_start(c) || (c >= '0' && c <= '9');
}

// An identifier outside any stream. It owns its name.
class Ident {
 public:
  // A copy of an identifier token.
  Ident(const TokenStream& stream, TokenIndex index);

  // A new identifier, never raw, or nothing if the text is not one. Keywords are identifiers too.
  static std::optional<Ident> create(std::string_view text, Span span, const Compiler& compiler);

  // The name, with `r#` in front if the identifier is raw.
  std::string_view printed_name() const { return name_; }
  Span span() const { return token_.span; }

  void append_to(TokenStream& out) const { out.push(token_, name_); }

 private:
  Ident(std::string_view name, Span span);

  Token token_;
  std::string name_;
};

}  // namespace vorn
