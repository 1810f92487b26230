/*
 * Reads paths and the arguments of their segments. Arguments lead back into types and paths, so
 * the functions here and parse_type call each other for nested brackets. No tree is built: the
 * cursor moves on, and the results tell the caller only whether a path was one segment, or its
 * name if it was one identifier.
 */
#include "syntax/grammar.h"

namespace vorn {
namespace {

bool at_segment(const Cursor& cursor) {
  return cursor.at_ident() && cursor.keyword() != Keyword::strict;
}

void parse_segment_name(Cursor& cursor) {
  if (!at_segment(cursor)) cursor.expected("identifier");
  cursor.advance();
}

// `<=` is a comparison, as in `x as u8 <= 9`.
bool at_segment_arguments(const Cursor& cursor) {
  // `<<` still opens arguments, as in `A<<T as B>::C>`.
  return (cursor.at('<') && !cursor.at("<=") && !cursor.at("<<=")) ||
         cursor.at_group(Delimiter::parenthesis);
}

// call-arguments: `(` (`..` | type,*) `)` return-type?
void parse_call_arguments(Cursor& cursor) {
  Cursor contents = cursor.take_group(Delimiter::parenthesis);
  if (contents.eat("..")) return contents.expect_end();
  parse_list(contents, [](Cursor& argument) { parse_type(argument); });
  parse_return_type(cursor);
}

// segment: identifier (`::`? (generic-arguments | call-arguments))?
void parse_segment(Cursor& cursor) {
  parse_segment_name(cursor);
  // The `::` is taken only if arguments follow; otherwise it stays for the loop in parse_path,
  // which starts the next segment after it.
  if (cursor.at("::") && at_segment_arguments(cursor.ahead(2))) cursor.eat("::");
  if (!at_segment_arguments(cursor)) return;
  if (cursor.at('<')) return parse_generic_arguments(cursor);
  parse_call_arguments(cursor);
}

// term: const-argument | type
void parse_term(Cursor& cursor) {
  if (!eat_const_argument(cursor)) parse_type(cursor);
}

// constraint: `=` term | `:` bounds
bool eat_constraint(Cursor& cursor) {
  if (cursor.eat('=')) {
    parse_term(cursor);
  } else if (cursor.eat_colon()) {
    parse_bounds(cursor);
  } else {
    return false;
  }
  return true;
}

// generic-argument: lifetime | term | segment constraint
void parse_generic_argument(Cursor& cursor) {
  if (at_lone_lifetime(cursor)) {
    cursor.eat_lifetime();
  } else if (at_path_type(cursor)) {
    // `Item = u8` and `Item` both begin as a path, so the path is read first and what follows
    // decides. After `a::B` no constraint is tried, and a `=` there makes parse_angle_list fail.
    const bool is_segment = parse_path(cursor);
    if (!is_segment || !eat_constraint(cursor)) finish_path_type(cursor, Plus::allowed);
  } else {
    parse_term(cursor);
  }
}

}  // namespace

bool at_path(const Cursor& cursor) { return at_segment(cursor) || cursor.at("::"); }

// path: `::`? segment (`::` segment)*
bool parse_path(Cursor& cursor) {
  bool is_segment = !cursor.eat("::");
  for (parse_segment(cursor); cursor.eat("::"); parse_segment(cursor)) is_segment = false;
  return is_segment;
}

// simple-path: `::`? identifier (`::` identifier)*
std::string_view parse_simple_path(Cursor& cursor) {
  std::string_view name = cursor.eat("::") ? std::string_view() : cursor.word();
  for (parse_segment_name(cursor); cursor.eat("::"); parse_segment_name(cursor)) name = {};
  return name;
}

// qualified-self: `<` type (`as` path)? `>`, before a `::`
void parse_qualified_self(Cursor& cursor) {
  cursor.expect('<');
  parse_type(cursor);
  if (cursor.eat_word("as")) parse_path(cursor);
  cursor.expect('>');
  // Only checked here, since parse_path takes it as its leading `::`.
  if (!cursor.at("::")) cursor.expected("`::`");
}

// generic-arguments: `<` generic-argument,* `>`
void parse_generic_arguments(Cursor& cursor) {
  // Arguments that are paths bypass parse_type and its guard, so `A<A<A<u8>>>` needs this one.
  const Nesting nesting(cursor);
  parse_angle_list(cursor, parse_generic_argument);
}

}  // namespace vorn
