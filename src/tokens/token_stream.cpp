/*
 * Keeps tokens and their shared text consistent while a stream grows. Groups are paired as they
 * close, and whole streams are joined by shifting the positions that their tokens hold.
 */
#include "tokens/token_stream.h"

#include <cstdint>
#include <utility>

namespace vorn {

void TokenStream::reserve(std::size_t tokens, std::size_t text_size) {
  tokens_.reserve(tokens);
  text_.reserve(text_size);
}

void TokenStream::push(Token token, std::string_view text) {
  token.text_start = static_cast<std::uint32_t>(text_.size());
  token.text_size = static_cast<std::uint32_t>(text.size());
  add_text(text);
  push(token);
}

// Open groups form a stack linked through `partner`: in `({})`, the `{` at 1 points to 0 until the
// `}` at 2 pops it and the two get each other's index.
void TokenStream::pair_up_last() {
  const TokenIndex index = TokenIndex{} + (tokens_.size() - 1);
  Token& token = tokens_.back();
  if (token.kind == TokenKind::open) {
    token.partner = std::exchange(innermost_open_, index);
    return;
  }
  Token& open = tokens_[static_cast<std::size_t>(innermost_open_)];
  token.delimiter = open.delimiter;
  token.span = open.is_original ? open.span.closing() : open.span;
  token.partner = std::exchange(innermost_open_, open.partner);
  open.partner = index;
}

// Groups must be closed by now, since the stack of open ones is not carried over.
void TokenStream::append_to(TokenStream& out) const {
  const std::size_t base = out.tokens_.size();
  const auto text_base = static_cast<std::uint32_t>(out.text_.size());
  out.tokens_.insert(out.tokens_.end(), tokens_.begin(), tokens_.end());
  for (auto token = out.tokens_.end() - std::ssize(tokens_); token != out.tokens_.end(); ++token) {
    token->partner = token->partner + base;
    token->text_start += text_base;
  }
  out.add_text(text_);
}

}  // namespace vorn
