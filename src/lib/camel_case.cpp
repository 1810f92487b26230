/*
 * Rewrites a name character by character, steered by two flags about the character before.
 */
#include "lib/camel_case.h"

#include <utility>

#include "unicode/properties.h"
#include "unicode/utf8.h"

namespace vorn {

std::string camel_case(std::string_view text) {
  std::string result;
  bool capitalize = false;
  bool follows_lowercase = false;
  while (!text.empty()) {
    const char32_t c = unicode::take_char(text);
    if (std::exchange(capitalize, false)) {
      unicode::append_uppercase(result, c);
    } else if (c == '_' || c == '-' || c == ' ') {
      capitalize = true;
    } else if (follows_lowercase) {
      unicode::append_char(result, c);
    } else {
      unicode::append_lowercase(result, c);
    }
    // This looks at the character read, not at the one written: "HTTPServer" gives "httpserver",
    // because no capital in it follows a lowercase letter.
    follows_lowercase = unicode::is_lowercase(c);
  }
  return result;
}

}  // namespace vorn
