#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tokens/token.h"

namespace vorn {

// A sequence of token trees, laid out flat: a group is an opening and a closing token that know
// each other's place. The stream owns its tokens and their text.
class TokenStream {
 public:
  TokenIndex end() const { return TokenIndex{} + tokens_.size(); }
  const Token& operator[](TokenIndex index) const {
    return tokens_[static_cast<std::size_t>(index)];
  }
  std::string_view text(const Token& token) const {
    return {text_.data() + token.text_start, token.text_size};
  }

  // The two arrays, for the bridge.
  const std::vector<Token>& tokens() const { return tokens_; }
  std::string_view text() const { return text_; }

  void reserve(std::size_t tokens, std::size_t text_size);

  // Adds text for tokens to refer to.
  void add_text(std::string_view text) { text_ += text; }

  // Appends a token whose text, if any, has been added, and fills in its partner. A closing token
  // ends the innermost open group, from which it takes its delimiter and span.
  void push(const Token& token) {
    tokens_.push_back(token);
    if (token.kind == TokenKind::open || token.kind == TokenKind::close) pair_up_last();
  }
  void push(Token token, std::string_view text);

  void append_to(TokenStream& out) const;

 private:
  void pair_up_last();

  std::vector<Token> tokens_;
  std::string text_;
  // While a group is open, its `partner` links to the open group around it.
  TokenIndex innermost_open_{};
};

}  // namespace vorn
