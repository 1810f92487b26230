/*
 * Reads generic parameter lists, binders and where clauses. Parameter lists and binders share the
 * rule for one parameter and the loop over an angle list, but a binder only moves the cursor past
 * its parameters, while a list keeps them. What is kept are ranges of the source, so a start
 * position has to be taken before its tokens are consumed.
 */
#include "syntax/grammar.h"

namespace vorn {
namespace {

// (`:` bounds)?, as nothing if there are no bounds
Syntax parse_param_bounds(Cursor& cursor, bool is_lifetime) {
  const TokenIndex start = cursor.position();
  if (!cursor.eat_colon()) return {};
  const TokenIndex bounds = cursor.position();
  if (is_lifetime) {
    parse_lifetime_bounds(cursor);
  } else {
    parse_bounds(cursor);
  }
  // A bare colon, as in `T:`, is consumed but leaves no constraint, while `T: A` yields the range
  // `: A`.
  return cursor.since(bounds).empty() ? Syntax{} : cursor.since(start);
}

// `:` type
Syntax parse_const_type(Cursor& cursor) {
  const TokenIndex start = cursor.position();
  cursor.expect_colon();
  parse_type(cursor);
  return cursor.since(start);
}

// generic-param: attribute* ( lifetime (`:` lifetime-bounds)?
//                           | name (`:` bounds)? (`=` type)?
//                           | `const` name `:` type (`=` (const-argument | path))? )
GenericParam parse_generic_param(Cursor& cursor) {
  GenericParam param;
  const TokenIndex start = cursor.position();
  skip_attributes(cursor);
  const bool is_const = cursor.eat_word("const");
  param.prefix = cursor.since(start);

  param.is_lifetime = !is_const && cursor.at_lifetime();
  // A lifetime is two tokens, the quote mark and its name. The range is taken before the name is
  // consumed below.
  param.name = cursor.next_tokens(param.is_lifetime ? 2 : 1);
  if (is_const || !cursor.eat_lifetime()) cursor.take_name();

  if (is_const) {
    param.constraint = parse_const_type(cursor);
    if (cursor.eat('=') && !eat_const_argument(cursor)) parse_path(cursor);
  } else {
    param.constraint = parse_param_bounds(cursor, param.is_lifetime);
    if (!param.is_lifetime && cursor.eat('=')) parse_type(cursor);
  }
  return param;
}

// predicate: attribute* ( lifetime `:` lifetime-bounds
//                       | binder? type (`:` bounds | (`=` | `==`) type) )
void parse_predicate(Cursor& cursor) {
  skip_attributes(cursor);
  if (at_lone_lifetime(cursor)) {
    cursor.eat_lifetime();
    cursor.expect_colon();
    return parse_lifetime_bounds(cursor);
  }
  eat_binder(cursor, "for");
  parse_type(cursor);
  // `==` has to be tried first, since `=` would match its first half.
  if (cursor.eat("==") || cursor.eat('=')) return parse_type(cursor);
  cursor.expect_colon();
  parse_bounds(cursor);
}

bool at_end_of_where_clause(const Cursor& cursor) {
  return cursor.at_end() || cursor.at(';') || cursor.at_group(Delimiter::brace);
}

}  // namespace

// generics: (`<` generic-param,* `>`)?
Generics parse_generics(Cursor& cursor) {
  Generics generics;
  if (!cursor.at('<')) return generics;
  generics.opening_bracket = cursor.next_tokens(1);
  generics.closing_bracket = parse_angle_list(cursor, [&](Cursor& element) {
    GenericParam param = parse_generic_param(element);
    // The comma is only recorded here; parse_angle_list consumes it. A last parameter without one
    // keeps an empty range.
    if (element.at(',')) param.comma = element.next_tokens(1);
    generics.params.push_back(param);
  });
  return generics;
}

// binder: `for` `<` generic-param,* `>`, or the same with `unsafe`
bool eat_binder(Cursor& cursor, std::string_view keyword) {
  // Both tokens are checked before either is consumed, so `unsafe fn()` is left untouched and
  // parse_type can go on to a function pointer.
  if (!cursor.at_word(keyword) || !cursor.ahead().at('<')) return false;
  const Nesting nesting(cursor);
  cursor.advance();
  parse_angle_list(cursor, parse_generic_param);
  return true;
}

// where-clause: (`where` predicate,*)?, as nothing if there are no predicates
Syntax parse_where_clause(Cursor& cursor) {
  const TokenIndex start = cursor.position();
  if (!cursor.eat_word("where") || at_end_of_where_clause(cursor)) return {};
  do {
    parse_predicate(cursor);
  } while (cursor.eat(',') && !at_end_of_where_clause(cursor));
  // A trailing comma stays in the range: `where T: A, {` yields `where T: A,`.
  return cursor.since(start);
}

}  // namespace vorn
