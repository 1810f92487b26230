#include "lib/impl_generics.h"

#include "tokens/quote.h"

namespace vorn {
namespace {

TokenStream as_parameter(const GenericParam& param) {
  return quote("# # #", param.prefix, param.name, param.constraint);
}

TokenStream as_argument(const GenericParam& param) { return quote("#", param.name); }

// The lifetimes come first. Every parameter takes its own comma along, so only the last one of the
// definition can lack one, and it needs one if it has been moved in front of others.
TokenStream angle_list(const Generics& generics, TokenStream (*write)(const GenericParam&)) {
  if (generics.params.empty()) return {};
  TokenStream list;
  bool needs_comma = false;
  for (const bool lifetimes : {true, false}) {
    for (const GenericParam& param : generics.params) {
      if (param.is_lifetime != lifetimes) continue;
      quote(needs_comma ? ", # #" : "# #", write(param), param.comma).append_to(list);
      needs_comma = param.comma.empty();
    }
  }
  return quote("# # #", generics.opening_bracket, list, generics.closing_bracket);
}

}  // namespace

ImplGenerics split_generics(const Generics& generics) {
  return {angle_list(generics, as_parameter), angle_list(generics, as_argument),
          generics.where_clause};
}

}  // namespace vorn
