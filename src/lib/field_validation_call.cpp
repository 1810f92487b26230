/*
 * Writes `self.item_count.validate(_root, || _path().field("itemCount"), _report,)`: the access
 * keeps the field's own identifier, and only the path entry is in camel case.
 */
#include "lib/field_validation_call.h"

#include "lib/camel_case.h"
#include "tokens/literal.h"
#include "tokens/quote.h"

namespace vorn {

TokenStream field_validation_call(const Ident& field) {
  const auto entry = Literal::string(camel_case(field.printed_name()));
  return quote("self.#.validate(_root, || _path().field(#), _report,)", field, entry);
}

}  // namespace vorn
