#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tokens/compiler.h"
#include "tokens/token_stream.h"

namespace vorn::testing {

// Source text as the compiler would hand it over, and the compiler's answers about it.
//
// `«` and `»` delimit a fragment. Any UTF-8 is taken: groups are closed at the end, and a closing
// delimiter closes whichever group is open. There are no comments and no character literals.
class Snippet final : public Compiler {
 public:
  explicit Snippet(std::string_view code);

  const TokenStream& tokens() const { return tokens_; }
  // The token with which a tree begins.
  const Token& original(TreeHandle tree) const;
  // The byte offset at which a span begins.
  std::size_t offset(Span span) const;

  std::string literal_text(TreeHandle literal) const override;
  // Refuses a text with `€`, and composes `e` and U+0301 to `é`.
  std::optional<std::string> check_identifier(std::string_view text) const override;

 private:
  void push(Token token, std::size_t offset, std::string_view text);

  TokenStream tokens_;
  // By token, whose index is also the handle of its tree.
  std::vector<std::size_t> offsets_;
  std::vector<std::string> texts_;
};

enum class Spans { hidden, shown };

// Every token and a space, except after a joined mark: `a :: b < 'c >`. Spans are shown as
// `token@offset`, and not at all if they are the call site.
std::string print(const TokenStream& stream, const Snippet& snippet, Spans spans = Spans::hidden);

// The printed result of the derive, or "panic: " and its message.
std::string derive(std::string_view code, Spans spans = Spans::hidden);

}  // namespace vorn::testing
