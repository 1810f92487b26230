/*
 * Turns helper attributes into the statement that calls the hook. Each `vorn` attribute is checked
 * for its form, its arguments are parsed as a source of their own, and a failure in either step
 * becomes a `Panic`.
 */
#include "lib/hook_call.h"

#include <string_view>

#include "lib/panic.h"
#include "lib/validate_hook.h"
#include "syntax/parse_error.h"
#include "tokens/quote.h"

namespace vorn {
namespace {

[[noreturn]] void refuse_attribute(std::string_view reason) {
  throw Panic{"failed to parse attribute: Error(" + debug_form(reason) + ')'};
}

ValidateHook parse_helper_attribute(const Attribute& attribute, const Compiler& compiler) {
  if (attribute.form == Attribute::Form::path) {
    refuse_attribute("expected attribute arguments in parentheses: #[vorn(...)]");
  }
  if (attribute.form == Attribute::Form::name_value) {
    refuse_attribute("expected parentheses: #[vorn(...)]");
  }
  try {
    // A parse takes notes in its source, and the item's is not ours to change.
    Source group(quote("#", attribute.arguments));
    // The quoted source holds a single group, so reading starts inside it.
    Cursor cursor = Cursor(group).inside();
    ValidateHook hook = ValidateHook::parse(cursor, compiler);
    // `parse` stops after the literal; whatever follows it, even a comma, is refused here.
    cursor.expect_end();
    return hook;
  } catch (const ParseError& error) {
    refuse_attribute(error.message);
  }
}

}  // namespace

TokenStream hook_call(const std::vector<Attribute>& attributes, const Compiler& compiler) {
  TokenStream statement;
  for (const Attribute& attribute : attributes) {
    if (attribute.name != "vorn") continue;
    const ValidateHook hook = parse_helper_attribute(attribute, compiler);
    // A later attribute replaces the statement, but the earlier ones have still been parsed.
    statement = quote("#(self, _root, _path, _report);", hook.function);
  }
  return statement;
}

}  // namespace vorn
