/*
 * Makes identifiers by copying a stream's token or by checking a text: ASCII is judged here, and
 * only the rest goes to the compiler.
 */
#include "tokens/ident.h"

namespace vorn {
namespace {

bool is_ascii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

bool is_ascii_ident(std::string_view text) {
  for (const char c : text) {
    if (!is_ascii_ident_continue(c)) return false;
  }
  return !text.empty() && is_ascii_ident_start(text.front());
}

}  // namespace

Ident::Ident(const TokenStream& stream, TokenIndex index)
    : token_(stream[index]), name_(stream.text(token_)) {}

Ident::Ident(std::string_view name, Span span)
    : token_{.kind = TokenKind::ident, .span = span}, name_(name) {}

std::optional<Ident> Ident::create(std::string_view text, Span span, const Compiler& compiler) {
  // `$crate` is let through by name, since its `$` fails the ASCII rule.
  if (is_ascii_ident(text) || text == "$crate") return Ident(text, span);
  if (is_ascii(text)) return std::nullopt;
  // The compiler may spell the name otherwise than the text, so its answer is kept.
  if (const auto name = compiler.check_identifier(text)) return Ident(*name, span);
  return std::nullopt;
}

}  // namespace vorn
