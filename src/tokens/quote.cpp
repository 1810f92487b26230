#include "tokens/quote.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tokens/ident.h"

namespace vorn {
namespace {

constexpr bool is_mark(char c) {
  return c > ' ' && !is_ascii_ident_continue(c) && c != '#' && c != '(' && c != ')' && c != '{' &&
         c != '}';
}

// Saves most quotations a second allocation for the names that are spliced into them.
constexpr std::size_t kSpareText = 64;

}  // namespace

TokenStream quote_spanned(Span span, const char* code, std::initializer_list<Splice> splices) {
  // The words are not copied one by one: their tokens refer to a copy of the whole code.
  const std::string_view text = code;
  TokenStream out;
  out.reserve(text.size() / 2, text.size() + kSpareText);
  out.add_text(text);

  const Splice* splice = splices.begin();
  for (std::uint32_t next = 0; next < text.size();) {
    const std::uint32_t start = next++;
    const char c = code[start];
    if (is_ascii_ident_start(c)) {
      while (is_ascii_ident_continue(code[next])) ++next;
      out.push(
          {.kind = TokenKind::ident, .span = span, .text_start = start, .text_size = next - start});
    } else if (is_mark(c)) {
      const Spacing spacing = is_mark(code[next]) ? Spacing::joined : Spacing::alone;
      out.push({.kind = TokenKind::punct, .mark = c, .spacing = spacing, .span = span});
    } else if (c == '(' || c == '{') {
      const Delimiter delimiter = c == '(' ? Delimiter::parenthesis : Delimiter::brace;
      out.push({.kind = TokenKind::open, .delimiter = delimiter, .span = span});
    } else if (c == ')' || c == '}') {
      out.push({.kind = TokenKind::close});
    } else if (c == '#') {
      (splice++)->append_to(out);
    }
  }
  return out;
}

}  // namespace vorn
