/*
 * Compares converted names with fixed results, printing the name when one differs.
 */
#include "lib/camel_case.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

TEST(CamelCase, Converts) {
  // After a dropped separator the next character is kept even if it is a separator itself:
  // `double__Under` retains one `_`, and `a___b` becomes `a_B`.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"item_count", "itemCount"},
      {"itemCount", "itemCount"},
      {"MAX_SIZE", "maxSize"},
      {"aBC", "aBc"},
      {"x_yZ", "xYZ"},
      {"_private", "Private"},
      {"trailing_", "trailing"},
      {"double__Under", "double_under"},
      {"a___b", "a_B"},
      {"a-b c.D", "aBC.d"},
      {"a_-b", "a-b"},
      {"item_2B", "item2b"},
      {"x_ßA", "xSSA"},
      {"İX", "i\u0307x"},
      {"ªB", "ªB"},
      {"ǅB", "ǆb"},
      {"x_ǆ", "xǄ"},
      {"ΣΣ", "σσ"},
      {"𐐀_𐐨", "𐐨𐐀"},
  };
  for (const auto& [name, entry] : cases) EXPECT_EQ(camel_case(name), entry) << name;
}

}  // namespace
}  // namespace vorn
