#pragma once

#include "syntax/item.h"
#include "tokens/token_stream.h"

namespace vorn {

// An item's generics as the header of an implementation needs them.
struct ImplGenerics {
  TokenStream parameters;  // After `impl`: with attributes and bounds, without defaults.
  TokenStream arguments;   // After the type's name: the names alone.
  Syntax where_clause;
};

ImplGenerics split_generics(const Generics& generics);

}  // namespace vorn
