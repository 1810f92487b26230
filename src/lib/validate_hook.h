#pragma once

#include "syntax/cursor.h"
#include "tokens/compiler.h"
#include "tokens/ident.h"

namespace vorn {

// The argument of a helper attribute: `validate_hook = "name"`.
struct ValidateHook {
  // The hook function. It has the span of the key, where the compiler reports a missing one.
  Ident function;

  // Stops after the literal. Throws a `Panic` for another key or for a name that is no identifier,
  // and a `ParseError` for anything else.
  static ValidateHook parse(Cursor& cursor, const Compiler& compiler);
};

}  // namespace vorn
