#pragma once

#include "syntax/item.h"
#include "tokens/compiler.h"
#include "tokens/token_stream.h"

namespace vorn {

// The implementation of `Validate` for an item. Throws a `Panic` for a malformed helper attribute,
// for an item that is no structure and for an unnamed field, in that order.
TokenStream expand(const Item& item, const Compiler& compiler);

}  // namespace vorn
