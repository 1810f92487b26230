#include "syntax/grammar.h"

namespace vorn {
namespace {

bool at_bracketed_const(const Cursor& cursor) {
  if (!cursor.at_group(Delimiter::bracket)) return false;
  Cursor contents = cursor.inside();
  return contents.eat_word("const") && contents.at_end();
}

// modifiers: (`const` | `~` `const` | `[` `const` `]`)? `async`? (`?` | `!`)?
void parse_modifiers(Cursor& cursor) {
  if (cursor.eat('~') && !cursor.at_word("const")) cursor.expected("`const`");
  if (cursor.at_word("const") || at_bracketed_const(cursor)) cursor.advance();
  if (at_async_modifier(cursor)) cursor.advance();
  if (cursor.at('?') || cursor.at('!')) cursor.advance();
}

// trait-bound: binder? modifiers path
void parse_trait_bound(Cursor& cursor) {
  const bool has_binder = eat_binder(cursor, "for");
  parse_modifiers(cursor);
  // Older compilers want the binder after the modifiers.
  if (!has_binder) eat_binder(cursor, "for");
  parse_path(cursor);
}

// capture: lifetime | identifier
void parse_capture(Cursor& cursor) {
  if (!cursor.eat_lifetime() && !cursor.eat_word("Self")) cursor.take_name();
}

// bound: lifetime | `use` `<` capture,* `>` | trait-bound | `(` trait-bound `)`
void parse_bound(Cursor& cursor) {
  if (cursor.eat_lifetime()) return;
  if (cursor.eat_word("use")) {
    parse_angle_list(cursor, parse_capture);
  } else if (cursor.at_group(Delimiter::parenthesis)) {
    Cursor contents = cursor.take_group(Delimiter::parenthesis);
    parse_trait_bound(contents);
    contents.expect_end();
  } else {
    parse_trait_bound(cursor);
  }
}

}  // namespace

bool at_bound(const Cursor& cursor) {
  return at_path(cursor) || cursor.at_lifetime() || cursor.at('?') || cursor.at('!') ||
         cursor.at('~') || cursor.at_word("for") || cursor.at_word("const") ||
         cursor.at_word("use") || cursor.at_group(Delimiter::parenthesis) ||
         at_bracketed_const(cursor);
}

// With a `+` after it, a lifetime begins a trait object.
bool at_lone_lifetime(const Cursor& cursor) {
  return cursor.at_lifetime() && !cursor.ahead(2).at('+');
}

// In the first edition `async` may name a trait, but then no other name follows it.
bool at_async_modifier(const Cursor& cursor) {
  if (!cursor.at_word("async")) return false;
  const Cursor next = cursor.ahead();
  return next.at_ident() && (at_path(next) || next.at_word("for"));
}

// bounds: (bound `+`)* bound?
void parse_bounds(Cursor& cursor, Plus plus) {
  while (at_bound(cursor)) {
    parse_bound(cursor);
    if (plus == Plus::forbidden || !cursor.eat('+')) break;
  }
}

// lifetime-bounds: (lifetime `+`)* lifetime?
void parse_lifetime_bounds(Cursor& cursor) {
  while (cursor.eat_lifetime() && cursor.eat('+')) {
  }
}

}  // namespace vorn
