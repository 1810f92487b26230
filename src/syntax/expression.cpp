// An expression is read as a run of pieces, without precedence and without a tree. That is enough
// to find where it ends, which marks form one operator, and where a type is embedded in it.

#include <cstdint>
#include <initializer_list>

#include "syntax/grammar.h"

namespace vorn {
namespace {

// What a piece asks of the next one. It tells `a < b` from `<A>::B`, and `a | b` from `|a| b`.
enum class Piece : std::uint8_t {
  operand,        // An operator may follow.
  needs_operand,  // An operator, or a keyword such as `if`.
  takes_operand,  // The same, but the expression may end here: `..`, `return`.
};

// Longest first.
constexpr std::string_view kSymbols[] = {
    "<<=", ">>=", "..=", "...", "::", "=>", "==", "!=", "<=", ">=", "&&",
    "||",  "<<",  ">>",  "+=",  "-=", "*=", "/=", "%=", "^=", "&=", "|="};

bool is_one_of(std::string_view word, std::initializer_list<std::string_view> words) {
  for (const std::string_view candidate : words) {
    if (word == candidate) return true;
  }
  return false;
}

bool at_one_of(const Cursor& cursor, std::string_view marks) {
  return cursor.peek().kind == TokenKind::punct &&
         marks.find(cursor.peek().mark) != std::string_view::npos;
}

// Whether the token cannot go on an expression that is complete before it.
bool at_new_operand(const Cursor& cursor) {
  if (cursor.at_ident()) return !is_one_of(cursor.word(), {"as", "else", "in"});
  return cursor.at_literal() || cursor.at('#') || cursor.at_lifetime();
}

// Whether there is a `|` that another one could close.
bool at_bars(Cursor cursor) {
  if (!cursor.eat('|')) return false;
  while (!cursor.at_end() && !cursor.at('|')) cursor.advance();
  return !cursor.at_end();
}

// Words that are names unless an operand follows: `async move {}`, `&raw const x`.
bool at_contextual_prefix(const Cursor& cursor) {
  if (cursor.at_word("async") && at_bars(cursor.ahead())) return true;
  return is_one_of(cursor.word(), {"async", "await", "builtin", "gen", "pin", "raw", "yeet"}) &&
         at_new_operand(cursor.ahead());
}

Piece parse_piece(Cursor& cursor, Piece last);

// The contents of a group: expressions, but also statements, patterns and whole items.
void parse_run(Cursor cursor) {
  for (Piece last = Piece::needs_operand; !cursor.at_end();) last = parse_piece(cursor, last);
}

// `macro_rules! name {…}` and `macro name(…) {…}` hold tokens that follow no grammar.
bool eat_macro_definition(Cursor& cursor) {
  Cursor rest = cursor;
  if (!rest.eat_word("macro") && !(rest.eat_word("macro_rules") && rest.eat('!'))) return false;
  if (!rest.at_name()) return false;
  cursor = rest.ahead();
  if (cursor.at_group(Delimiter::parenthesis)) cursor.take_verbatim_group();
  if (cursor.at_group()) cursor.take_verbatim_group();
  return true;
}

// pattern (`:` type)?, up to the mark that ends it
void parse_typed_pattern(Cursor& cursor, std::string_view end_marks) {
  for (Piece last = Piece::needs_operand; !cursor.at_end() && !at_one_of(cursor, end_marks);) {
    if (cursor.eat_colon()) return parse_type(cursor);
    last = parse_piece(cursor, last);
  }
}

// What follows `const` or `static` in an item: `mut`? name `:` type
bool eat_declaration(Cursor& cursor) {
  const int words = cursor.at_word("mut") ? 2 : 1;
  if (!cursor.at_ident() || !cursor.ahead(words).at_colon()) return false;
  cursor.advance(words + 1);
  parse_type(cursor);
  return true;
}

Piece parse_keyword(Cursor& cursor) {
  const std::string_view word = cursor.word();
  cursor.advance();
  if (word == "as") parse_type(cursor, Plus::forbidden);
  if (word == "let") parse_typed_pattern(cursor, "=;");
  if (word == "continue") cursor.eat_lifetime();
  if (is_one_of(word, {"as", "let", "continue", "_", "true", "false"})) return Piece::operand;
  if (is_one_of(word, {"const", "static"}) && eat_declaration(cursor)) return Piece::operand;
  if (is_one_of(word, {"break", "return", "yield"})) return Piece::takes_operand;
  // After these a `<` begins parameters, not a qualified path.
  if (is_one_of(word, {"for", "impl", "unsafe", "use"})) cursor.eat('<');
  return Piece::needs_operand;
}

Piece parse_word(Cursor& cursor) {
  if (eat_macro_definition(cursor)) return Piece::operand;
  if (cursor.keyword() == Keyword::strict) return parse_keyword(cursor);
  if (cursor.at_word("try") && cursor.ahead().at_word("bikeshed")) {
    cursor.advance(2);
    parse_type(cursor);
    return Piece::needs_operand;
  }
  const Piece piece = at_contextual_prefix(cursor) ? Piece::needs_operand : Piece::operand;
  cursor.advance();
  return piece;
}

// The marks that only an operand can precede: `x?`, `x.await`, `x!(…)`.
bool eat_suffix(Cursor& cursor) {
  if (cursor.at('.') && cursor.ahead().at_ident()) {
    cursor.advance(2);
    return true;
  }
  // In `x.0. name` the second dot is part of the literal.
  if (cursor.at('.') && cursor.ahead().at_literal() && cursor.ahead(2).at_name()) {
    cursor.advance(3);
    return true;
  }
  return cursor.eat('?') || cursor.eat_macro_arguments();
}

Piece parse_marks(Cursor& cursor, Piece last) {
  if (last == Piece::operand) {
    if (eat_suffix(cursor)) return Piece::operand;
  } else if (cursor.at('<')) {
    parse_qualified_self(cursor);
    return Piece::operand;
  } else if (cursor.eat('&')) {
    return Piece::needs_operand;  // `&&x` is two references.
  }
  if (cursor.at("->")) {
    parse_return_type(cursor);
    return Piece::operand;
  }
  for (const std::string_view symbol : kSymbols) {
    if (!cursor.eat(symbol)) continue;
    if (symbol != "::" || !cursor.at('<')) return Piece::needs_operand;
    parse_generic_arguments(cursor);
    return Piece::operand;
  }
  if (cursor.eat("..")) return Piece::takes_operand;
  cursor.advance();
  return Piece::needs_operand;
}

// Consumes at least one token.
Piece parse_piece(Cursor& cursor, Piece last) {
  const Nesting nesting(cursor);
  if (cursor.eat_lifetime()) {
    return cursor.eat_colon() ? Piece::needs_operand : Piece::takes_operand;
  }
  if (cursor.at_fragment()) {
    parse_run(cursor.inside_fragment());
    cursor = cursor.after_fragment();
    return Piece::operand;
  }
  if (cursor.eat_literal()) return Piece::operand;
  if (cursor.at_ident()) return parse_word(cursor);
  if (cursor.at_group()) {
    parse_run(cursor.take_group(cursor.peek().delimiter));
    return Piece::operand;
  }
  return eat_attribute(cursor) ? Piece::needs_operand : parse_marks(cursor, last);
}

// closure-head: `|` (pattern (`:` type)?),* `|` return-type?
void parse_closure_head(Cursor& cursor) {
  if (!cursor.eat("||")) {
    cursor.expect('|');
    do {
      parse_typed_pattern(cursor, ",|");
    } while (cursor.eat(','));
    cursor.expect('|');
  }
  if (cursor.eat("->")) parse_type(cursor);
}

// loop-head: `for` pattern `in`
void parse_loop_head(Cursor& cursor) {
  cursor.advance();
  for (Piece last = Piece::needs_operand; !cursor.eat_word("in");) {
    if (cursor.at_end() || cursor.at(',')) cursor.expected("`in`");
    last = parse_piece(cursor, last);
  }
}

// Tokens that an expression holds only inside a group or a pattern.
bool at_foreign_token(const Cursor& cursor) {
  return at_one_of(cursor, ",;$~@") || cursor.at_colon() || cursor.at("=>") || cursor.at("->") ||
         is_one_of(cursor.word(), {"enum", "fn", "impl", "mod", "pub", "struct", "trait", "type"});
}

bool at_end_of_expression(const Cursor& cursor, Piece last) {
  if (cursor.at_end() || at_foreign_token(cursor)) return true;
  if (last == Piece::operand) return at_new_operand(cursor);
  return last == Piece::needs_operand && cursor.peek().kind == TokenKind::punct &&
         !at_one_of(cursor, "-!*&.<|#:'");
}

}  // namespace

// Only here, outside any group, can a comma end the expression. So only here does it matter whether
// a `|` begins the parameters of a closure.
void parse_expression(Cursor& cursor) {
  Piece last = Piece::needs_operand;
  while (!at_end_of_expression(cursor, last)) {
    const bool has_head = cursor.at('|') || cursor.at_word("for");
    if (!has_head || last == Piece::operand || cursor.at_fragment()) {
      last = parse_piece(cursor, last);
      continue;
    }
    if (cursor.at('|')) {
      parse_closure_head(cursor);
    } else if (!eat_binder(cursor, "for")) {
      parse_loop_head(cursor);
    }
    last = Piece::needs_operand;
  }
  if (last == Piece::needs_operand) cursor.expected("expression");
}

// const-argument: `-`? literal | `true` | `false` | `const`? block
bool eat_const_argument(Cursor& cursor) {
  if (cursor.eat('-') && !cursor.at_literal()) cursor.expected("literal");
  if (cursor.eat_literal() || cursor.eat_word("true") || cursor.eat_word("false")) return true;
  if (cursor.at_word("const") && cursor.ahead().at_group(Delimiter::brace)) cursor.advance();
  if (!cursor.at_group(Delimiter::brace)) return false;
  parse_run(cursor.take_group(Delimiter::brace));
  return true;
}

}  // namespace vorn
