#pragma once

#include <optional>
#include <string_view>

#include "syntax/keywords.h"
#include "syntax/source.h"
#include "tokens/ident.h"

namespace vorn {

// A reading position in one group of a source, or at its outermost level. Copy it to look ahead.
//
// `at` tests the next token, `eat` consumes it if the test holds, and `expect` and `take` throw a
// `ParseError` if it does not. All of them look through the edges of fragments.
class Cursor {
 public:
  explicit Cursor(Source& source);
  // A cursor inside the group that opens at the given token.
  Cursor(Source& source, TokenIndex group);

  Source& source() const { return *source_; }

  // The next token; at the end, a closing token with the span at which to report that.
  const Token& peek() const { return *token_; }
  // Passes over token trees, or gives a cursor that has.
  void advance(int trees = 1);
  Cursor ahead(int trees = 1) const;

  bool at_end() const { return next_ == end_; }
  void expect_end() const;

  // One mark, whatever follows it: `>` also matches the first half of `>>`.
  bool at(char mark) const { return token_->kind == TokenKind::punct && token_->mark == mark; }
  bool eat(char mark);
  void expect(char mark);

  // A symbol of several joined marks, which stay joined when they are written back.
  bool at(std::string_view symbol) const;
  bool eat(std::string_view symbol);

  // A `:` that is not the first half of `::`.
  bool at_colon() const { return at(':') && !at("::"); }
  bool eat_colon();
  void expect_colon();

  bool at_ident() const { return token_->kind == TokenKind::ident; }
  // The printed name of the next token; empty if that is no identifier.
  std::string_view word() const { return source_->tokens().text(*token_); }
  Keyword keyword() const { return classify_word(word()); }
  bool at_word(std::string_view text) const { return word() == text; }
  bool eat_word(std::string_view text);

  // An identifier that is a name in some edition.
  bool at_name() const;
  Ident take_name();
  // An identifier that is a keyword in no edition.
  Ident take_unreserved_name();

  bool at_lifetime() const;
  bool eat_lifetime();

  bool at_literal() const { return token_->kind == TokenKind::literal; }
  bool eat_literal();

  // The `!` and the group that follow the name of a macro.
  bool at_macro_arguments() const;
  bool eat_macro_arguments();

  bool at_group() const { return token_->kind == TokenKind::open; }
  bool at_group(Delimiter delimiter) const { return at_group() && token_->delimiter == delimiter; }
  // A cursor inside the next group.
  Cursor inside() const { return {*source_, next_}; }
  // Passes over the next group and returns a cursor inside it.
  Cursor take_group(Delimiter delimiter);
  // Passes over a group with any delimiters, which is to be written back as it came.
  Syntax take_verbatim_group();

  // Whether the next token is the first of a fragment.
  bool at_fragment() const { return fragment().has_value(); }
  Cursor inside_fragment() const { return {*source_, fragment().value()}; }
  Cursor after_fragment() const;
  // Goes on from where a cursor that `inside_fragment` made has got to.
  void resume_at(const Cursor& inner) { move_to(inner.position_); }

  // What has been consumed since the cursor was at `start`.
  TokenIndex position() const { return position_; }
  Syntax since(TokenIndex start) const { return {source_, start, position_}; }
  // The next tokens, without any fragment that is wrapped around them.
  Syntax next_tokens(std::size_t count) const { return {source_, next_, next_ + count}; }

  // Throws at the next token; `expected` says so in its message if the input has ended.
  [[noreturn]] void fail(std::string_view message) const;
  [[noreturn]] void expected(std::string_view what) const;

 private:
  const Token& token(TokenIndex index) const;
  void move_to(TokenIndex position);
  bool advance_if(bool condition);
  std::optional<TokenIndex> fragment() const;
  Ident take_ident(bool is_allowed);

  Source* source_;
  TokenIndex end_;
  // Just after what has been consumed, and after the fragments that end with it.
  TokenIndex position_{};
  // The first token from there on that is not the edge of a fragment.
  TokenIndex next_{};
  const Token* token_ = nullptr;
};

// Counts one level of the parser's recursion while it lives. Every cycle of the grammar passes one,
// so that no input can overflow the stack, which is the compiler's.
class Nesting {
 public:
  // Enough for 1,000 levels of `Box<dyn Fn(…)>`, in under 2 MB of the compiler's stack.
  static constexpr int kLimit = 3072;

  explicit Nesting(const Cursor& cursor);
  ~Nesting() { --source_.depth_; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;

 private:
  Source& source_;
};

}  // namespace vorn
