/*
 * Builds the `impl` block from a parsed item: a header, the signature of `validate`, one call for
 * each field in order, and the hook's call last.
 */
#include "lib/expand.h"

#include "lib/field_validation_call.h"
#include "lib/hook_call.h"
#include "lib/impl_generics.h"
#include "lib/panic.h"
#include "tokens/quote.h"

namespace vorn {
namespace {

const Ident& field_ident(const Field& field) {
  if (!field.ident) throw Panic{"called `Option::unwrap()` on a `None` value"};
  return *field.ident;
}

TokenStream implementation_header(const Ident& name, const ImplGenerics& generics) {
  // Each `#` takes the next argument: `struct A<T>` gives `impl<T> crate::validation::Validate for
  // A<T>`.
  return quote("impl # crate::validation::Validate for # # #", generics.parameters, name,
               generics.arguments, generics.where_clause);
}

TokenStream method_signature() {
  return quote(R"(
    fn validate<P, R>(&self, _root: &crate::Root, _path: P, _report: &mut R)
    where
        P: Fn() -> crate::Path,
        R: FnMut(&dyn Fn() -> crate::Path, crate::validation::Error),
  )");
}

}  // namespace

TokenStream expand(const Item& item, const Compiler& compiler) {
  // This comes before the test of the kind, so a malformed attribute on an `enum` is reported as
  // such.
  const TokenStream hook = hook_call(item.attributes, compiler);
  if (item.kind != Item::Kind::structure) {
    throw Panic{"#[derive(Validate)] only works on `struct`s"};
  }

  TokenStream field_statements;
  for (const Field& field : item.fields) {
    field_validation_call(field_ident(field)).append_to(field_statements);
    // The call is a bare expression; without this mark the next field's `self` would follow it
    // directly.
    field_statements.push({.kind = TokenKind::punct, .mark = ';'});
  }

  const TokenStream header = implementation_header(item.name, split_generics(item.generics));
  return quote("# { # { # # } }", header, method_signature(), field_statements, hook);
}

}  // namespace vorn
