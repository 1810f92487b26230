/*
 * Walks the tokens of a `Source` by index, over whole token trees and through the edges of
 * fragments. Consuming ends in `move_to`, which keeps `position_`, `next_` and `token_` in step.
 * Copies share the source, so a role set through one of them stays when that copy is dropped.
 */
#include "syntax/cursor.h"

#include <cstddef>
#include <string>

#include "syntax/parse_error.h"

namespace vorn {

Cursor::Cursor(Source& source) : source_(&source), end_(source.tokens().end()) {
  move_to(TokenIndex{});
}

// The partner of an opening token is its closing one, so the end is the closing token itself.
Cursor::Cursor(Source& source, TokenIndex group)
    : source_(&source), end_(source.tokens()[group].partner) {
  move_to(group + 1);
}

const Token& Cursor::token(TokenIndex index) const {
  // `token_` may keep this address, hence `static`. Its kind makes the tests for marks,
  // identifiers, literals and groups fail.
  static constexpr Token kEndOfInput{.kind = TokenKind::close, .span = Span::call_site()};
  return index < source_->tokens().end() ? source_->tokens()[index] : kEndOfInput;
}

void Cursor::move_to(TokenIndex position) {
  position_ = position;
  next_ = source_->next_visible(position);
  // The next visible token may lie behind the group's end, and a cursor inside must stop there.
  if (next_ > end_) next_ = end_;
  token_ = &token(next_);
  // Fragments that began earlier and end here belong to what has been consumed.
  for (TokenIndex edge = position; edge < next_ && token(edge).partner < next_; ++edge) {
    // With a fragment from 3 to 5 and `position` at 5, the partner 3 lies before it, so
    // `position_` becomes 6.
    if (token(edge).partner < position) position_ = edge + 1;
  }
}

// A group is one tree, so this jumps behind its closing token. At the end it stays put without an
// error.
void Cursor::advance(int trees) {
  while (trees-- > 0 && !at_end()) move_to((at_group() ? token_->partner : next_) + 1);
}

bool Cursor::advance_if(bool condition) {
  if (condition) advance();
  return condition;
}

Cursor Cursor::ahead(int trees) const {
  Cursor cursor = *this;
  cursor.advance(trees);
  return cursor;
}

void Cursor::expect_end() const {
  if (!at_end()) throw ParseError{"unexpected token", token_->span};
}

bool Cursor::eat(char mark) { return advance_if(at(mark)); }

void Cursor::expect(char mark) {
  const char quoted[] = {'`', mark, '`', '\0'};
  if (!eat(mark)) expected(quoted);
}

bool Cursor::at(std::string_view symbol) const {
  TokenIndex index = next_;
  for (const char mark : symbol) {
    if (token(index).kind != TokenKind::punct || token(index).mark != mark) return false;
    ++index;
  }
  // The last mark's own spacing is not tested here, so `>>` also matches the start of `>>=`.
  for (index = next_; index + 1 < next_ + symbol.size(); ++index) {
    if (token(index).spacing != Spacing::joined) return false;
  }
  // A macro that puts `::std::…` after `field:` makes three joined colons; the first is on its own.
  return symbol != "::" || token(index).spacing != Spacing::joined || token(index + 1).mark != ':';
}

bool Cursor::eat(std::string_view symbol) {
  if (!at(symbol)) return false;
  for (std::size_t i = 0; i + 1 < symbol.size(); ++i) source_->set_role(next_ + i, Role::joined);
  move_to(next_ + symbol.size());
  return true;
}

bool Cursor::eat_colon() { return advance_if(at_colon()); }

void Cursor::expect_colon() {
  if (!eat_colon()) expected("`:`");
}

bool Cursor::eat_word(std::string_view text) { return advance_if(at_word(text)); }

bool Cursor::at_name() const {
  const Keyword kind = keyword();
  return at_ident() && (kind == Keyword::no || kind == Keyword::since_2018);
}

Ident Cursor::take_name() { return take_ident(at_name()); }

Ident Cursor::take_unreserved_name() { return take_ident(keyword() == Keyword::no); }

Ident Cursor::take_ident(bool is_allowed) {
  if (!at_ident()) expected("identifier");
  if (!is_allowed) expected("identifier, found keyword `" + std::string(word()) + '`');
  // The identifier is read at `next_`, so this must come before advancing.
  Ident ident(source_->tokens(), next_);
  advance();
  return ident;
}

bool Cursor::at_lifetime() const { return at('\'') && token(next_ + 1).kind == TokenKind::ident; }

bool Cursor::eat_lifetime() {
  if (!at_lifetime()) return false;
  source_->set_role(next_, Role::joined);
  // A lifetime is two tokens, the quote and the name, while `advance` would pass only the quote.
  move_to(next_ + 2);
  return true;
}

bool Cursor::eat_literal() { return advance_if(at_literal()); }

bool Cursor::at_macro_arguments() const { return at('!') && ahead().at_group(); }

bool Cursor::eat_macro_arguments() {
  if (!advance_if(at_macro_arguments())) return false;
  take_verbatim_group();
  return true;
}

Cursor Cursor::take_group(Delimiter delimiter) {
  // The order must be that of `Delimiter`, whose value is the index.
  constexpr std::string_view kOpenings[] = {"`(`", "`{`", "`[`"};
  if (!at_group(delimiter)) expected(kOpenings[static_cast<std::size_t>(delimiter)]);
  const Cursor contents = inside();
  advance();
  return contents;
}

Syntax Cursor::take_verbatim_group() {
  if (!at_group()) expected("`(`, `[` or `{`");
  const Syntax group{source_, next_, token_->partner + 1};
  source_->set_role(next_, Role::verbatim);
  advance();
  return group;
}

std::optional<TokenIndex> Cursor::fragment() const {
  // Not every group on the way holds the next token: the compiler wraps even an empty `$vis`.
  for (TokenIndex index = position_; index < next_; ++index) {
    // A group that closes after the next token wraps it. The search runs from the outside in, so
    // the outermost one is returned.
    if (token(index).partner > next_) return index;
  }
  return std::nullopt;
}

Cursor Cursor::after_fragment() const {
  Cursor after = *this;
  // Without a fragment `value()` throws, so `at_fragment` must hold before the call.
  after.move_to(token(fragment().value()).partner + 1);
  return after;
}

void Cursor::fail(std::string_view message) const {
  throw ParseError{std::string(message), at_group() ? token_->span.opening() : token_->span};
}

void Cursor::expected(std::string_view what) const {
  std::string message = at_end() ? "unexpected end of input, expected " : "expected ";
  fail(message += what);
}

Nesting::Nesting(const Cursor& cursor) : source_(cursor.source()) {
  // The depth is kept in the source, so cursors on the same source share it. The test comes before
  // the increment because a constructor that throws runs no destructor to undo it.
  if (source_.depth_ == kLimit) cursor.fail("definition is nested too deeply");
  ++source_.depth_;
}

}  // namespace vorn
