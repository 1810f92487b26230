/*
 * Makes the error's message a string literal and splices it in where the `#` stands.
 */
#include "syntax/parse_error.h"

#include "tokens/literal.h"
#include "tokens/quote.h"

namespace vorn {

TokenStream ParseError::to_compile_error() const {
  const Literal text = Literal::string(message, span);
  return quote_spanned(span, "::core::compile_error! { # }", {Splice(text)});
}

}  // namespace vorn
