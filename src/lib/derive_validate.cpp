/*
 * Parses the input as an item and expands it; a `ParseError` becomes tokens here, while a `Panic`
 * passes on to the caller.
 */
#include "lib/derive_validate.h"

#include <utility>

#include "lib/expand.h"
#include "syntax/item.h"
#include "syntax/parse_error.h"

namespace vorn {

TokenStream derive_validate(TokenStream input, const Compiler& compiler) {
  Source source(std::move(input));
  try {
    return expand(parse_item(source), compiler);
  } catch (const ParseError& error) {
    return error.to_compile_error();
  }
}

}  // namespace vorn
