/*
 * Reads and writes single characters as UTF-8, six bits per trailing byte, with no check of the
 * input.
 */
#include "unicode/utf8.h"

#include <cstddef>

namespace vorn::unicode {

char32_t take_char(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const std::size_t size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // The shift leaves the payload of the lead byte: `ß`, C3 9F, gives 3, then 3 << 6 | 1F = DF.
  char32_t c = size == 1 ? lead : lead & (0x7FU >> size);
  for (std::size_t i = 1; i < size; ++i) c = c << 6 | (static_cast<unsigned char>(text[i]) & 0x3FU);
  text.remove_prefix(size);
  return c;
}

void append_char(std::string& out, char32_t c) {
  constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  int trailing = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
  out += static_cast<char>(kLeadBits[trailing] | c >> 6 * trailing);
  while (trailing-- > 0) out += static_cast<char>(0x80 | (c >> 6 * trailing & 0x3F));
}

}  // namespace vorn::unicode
