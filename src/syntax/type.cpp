#include "syntax/grammar.h"

namespace vorn {
namespace {

// In the first edition `dyn` is a keyword only before a bound; `dyn::A` and `dyn!()` are paths.
bool at_dyn(const Cursor& cursor) {
  if (!cursor.at_word("dyn")) return false;
  const Cursor next = cursor.ahead();
  return at_bound(next) && !next.at("::") && !next.at_macro_arguments();
}

bool at_builtin(const Cursor& cursor) {
  return cursor.at_word("builtin") && cursor.ahead().at('#');
}

bool at_function_pointer(const Cursor& cursor) {
  return cursor.at_word("fn") || cursor.at_word("extern") || cursor.at_word("unsafe");
}

bool at_mutability(const Cursor& cursor) {
  return cursor.at_word("mut") || cursor.at_word("const");
}

// What looked like a type was the first bound of a trait object without `dyn` if a `+` follows.
void parse_further_bounds(Cursor& cursor, Plus plus) {
  if (plus == Plus::allowed && cursor.eat('+')) parse_bounds(cursor);
}

// A `$path` may be just the start of a type.
bool at_type_fragment(const Cursor& cursor, Plus plus) {
  if (!cursor.at_fragment()) return false;
  const Cursor after = cursor.after_fragment();
  return !after.at("::") && !after.at_macro_arguments() &&
         !(after.at('+') && plus == Plus::allowed);
}

// A `$ty` binds like a type in parentheses: `&$ty` may hold a `+`, and `x as $ty < y` compares.
void parse_type_fragment(Cursor& cursor) {
  Cursor contents = cursor.inside_fragment();
  parse_type(contents);
  cursor.resume_at(contents);
}

// tuple: `(` type,* `)`, where one type without a comma is that type
void parse_tuple(Cursor& cursor, Plus plus) {
  Cursor contents = cursor.take_group(Delimiter::parenthesis);
  if (contents.at_end()) return;
  parse_type(contents);
  if (contents.at_end()) return parse_further_bounds(cursor, plus);
  contents.expect(',');
  parse_list(contents, [](Cursor& element) { parse_type(element); });
}

// array: `[` type (`;` expression)? `]`
void parse_array(Cursor& cursor) {
  Cursor contents = cursor.take_group(Delimiter::bracket);
  parse_type(contents);
  if (contents.eat(';')) parse_expression(contents);
  contents.expect_end();
}

// pointer: `*` (`const` | `mut`) type
void parse_pointer(Cursor& cursor) {
  cursor.expect('*');
  if (!at_mutability(cursor)) cursor.expected("`const` or `mut`");
  cursor.advance();
  parse_type(cursor, Plus::forbidden);
}

// reference: `&` lifetime? (`mut` | `pin` `mut` | `pin` `const`)? type (`.` `{` name,* `}`)?
void parse_reference(Cursor& cursor) {
  cursor.expect('&');
  cursor.eat_lifetime();
  if (cursor.at_word("pin") && at_mutability(cursor.ahead())) {
    cursor.advance(2);
  } else {
    cursor.eat_word("mut");
  }
  parse_type(cursor, Plus::forbidden);
  if (cursor.at('.') && cursor.ahead().at_group(Delimiter::brace)) {
    cursor.advance();
    parse_list(cursor.take_group(Delimiter::brace), [](Cursor& field) { field.take_name(); });
  }
}

// parameter: attribute* ((name | `_`) `:`)? (type | `...`)
void parse_parameter(Cursor& cursor) {
  skip_attributes(cursor);
  if ((cursor.at_name() || cursor.at_word("_")) && cursor.ahead().at_colon()) {
    cursor.advance(2);
  }
  if (!cursor.eat("...")) parse_type(cursor);
}

// function-pointer: `unsafe`? (`extern` literal?)? `fn` `(` parameter,* `)` return-type?
void parse_function_pointer(Cursor& cursor) {
  cursor.eat_word("unsafe");
  if (cursor.eat_word("extern")) cursor.eat_literal();
  if (!cursor.eat_word("fn")) cursor.expected("`fn`");
  parse_list(cursor.take_group(Delimiter::parenthesis), parse_parameter);
  parse_return_type(cursor);
}

// builtin: `builtin` `#` name group
void parse_builtin(Cursor& cursor) {
  cursor.advance(2);
  cursor.take_name();
  cursor.take_verbatim_group();
}

// trait-object: bounds, of which the first is no lone lifetime
void parse_bare_trait_object(Cursor& cursor, Plus plus) {
  if (!at_bound(cursor) || at_lone_lifetime(cursor)) cursor.expected("type");
  parse_bounds(cursor, plus);
}

}  // namespace

bool at_path_type(const Cursor& cursor) {
  return at_path(cursor) && !at_dyn(cursor) && !at_async_modifier(cursor) && !at_builtin(cursor);
}

// path-type: path (`!` group | `+` bounds)?, of which this reads what follows the path
void finish_path_type(Cursor& cursor, Plus plus) {
  if (!cursor.eat_macro_arguments()) parse_further_bounds(cursor, plus);
}

// return-type: `->` type
void parse_return_type(Cursor& cursor) {
  if (cursor.eat("->")) parse_type(cursor, Plus::forbidden);
}

// type: path-type | tuple | array | reference | pointer | `!` | `_` | qualified-self path
//     | (`dyn` | `impl`) bounds | `unsafe` `<` … `>` type | binder? function-pointer | builtin
//     | trait-object
void parse_type(Cursor& cursor, Plus plus) {
  const Nesting nesting(cursor);
  if (at_type_fragment(cursor, plus)) return parse_type_fragment(cursor);
  if (at_path_type(cursor)) {
    parse_path(cursor);
    return finish_path_type(cursor, plus);
  }
  if (cursor.at_group(Delimiter::parenthesis)) return parse_tuple(cursor, plus);
  if (cursor.at_group(Delimiter::bracket)) return parse_array(cursor);
  if (cursor.at('&')) return parse_reference(cursor);
  if (cursor.at('*')) return parse_pointer(cursor);
  if (cursor.eat('!') || cursor.eat_word("_")) return;
  if (cursor.at('<')) {
    parse_qualified_self(cursor);
    parse_path(cursor);
    return;
  }
  if (cursor.eat_word("dyn") || cursor.eat_word("impl")) return parse_bounds(cursor, plus);
  if (at_builtin(cursor)) return parse_builtin(cursor);
  if (eat_binder(cursor, "unsafe")) return parse_type(cursor, plus);
  eat_binder(cursor, "for");
  if (at_function_pointer(cursor)) return parse_function_pointer(cursor);
  parse_bare_trait_object(cursor, plus);
}

}  // namespace vorn
