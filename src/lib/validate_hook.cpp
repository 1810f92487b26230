/*
 * Reads the key, the `=` and the string in turn, then makes the string's value into an identifier.
 */
#include "lib/validate_hook.h"

#include <optional>
#include <string>
#include <utility>

#include "lib/panic.h"
#include "syntax/string_literal.h"

namespace vorn {
namespace {

std::string take_string(Cursor& cursor, const Compiler& compiler) {
  std::optional<std::string> value;
  if (cursor.at_literal()) {
    value = string_literal_value(compiler.literal_text(cursor.peek().span.tree));
  }
  // This covers both another kind of token and a literal that gave no string value. The cursor has
  // not moved yet, so the error points at that token.
  if (!value) cursor.expected("string literal");
  cursor.advance();
  return std::move(*value);
}

}  // namespace

ValidateHook ValidateHook::parse(Cursor& cursor, const Compiler& compiler) {
  const Ident key = cursor.take_unreserved_name();
  if (key.printed_name() != "validate_hook") throw Panic{"unrecognized vorn attribute"};

  // Unlike the others, this message is the same at the end of the argument.
  if (!cursor.eat('=')) cursor.fail("expected `=`");

  const std::string name = take_string(cursor, compiler);
  std::optional<Ident> function = Ident::create(name, key.span(), compiler);
  // `debug_form` adds double quotes inside the backquotes, so the name `a b` is shown as `"a b"`
  // between them.
  if (!function) throw Panic{'`' + debug_form(name) + "` is not a valid identifier"};
  return {std::move(*function)};
}

}  // namespace vorn
