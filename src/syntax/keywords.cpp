/*
 * Classifies a word by packing its bytes into one 64-bit integer and comparing that with the
 * packed keywords, which are computed at compile time. A word that matches no label is an ordinary
 * name.
 */
#include "syntax/keywords.h"

namespace vorn {
namespace {

// No keyword is longer than eight bytes, so one fits an integer that a `switch` can look up.
constexpr std::uint64_t key(std::string_view word) {
  std::uint64_t bytes = 0;
  // A longer word would lose its first bytes to the shift, and `xoverride` would pass for
  // `override`. Zero is the key of no keyword, so such a word, like an empty one, ends up as `no`.
  if (word.size() > sizeof bytes) return 0;
  // `as` becomes 0x6173. The cast keeps a byte above 0x7F from being sign-extended over the bytes
  // before it.
  for (const char c : word) bytes = bytes << 8 | static_cast<unsigned char>(c);
  return bytes;
}

}  // namespace

Keyword classify_word(std::string_view printed_name) {
  // clang-format off
  switch (key(printed_name)) {
    case key("async"): case key("await"): case key("dyn"): case key("try"):
      return Keyword::since_2018;
    case key("crate"): case key("self"): case key("Self"): case key("super"):
      return Keyword::path;
    case key("_"): case key("abstract"): case key("as"): case key("become"): case key("box"):
    case key("break"): case key("const"): case key("continue"): case key("do"): case key("else"):
    case key("enum"): case key("extern"): case key("false"): case key("final"): case key("fn"):
    case key("for"): case key("if"): case key("impl"): case key("in"): case key("let"):
    case key("loop"): case key("macro"): case key("match"): case key("mod"): case key("move"):
    case key("mut"): case key("override"): case key("priv"): case key("pub"): case key("ref"):
    case key("return"): case key("static"): case key("struct"): case key("trait"): case key("true"):
    case key("type"): case key("typeof"): case key("unsafe"): case key("unsized"): case key("use"):
    case key("virtual"): case key("where"): case key("while"): case key("yield"):
      return Keyword::strict;
    default:
      return Keyword::no;
  }
  // clang-format on
}

}  // namespace vorn
