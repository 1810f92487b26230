#include "syntax/parse_error.h"

#include "tokens/literal.h"
#include "tokens/quote.h"

namespace vorn {

TokenStream ParseError::to_compile_error() const {
  const Literal text = Literal::string(message, end);
  const TokenStream argument = quote_spanned(end, "{ # }", {Splice(text)});
  return quote_spanned(start, "::core::compile_error! #", {Splice(argument)});
}

}  // namespace vorn
