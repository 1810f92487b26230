#pragma once

#include <vector>

#include "syntax/item.h"
#include "tokens/compiler.h"
#include "tokens/token_stream.h"

namespace vorn {

// The statement that calls the hook of the last `vorn` attribute; empty if there is none. Throws a
// `Panic` at the first one that is malformed.
TokenStream hook_call(const std::vector<Attribute>& attributes, const Compiler& compiler);

}  // namespace vorn
