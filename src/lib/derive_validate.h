#pragma once

#include "tokens/compiler.h"
#include "tokens/token_stream.h"

namespace vorn {

// One use of the derive. Returns the implementation, or compile-error tokens if the input is not an
// item definition; throws a `Panic` if the derive is misused.
TokenStream derive_validate(TokenStream input, const Compiler& compiler);

}  // namespace vorn
