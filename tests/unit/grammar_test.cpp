/*
 * Checks how far the parser reads, using little more than the names of the fields it finds.
 * `parse` turns a piece of code into those names, or into an error message with the place it
 * points at, so that each case is a comparison of two strings. Types and expressions are tested by
 * placing a sample ahead of further fields: if the parser stops too early or too late, the names
 * change or an error takes their place. The last test pins both the wording and the position of
 * errors.
 */
#include <gtest/gtest.h>

#include "support/snippet.h"
#include "syntax/item.h"
#include "syntax/parse_error.h"

namespace vorn::testing {
namespace {

// The names of the fields, `_` for an unnamed one; or else the error, as "message @ rest of code".
std::string parse(const std::string& code) {
  // Declared outside the `try`, because the handler needs it to turn the span of an error back
  // into an offset.
  const Snippet snippet(code);
  Source source(snippet.tokens());
  try {
    std::string names;
    for (const Field& field : parse_item(source).fields) {
      // The separator is chosen before the name is added, so the first field gets none. An item
      // without fields gives an empty string.
      names += names.empty() ? "" : " ";
      names += field.ident ? field.ident->printed_name() : "_";
    }
    return names;
  } catch (const ParseError& error) {
    // A call-site span stands for no place in the code, so it is told apart before an offset is
    // asked for. For `struct fn;` the error lies at offset 7 and the result ends in `@ fn;`.
    const bool at_call_site = error.span == Span::call_site();
    return error.message + " @ " +
           (at_call_site ? "call site" : code.substr(snippet.offset(error.span)));
  }
}

TEST(Grammar, FindsTheFieldsOfItems) {
  // A parenthesis after `pub` can be part of the visibility or begin the type: `pub(crate) (u8)`
  // has both, while in `pub (crate::A)` and `pub (u8, u8)` it belongs to the type. `union` is a
  // keyword only by position, so `union union<T>` declares a union of that name. The enum case
  // expects no names, as the fields of variants are not reported.
  const std::pair<const char*, const char*> cases[] = {
      {"pub(in ::a::b) struct S { pub(crate) a: A, pub(self) b: B, pub(super) c: C, }", "a b c"},
      {"struct S(pub (u8, u8), pub (crate::A), pub(crate) (u8), #[a] pub ());", "_ _ _ _"},
      {"struct union { union: u8, async: u8, dyn: u8, try: u8, gen: u8, r#fn: u8 }",
       "union async dyn try gen r#fn"},
      {"#[unsafe(a)] #[a = m!(b)] union union<T> where T: A { pub unsafe a: T }", "a"},
      {"enum E<T> where T: A { #[a] A = 1 << 2, B(u8) = f::<A, B>(), pub C { a: u8 } = a < b, }",
       ""},
      {"struct S<T = A<u8>, const N: i8 = -1, const M: u8 = { 1 }, const B: bool = N> { a: T }",
       "a"},
      {"struct S where #[a] for<'a> &'a T: A, for<T: B> T:, A = B, 'a: 'b + { a: T }", "a"},
      {"««#[«a»] «» struct S { «» a: «u8», «pub» b: u8, #[«c»] «pub(crate)» c: ««u8»» }»»",
       "a b c"},
      {"struct S where 'a + A: B { a: [u8; async | 1] }", "a"},
      {"struct S(«» «u8», «pub» «(u8, u8)», «»(u8));", "_ _ _"},
      {"struct S { «a: u8,» b: «u8, c: u8» }", "a b c"},
  };
  for (const auto& [code, names] : cases) EXPECT_EQ(parse(code), names) << code;
}

TEST(Grammar, FindsTheEndOfEveryType) {
  // The loop variable is a `std::string` so that the literals below can be joined to it with `+`;
  // two `const char*` could not be.
  for (const std::string type : {
           "::a::B::<C, D>::E<>",
           "$crate::A<Self, self::B, super::C>",
           "<A<B, C> as D<E, F>>::G<H, I>",
           "&'a mut *const [[u8; 4]]",
           "&pin mut &pin const pin",
           "&A.{x, y}",
           "((), (A,), (A, B), (A), !, _)",
           "dyn 'a + A<B, C> + ?Sized + (for<'a> D<'a>) +",
           "impl use<'a, T, Self> + const A + [const] B + ~const C + async Fn() + !D",
           "(dyn, dyn::A, dyn<A>, dyn!(), dyn (A), async, try, builtin)",
           "(A + B, 'a + A, ?A, (A) + B, for<'a> A<'a> + B, async + A)",
           "for<'a, 'b> unsafe extern \"C\" fn(#[a] x: &'a u8, _: A, B::C, rest: ...) -> A<B, C>",
           "dyn Fn(A, B) -> &u8 + Fn::() + Send",
           "(m!(,), a::m![;], m!{})",
           "A<'a, 'a + B, 1, -1, true, \"s\", { a, b }, const { 1 }, _,>",
           "A<B = C, D<'a> = E, F: G + H, I = 1, f(..): J, T::f(..)>",
           "unsafe<'a> &'a unsafe fn()",
           "builtin # field_of(A, b)",
           "(&«dyn A + B», «A» + B, «a»::B, «m»!(), dyn «A» + «'a», &«'a» «u8»)",
           "A<«'a», «u8», «-1», -«1», «{ 1 }», B = ««1»», «A» + B, «C» = D, «E»: F>",
       }) {
    // A comma between `<` and `>` is not shielded by a token group as one in parentheses is, so
    // the parser has to match angle brackets itself. If it ended `A<B = C, D<'a> = E>` at the
    // first comma, the rest would be read as another field and the result would not be `a b`.
    EXPECT_EQ(parse("struct S { a: " + type + ", b: u8 }"), "a b") << type;
  }
}

TEST(Grammar, FindsTheEndOfEveryExpression) {
  for (const std::string expression : {
           "a < b",
           "-a.b::<C, D>()?.await[0] > !*&c",
           "<A as B<C, D>>::E < <F<G, H>>::I",
           "a as B<C, D> as u8 <= 1",
           "a as «u8» < «b» + «|c, d| e»",
           "for<'a, 'b> |(a, b): C<D, E>, f| -> G<H, I> { a | b }",
           "async move |a, b| || c | d",
           "if let | A | 5.. | 0..=1 = c { 1 } else if raw < 1 { 2 } else { 3 }",
           "'a: for x in 0.. { break 'a }",
           "match a { | 0.. | B { c: 1 } => 1, _ if <D>::E => 2 }",
           "unsafe { &raw const a }",
           "#[a] A::<B, C> { d: 1, ..e }",
           "m!(< as) + builtin # offset_of(A, b)",
           "{ #![a] use a::b as _; impl<T: A> B for C<T> {} let x: D<'a> = 1; x }",
           "{ macro_rules! m { (as <) => {} } macro n(<) { as } }",
           "try bikeshed A<B, C> { do yeet 1 }",
           "for a.. | b in c { continue } | continue 'a | d",
           "&pin mut a as u8 <<= || -> impl A + B { c }",
           "..",
           "return",
       }) {
    // Each expression stands once where a comma ends it and once where the closing bracket does.
    // The `>` in `c > d` is bait: with `a < b` as the sample, a `<` taken for an opening bracket
    // could find its partner there and swallow the field `b`. `..` and `return` have to end
    // without an operand in both places.
    EXPECT_EQ(parse("struct S { a: u8 = " + expression + ", b: [u8; " + expression +
                    "] = c > d, e: u8 }"),
              "a b e")
        << expression;
  }
}

TEST(Grammar, RefusesMalformedInputAtTheOffendingToken) {
  // Input that runs out inside a group is reported at the closing delimiter, as in `struct S { a
  // }`, and at the call site when the whole input is over. Elsewhere the position shows how far
  // the parser got: `1 b: u8` fails at `b`, but in `1 + b: u8` the `b` is an operand and the error
  // moves on to the colon. In `|x, b: u8` the comma separates closure parameters, so the search
  // for the second `|` runs to the end of the braces.
  const std::pair<const char*, const char*> cases[] = {
      {"", "unexpected end of input, expected `struct`, `enum` or `union` @ call site"},
      {"struct S(u8)", "unexpected end of input, expected `;` @ call site"},
      {"struct S { a }", "unexpected end of input, expected `:` @ }"},
      {"struct S { a: (A<B) }", "unexpected end of input, expected `,` or `>` @ ) }"},
      {"struct S {} ;", "unexpected token @ ;"},
      {"struct S; «« » x»", "unexpected token @ x»"},
      {"fn f() {}", "expected `struct`, `enum` or `union` @ fn f() {}"},
      {"struct fn;", "expected identifier, found keyword `fn` @ fn;"},
      {"union U;", "expected `{` @ ;"},
      {"struct S { a: u8 b: u8 }", "expected `,` @ b: u8 }"},
      {"struct S { a: «u8» «» b: u8 }", "expected `,` @ b: u8 }"},
      {"struct S { a: u8 = 1 b: u8 }", "expected `,` @ b: u8 }"},
      {"struct S { a: u8 = 1 + b: u8 }", "expected `,` @ : u8 }"},
      {"struct S { a: u8 = |x, b: u8 }", "unexpected end of input, expected `|` @ }"},
      {"struct S { a: u8 = 1 + pub b }", "expected expression @ pub b }"},
      {"struct S { a: u8 = b => c }", "expected `,` @ => c }"},
      {"struct S { a: u8 = , }", "expected expression @ , }"},
      {"struct S { a: , }", "expected type @ , }"},
      {"struct S { a: u8,, }", "expected identifier @ , }"},
      {"struct S { a::b }", "expected `:` @ ::b }"},
      {"struct S { a: 'a }", "expected type @ 'a }"},
      {"struct S { a: *u8 }", "expected `const` or `mut` @ u8 }"},
      {"struct S { a: <A> }", "unexpected end of input, expected `::` @ }"},
      {"struct S { a: [u8; 1 2] }", "unexpected token @ 2] }"},
      {"struct S { a: A<b::C = D> }", "expected `,` or `>` @ = D> }"},
      {"struct S { #[a b] c: u8 }", "unexpected token @ b] c: u8 }"},
      {"struct S<'a: T>;", "expected `,` or `>` @ T>;"},
      {"struct S<const N>;", "expected `:` @ >;"},
      {"struct S where T: A B: C;", "expected `{` or `;` @ B: C;"},
      {"enum E { A = 1 B }", "expected `,` @ B }"},
  };
  for (const auto& [code, error] : cases) EXPECT_EQ(parse(code), error) << code;
}

}  // namespace
}  // namespace vorn::testing
