#pragma once

#include "tokens/ident.h"
#include "tokens/token_stream.h"

namespace vorn {

// The call that validates one field under its path, without a `;`.
TokenStream field_validation_call(const Ident& field);

}  // namespace vorn
