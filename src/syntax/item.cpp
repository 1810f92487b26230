#include "syntax/item.h"

#include <utility>

#include "syntax/grammar.h"

namespace vorn {
namespace {

// visibility: `pub` (`(` (`crate` | `self` | `super` | `in` simple-path) `)`)?
void skip_visibility(Cursor& cursor) {
  if (!cursor.eat_word("pub") || !cursor.at_group(Delimiter::parenthesis)) return;
  Cursor scope = cursor.inside();
  if (scope.eat_word("in")) {
    parse_simple_path(scope);
    scope.expect_end();
    return cursor.advance();
  }
  // Any other parentheses are the type of a tuple field: `pub (u8, u8)`, `pub (crate::A)`.
  const bool is_module =
      scope.eat_word("crate") || scope.eat_word("self") || scope.eat_word("super");
  if (is_module && scope.at_end()) cursor.advance();
}

// field-type: type (`=` expression)?
void parse_field_type(Cursor& cursor) {
  parse_type(cursor);
  if (cursor.eat('=')) parse_expression(cursor);
}

// named-field: attribute* visibility? `unsafe`? name `:` field-type
Field parse_named_field(Cursor& cursor) {
  skip_attributes(cursor);
  skip_visibility(cursor);
  cursor.eat_word("unsafe");
  Field field{cursor.take_name()};
  cursor.expect_colon();
  parse_field_type(cursor);
  return field;
}

// tuple-field: attribute* visibility? field-type
Field parse_tuple_field(Cursor& cursor) {
  skip_attributes(cursor);
  skip_visibility(cursor);
  parse_field_type(cursor);
  return {};
}

// fields: `{` named-field,* `}` | `(` tuple-field,* `)`
std::vector<Field> parse_fields(Cursor& cursor, Delimiter delimiter) {
  const auto parse_field = delimiter == Delimiter::brace ? parse_named_field : parse_tuple_field;
  std::vector<Field> fields;
  parse_list(cursor.take_group(delimiter),
             [&](Cursor& element) { fields.push_back(parse_field(element)); });
  return fields;
}

// variant: attribute* visibility? name fields? (`=` expression)?
void parse_variant(Cursor& cursor) {
  skip_attributes(cursor);
  skip_visibility(cursor);
  cursor.take_name();
  if (cursor.at_group(Delimiter::brace) || cursor.at_group(Delimiter::parenthesis)) {
    parse_fields(cursor, cursor.peek().delimiter);
  }
  if (cursor.eat('=')) parse_expression(cursor);
}

// body: `(` tuple-field,* `)` where-clause `;` | where-clause `;`   of a structure
//     | where-clause `{` named-field,* `}`                          of a structure or a union
//     | where-clause `{` variant,* `}`                              of an enumeration
void parse_body(Cursor& cursor, Item& item) {
  const bool is_structure = item.kind == Item::Kind::structure;
  const bool is_tuple = is_structure && cursor.at_group(Delimiter::parenthesis);
  if (is_tuple) item.fields = parse_fields(cursor, Delimiter::parenthesis);
  item.generics.where_clause = parse_where_clause(cursor);

  if (is_tuple || (is_structure && cursor.at(';'))) {
    cursor.expect(';');
  } else if (!cursor.at_group(Delimiter::brace)) {
    cursor.expected(is_structure ? "`{` or `;`" : "`{`");
  } else if (item.kind == Item::Kind::enumeration) {
    parse_list(cursor.take_group(Delimiter::brace), parse_variant);
  } else {
    item.fields = parse_fields(cursor, Delimiter::brace);
  }
}

Item::Kind parse_kind(Cursor& cursor) {
  if (cursor.eat_word("struct")) return Item::Kind::structure;
  if (cursor.eat_word("enum")) return Item::Kind::enumeration;
  if (cursor.eat_word("union")) return Item::Kind::union_;
  cursor.expected("`struct`, `enum` or `union`");
}

}  // namespace

// item: attribute* visibility? (`struct` | `enum` | `union`) name generics body
Item parse_item(Source& source) {
  Cursor cursor(source);
  std::vector<Attribute> attributes;
  while (cursor.at('#')) attributes.push_back(parse_attribute(cursor));
  skip_visibility(cursor);
  Item item{.attributes = std::move(attributes),
            .kind = parse_kind(cursor),
            .name = cursor.take_name(),
            .generics = parse_generics(cursor),
            .fields = {}};
  parse_body(cursor, item);
  cursor.expect_end();
  return item;
}

}  // namespace vorn
