/*
 * Reads attributes, keeping the name, the form and the arguments in a group. The value after a `=`
 * is passed over and not kept.
 */
#include "syntax/grammar.h"

namespace vorn {
namespace {

// meta: `[` simple-path (group | `=` expression)? `]`
Attribute parse_meta(Cursor& cursor) {
  Cursor contents = cursor.take_group(Delimiter::bracket);
  Attribute attribute;
  // `unsafe(…)` is the one attribute that begins with a keyword.
  attribute.name = contents.eat_word("unsafe") ? "unsafe" : parse_simple_path(contents);
  if (contents.eat('=')) {
    attribute.form = Attribute::Form::name_value;
    parse_expression(contents);
  } else if (contents.at_group()) {
    attribute.form = Attribute::Form::list;
    attribute.arguments = contents.take_verbatim_group();
  }
  contents.expect_end();
  return attribute;
}

}  // namespace

// attribute: `#` meta
Attribute parse_attribute(Cursor& cursor) {
  cursor.expect('#');
  return parse_meta(cursor);
}

void skip_attributes(Cursor& cursor) {
  while (cursor.at('#')) parse_attribute(cursor);
}

bool eat_attribute(Cursor& cursor) {
  // The copy leaves the caller's cursor in place if no attribute follows, since a `#` alone does
  // not prove one.
  Cursor rest = cursor;
  if (!rest.eat('#')) return false;
  rest.eat('!');
  if (!rest.at_group(Delimiter::bracket)) return false;
  // `rest` is past the marks and at the bracket, where `parse_meta` begins.
  cursor = rest;
  parse_meta(cursor);
  return true;
}

}  // namespace vorn
