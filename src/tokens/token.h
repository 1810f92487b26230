#pragma once

#include <cstddef>
#include <cstdint>

#include "tokens/span.h"

namespace vorn {

// A token's place in its stream.
enum class TokenIndex : std::uint32_t {};

constexpr TokenIndex operator+(TokenIndex index, std::size_t distance) {
  return static_cast<TokenIndex>(static_cast<std::size_t>(index) + distance);
}
constexpr TokenIndex& operator++(TokenIndex& index) { return index = index + 1; }

enum class TokenKind : std::uint8_t {
  ident,    // The text is the printed name, so with `r#` if the identifier is raw.
  punct,    // One character; an operator of several is a run of joined ones.
  literal,  // A literal of the input. It has no text here: see `Compiler::literal_text`.
  string,   // A string literal of our own. The text is its value.
  open,     // The start of a group, with the span of the whole group.
  close,    // The end of a group, with the closing delimiter's span if the group is original.
};

enum class Delimiter : std::uint8_t { parenthesis, brace, bracket, none };

enum class Spacing : std::uint8_t { alone, joined };

// One entry of a flat token stream. It crosses the bridge as it is: `src/bridge/abi.rs` mirrors
// this structure and the enumerations in it.
struct Token {
  TokenKind kind;
  char mark = 0;
  Spacing spacing = Spacing::alone;
  Delimiter delimiter = Delimiter::none;
  // The token, or the whole group that it opens, is the input's tree `span.tree`, unchanged. The
  // bridge clones such a tree instead of making it anew.
  bool is_original = false;
  Span span{};
  // The token's share of its stream's text.
  std::uint32_t text_start = 0;
  std::uint32_t text_size = 0;
  // The other end of a group.
  TokenIndex partner{};

  // A fragment is a group without delimiters, in which `macro_rules!` wraps what it substitutes.
  constexpr bool is_fragment_edge() const {
    return (kind == TokenKind::open || kind == TokenKind::close) && delimiter == Delimiter::none;
  }
};

}  // namespace vorn
