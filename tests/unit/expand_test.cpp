/*
 * Runs the derive on short pieces of source and compares the printed tokens, or the panic message,
 * with fixed text. Where spans are shown, the numbers are byte offsets into the snippet, so
 * editing it shifts them.
 */
#include <gmock/gmock.h>

#include "support/snippet.h"

namespace vorn::testing {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

// The call to the hook is placed at `validate_hook`, offset 7, not at its string, offset 23.
// Tokens without `@` have the call site.
TEST(Expand, WritesEveryTokenWithItsSpacingAndSpan) {
  EXPECT_EQ(
      derive(R"(#[vorn(validate_hook = "check")] struct r#S { item_count: u8, pub r#type: T })",
             Spans::shown),
      "impl crate :: validation :: Validate for r#S@40 { "
      "fn validate < P , R > ( & self , _root : & crate :: Root , _path : P , _report : & mut R ) "
      "where P : Fn ( ) -> crate :: Path , "
      "R : FnMut ( & dyn Fn ( ) -> crate :: Path , crate :: validation :: Error ) , { "
      R"(self . item_count@46 . validate ( _root , || _path ( ) . field ( "itemCount" ) , _report , ) ; )"
      R"(self . r#type@66 . validate ( _root , || _path ( ) . field ( "r#type" ) , _report , ) ; )"
      "check@7 ( self , _root , _path , _report ) ; } }");
}

// Empty parentheses hold no unnamed field, so they cause no panic, and empty fragments after the
// item are no stray tokens.
TEST(Expand, GivesAnEmptyBodyWithoutFields) {
  for (const char* code : {"struct S;", "struct S {}", "struct S();", "struct S; «» ««»»"}) {
    EXPECT_THAT(derive(code), EndsWith("Error ) , { } }")) << code;
  }
}

// Both names become `aB`, yet each field gets its own call.
TEST(Expand, KeepsFieldsWhosePathEntriesClash) {
  EXPECT_THAT(
      derive("struct S { a_b: u8, aB: u8 }"),
      HasSubstr(
          R"("aB" ) , _report , ) ; self . aB . validate ( _root , || _path ( ) . field ( "aB")"));
}

TEST(Expand, RefusesAttributesThenOtherItemsThenUnnamedFields) {
  const char* const not_a_struct = "panic: #[derive(Validate)] only works on `struct`s";
  const char* const unnamed = "panic: called `Option::unwrap()` on a `None` value";
  // Rows with several faults fix the order: a bad attribute wins over an enum, and a stray `;`
  // over both.
  const std::pair<const char*, const char*> cases[] = {
      {"enum E {}", not_a_struct},
      {"enum E { A(u8) }", not_a_struct},
      {"union U { a: u8 }", not_a_struct},
      {R"(#[vorn(validate_hook = "f")] enum E {})", not_a_struct},
      {"struct S(u8);", unnamed},
      {R"(#[vorn(validate_hook = "f")] struct S(u8);)", unnamed},
      {"#[vorn(x)] enum E {}", "panic: unrecognized vorn attribute"},
      {"#[vorn(x)] struct S(u8);", "panic: unrecognized vorn attribute"},
      {"#[vorn(x)] enum E {};", R"(:: core :: compile_error ! { "unexpected token" })"},
  };
  for (const auto& [code, result] : cases) EXPECT_EQ(derive(code), result) << code;
}

TEST(Expand, SpansCompileErrorTokens) {
  EXPECT_EQ(derive("struct S; x", Spans::shown),
            R"(:@10:@10 core@10 :@10:@10 compile_error@10 !@10 {@10 "unexpected token"@10 }@10)");
  // At the end of the input there is no token to point to, so the call site is used and no offset
  // shown.
  EXPECT_EQ(derive("struct", Spans::shown),
            R"(:: core :: compile_error ! { "unexpected end of input, expected identifier" })");
}

}  // namespace
}  // namespace vorn::testing
