// The rules that the files of the parser share. Each consumes what it names or throws a
// `ParseError`, and none backtracks: a few tokens of lookahead decide.
#pragma once

#include <cstdint>
#include <string_view>

#include "syntax/cursor.h"
#include "syntax/item.h"

namespace vorn {

// Whether a `+` continues a type. It does not in `&dyn A + B`, `fn() -> A + B` or `x as u8 + 1`.
enum class Plus : std::uint8_t { forbidden, allowed };

// attribute.cpp
Attribute parse_attribute(Cursor& cursor);
void skip_attributes(Cursor& cursor);
// An outer or an inner attribute, where a `#` may also be something else.
bool eat_attribute(Cursor& cursor);

// bound.cpp
bool at_bound(const Cursor& cursor);
bool at_lone_lifetime(const Cursor& cursor);
bool at_async_modifier(const Cursor& cursor);
void parse_bounds(Cursor& cursor, Plus plus = Plus::allowed);
void parse_lifetime_bounds(Cursor& cursor);

// expression.cpp
void parse_expression(Cursor& cursor);
bool eat_const_argument(Cursor& cursor);

// generics.cpp
Generics parse_generics(Cursor& cursor);
bool eat_binder(Cursor& cursor, std::string_view keyword);
Syntax parse_where_clause(Cursor& cursor);

// path.cpp
bool at_path(const Cursor& cursor);
// Returns whether the path was a single segment.
bool parse_path(Cursor& cursor);
// Returns the printed name of the path if it was a single identifier, and otherwise nothing.
std::string_view parse_simple_path(Cursor& cursor);
void parse_qualified_self(Cursor& cursor);
void parse_generic_arguments(Cursor& cursor);

// type.cpp
void parse_type(Cursor& cursor, Plus plus = Plus::allowed);
bool at_path_type(const Cursor& cursor);
void finish_path_type(Cursor& cursor, Plus plus);
void parse_return_type(Cursor& cursor);

// element,*: elements between commas, a trailing one allowed, up to the end of a group.
template <typename Rule>
void parse_list(Cursor cursor, Rule parse_element) {
  while (!cursor.at_end()) {
    parse_element(cursor);
    if (!cursor.at_end()) cursor.expect(',');
  }
}

// `<` element,* `>`. Returns the `>`.
template <typename Rule>
Syntax parse_angle_list(Cursor& cursor, Rule parse_element) {
  cursor.expect('<');
  while (!cursor.at('>')) {
    parse_element(cursor);
    if (!cursor.at('>') && !cursor.eat(',')) cursor.expected("`,` or `>`");
  }
  const Syntax closing_bracket = cursor.next_tokens(1);
  cursor.advance();
  return closing_bracket;
}

}  // namespace vorn
