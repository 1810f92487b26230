/*
 * Follows the `vorn` attribute from its tokens to the call it causes in the generated code, then
 * tests the decoding of string literals by itself. `derive_with` puts attributes before an empty
 * struct, and `derive_with_hook` narrows that down to the literal that names the hook. A good name
 * is recognised by the tail of the output through `calls`, and a refusal by its full text, which
 * begins with `panic: `.
 */
#include <gmock/gmock.h>

#include "support/snippet.h"
#include "syntax/string_literal.h"

namespace vorn::testing {
namespace {

using namespace std::string_literals;
using ::testing::EndsWith;

std::string derive_with(const std::string& attributes) { return derive(attributes + " struct S;"); }

std::string derive_with_hook(const std::string& literal) {
  return derive_with("#[vorn(validate_hook = " + literal + ")]");
}

auto calls(const std::string& hook) {
  // The pattern begins at the opening brace, so the call has to be the only statement in its
  // block.
  return EndsWith(", { " + hook + " ( self , _root , _path , _report ) ; } }");
}

TEST(Hook, IsNamedByTheLastHelperAttribute) {
  // Attributes with other names are passed over, and a later `validate_hook` replaces an earlier
  // one: `e` followed by `f` calls `f`. Square brackets and braces serve as well as parentheses.
  for (const char* attributes : {
           R"(#[vorn[validate_hook = "f"]])",
           R"(#[vorn{validate_hook="f"}])",
           R"(#[vorn(validate_hook = "e")] #[doc = "d"] #[vorn(validate_hook = "f")] #[a(b)])",
           R"(#[««vorn(«validate_hook» = ««"f"»» ««»»)»»])",
           R"(#[«vorn»(validate_hook = "f")])",
       }) {
    EXPECT_THAT(derive_with(attributes), calls("f")) << attributes;
  }
}

TEST(Hook, IsNotReadFromOtherPathsOrPlaces) {
  // `x` is not a known key, so reading any of these attributes would end in a panic and the two
  // outputs would differ.
  EXPECT_EQ(derive("#[vorn::a(x)] #[::vorn(x)] #[r#vorn(x)] #[Vorn] struct S { #[vorn(x)] a: u8 }"),
            derive("struct S { a: u8 }"));
}

TEST(Hook, TakesAnyIdentifierAsItsName) {
  // The name is checked after decoding, so `a\x5fB1` counts as `a_B1`. Keywords and `_` pass here,
  // although they are refused as the key of an attribute.
  const std::pair<const char*, const char*> cases[] = {
      {R"("fn")", "fn"},          {R"("_")", "_"},
      {R"("$crate")", "$crate"},  {R"("a\x5fB1")", "a_B1"},
      {R"(r##"a"##suffix)", "a"}, {R"("cafe\u{301}")", "café"},
  };
  for (const auto& [literal, name] : cases) EXPECT_THAT(derive_with_hook(literal), calls(name));
}

TEST(Hook, RefusesOtherNamesInTheirDebugForm) {
  const auto refusal = [](const std::string& name) {
    return "panic: `" + name + "` is not a valid identifier";
  };
  for (const char* literal :
       {R"("")", R"(" a")", R"("1a")", R"("a::b")", R"("r#a")", R"("$a")",
        R"("\"'\\\t\r\n\0\u{7f}\u{1b}")", R"("é€\u{301}\u{200b}\u{10ffff}")"}) {
    // These literals are already written the way the debug form prints them, so each one serves as
    // its own expected message, quotes included.
    EXPECT_EQ(derive_with_hook(literal), refusal(literal));
  }
  // A raw literal keeps its backslash as a character, which the debug form doubles, so the
  // expected text has to be spelled out.
  EXPECT_EQ(derive_with_hook(R"(r"a\x5f")"), refusal(R"("a\\x5f")"));
  // Ahead of a leftover token, and of what is wrong with a later attribute.
  EXPECT_EQ(derive_with_hook(R"("1", x)"), refusal(R"("1")"));
  EXPECT_EQ(derive_with(R"(#[vorn(validate_hook = "€")] #[vorn])"), refusal(R"("€")"));
}

TEST(Hook, RefusesOtherKeysWhateverFollows) {
  // The key is judged before what follows it: `union` has no `=` either, yet it is called
  // unrecognized, while `validate_hook` alone gets as far as the missing `=`.
  for (const char* key : {"Validate_hook = \"f\"", "r#validate_hook", "r#fn", "union", "gen 1"}) {
    EXPECT_EQ(derive_with("#[vorn("s + key + ")]"), "panic: unrecognized vorn attribute") << key;
  }
}

TEST(Hook, ReportsAMalformedAttribute) {
  // Attributes are read in order and the first bad one ends the run. A correct one after it does
  // not help, and in the last case the bare `#[vorn]` is never reached.
  const std::pair<const char*, const char*> cases[] = {
      {"#[vorn]", "expected attribute arguments in parentheses: #[vorn(...)]"},
      {"#[vorn = 1 + f()]", "expected parentheses: #[vorn(...)]"},
      {"#[vorn()]", "unexpected end of input, expected identifier"},
      {R"(#[vorn("f")])", "expected identifier"},
      {"#[vorn('a)]", "expected identifier"},
      {"#[vorn((validate_hook))]", "expected identifier"},
      {"#[vorn(_)]", "expected identifier, found keyword `_`"},
      {"#[vorn(Self)]", "expected identifier, found keyword `Self`"},
      {"#[vorn(async)]", "expected identifier, found keyword `async`"},
      {"#[vorn(override)]", "expected identifier, found keyword `override`"},
      {"#[vorn(validate_hook)]", "expected `=`"},
      {R"(#[vorn(validate_hook: "f")])", "expected `=`"},
      {"#[vorn(validate_hook =)]", "unexpected end of input, expected string literal"},
      {R"(#[vorn(validate_hook == "f")])", "expected string literal"},
      {"#[vorn(validate_hook = f)]", "expected string literal"},
      {R"(#[vorn(validate_hook = b"f")])", "expected string literal"},
      {R"(#[vorn(validate_hook = "f",)])", "unexpected token"},
      {R"(#[vorn(validate_hook)] #[vorn(validate_hook = "f")])", "expected `=`"},
      {R"(#[vorn(validate_hook = "f")] #[vorn(validate_hook)] #[vorn])", "expected `=`"},
  };
  for (const auto& [attributes, message] : cases) {
    EXPECT_EQ(derive_with(attributes),
              "panic: failed to parse attribute: Error(\""s + message + "\")")
        << attributes;
  }
}

TEST(StringLiteral, Decodes) {
  // The pairs hold `std::string`, and the expected value with a zero byte has the `s` suffix,
  // because a plain C string would end at that byte. A backslash before a line break also removes
  // the whitespace after it, while an unescaped `\r\n` decodes to `\n`.
  const std::pair<std::string, std::string> cases[] = {
      {R"("\n\r\t\\\0\'\""x)", "\n\r\t\\\0'\""s},
      {R"("\x7F\u{e9}\u{2_0_AC_}\u{01F600}")", "\x7Fé€😀"},
      {"\"a\\\n \t\r\nb\\\r c\r\nd\"", "abc\nd"},
      {R"(r#"a"\n"#x)", R"(a"\n)"},
      {R"(r"")", ""},
  };
  for (const auto& [literal, value] : cases) EXPECT_EQ(string_literal_value(literal), value);
}

TEST(StringLiteral, RefusesWhatDoesNotDecode) {
  for (const char* literal : {R"("\q")", R"("\x80")", R"("\x7")", R"("\u{}")", R"("\u{_1}")",
                              R"("\u{0000041}")", R"("\u{d800}")", R"("\u{110000}")", R"("\u41")",
                              "\"a\rb\"", "\"a", R"(r##"a"#)", R"(c"a")", R"(br"a")", "'a'", "1"}) {
    EXPECT_EQ(string_literal_value(literal), std::nullopt) << literal;
  }
}

}  // namespace
}  // namespace vorn::testing
