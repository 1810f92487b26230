/*
 * Compares the lowercase test and both case mappings with a file that holds a Unicode version and
 * then one line for each scalar value in ascending order.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "lib/panic.h"
#include "unicode/properties.h"
#include "unicode/utf8.h"

namespace vorn::unicode {
namespace {

TEST(Unicode, AgreesWithRustOnEveryScalarValue) {
  std::ifstream oracle(UNICODE_ORACLE);
  std::string line;
  ASSERT_TRUE(std::getline(oracle, line));
  if (line != version()) GTEST_SKIP() << "this toolchain has Unicode " << line;

  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    // Surrogates have no line in the file, so they are skipped before `getline`; otherwise every
    // later comparison would be shifted.
    if (!is_scalar_value(c)) continue;
    std::string upper;
    std::string lower;
    append_uppercase(upper, c);
    append_lowercase(lower, c);
    std::getline(oracle, line);
    ASSERT_EQ((is_lowercase(c) ? "1 " : "0 ") + debug_form(upper) + ' ' + debug_form(lower), line);
  }
}

}  // namespace
}  // namespace vorn::unicode
