#pragma once

#include <string>
#include <string_view>

namespace vorn {

// The path entry for a field's name: "item_count" gives "itemCount" and "MAX_SIZE" "maxSize".
// Host libraries see the result, so its oddities stay: "a__b" gives "a_b" and "a1B" gives "a1b".
std::string camel_case(std::string_view text);

}  // namespace vorn
