// Inputs so large that quadratic time would run into the tests' time limit.

#include <gmock/gmock.h>

#include "support/snippet.h"

namespace vorn::testing {
namespace {

using ::testing::AnyOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// `times` is a copy that is counted down, so zero or a negative count gives an empty string.
std::string repeat(const std::string& text, int times) {
  std::string result;
  while (times-- > 0) result += text;
  return result;
}

// Every way in which a type can hold another: what stands before the inner one, and after it.
const std::pair<const char*, const char*> kNestings[] = {
    {"V<", ">"},         {"(", ",)"},
    {"[", "; 1]"},       {"&", ""},
    {"«", "»"},          {"<", " as A>::B"},
    {"fn() -> ", ""},    {"Box<dyn Fn(", ")>"},
    {"A<B: ", ">"},      {"[u8; let a: ", " = 1]"},
    {"for<T = ", "> A"}, {"[u8; f::<", ">()]"},
    {"A<{(", ")}>"},     {"«A<", ">» + B"},
    {"m!(", ")"},        {"fn(#[a = 1 as ", "] u8)"},
};

// Both sides are repeated equally often, so the nesting stays balanced: `V<`, `>` and depth 2 give
// `struct S where A<V<V<u8>>>: B;`.
std::string derive_nested(const char* before, const char* after, int depth) {
  const std::string type = repeat(before, depth) + "u8" + repeat(after, depth);
  return derive("struct S where A<" + type + ">: B;");
}

TEST(Extremes, TypesNestedAThousandDeepExpand) {
  for (const auto& [before, after] : kNestings) {
    // The output grows with the depth, so it is cut to 80 characters to keep a failure message
    // readable.
    EXPECT_THAT(derive_nested(before, after, 1000).substr(0, 80), StartsWith("impl")) << before;
  }
}

TEST(Extremes, AnyDepthGivesTokensOrAnError) {
  for (const auto& [before, after] : kNestings) {
    // At this depth either outcome passes, but the error text has to lie within the first 80
    // characters, because the cut comes before the match.
    EXPECT_THAT(derive_nested(before, after, 200'000).substr(0, 80),
                AnyOf(StartsWith("impl"), HasSubstr("definition is nested too deeply")))
        << before;
  }
}

TEST(Extremes, LongRunsTakeLinearTime) {
  // In `-a < -a < ... 1` each `<` could pass for the start of an argument list that is never
  // closed, so a search ahead from each one would be quadratic.
  for (const std::string& fields :
       {repeat("a: A<B, C>, ", 20'000), repeat("«» ", 200'000) + "a: u8",
        "a: u8 = " + repeat("-a < ", 100'000) + "1", "a: " + repeat("A + ", 100'000)}) {
    EXPECT_THAT(derive("struct S {" + fields + "}").substr(0, 80), StartsWith("impl"));
  }
}

}  // namespace
}  // namespace vorn::testing
