#include "unicode/properties.h"

#include <cstddef>
#include <cstdint>

#include "unicode/utf8.h"

namespace vorn::unicode {
namespace {

// Every `step`th character from `first` to `last`; capitals and small letters often alternate.
struct Run {
  char32_t first;
  char32_t last;
  std::uint8_t step;
  // In a case mapping, the distance from each of these characters to its image.
  std::int32_t offset = 0;
};

// A character whose image is several characters.
struct Expansion {
  char32_t first;
  const char* image;
};

#include "unicode/tables.inc"

// The last row of a sorted table that does not begin after `c`, or else its first row.
template <typename Row, std::size_t size>
const Row& row_for(const Row (&table)[size], char32_t c) {
  if constexpr (size > 1) {
    if (c < table[1].first) return table[0];  // Spares ASCII the search.
  }
  std::size_t low = 0;
  for (std::size_t high = size; high - low > 1;) {
    const std::size_t middle = low + (high - low) / 2;
    (table[middle].first <= c ? low : high) = middle;
  }
  return table[low];
}

bool contains(const Run& run, char32_t c) {
  return c >= run.first && c <= run.last && (c - run.first) % run.step == 0;
}

void append_image(std::string& out, char32_t c, const Run& run, const Expansion& expansion) {
  if (expansion.first == c) {
    out += expansion.image;
  } else {
    append_char(out, contains(run, c) ? c + static_cast<char32_t>(run.offset) : c);
  }
}

}  // namespace

std::string_view version() { return kVersion; }

bool is_lowercase(char32_t c) { return contains(row_for(kLowercase, c), c); }

void append_uppercase(std::string& out, char32_t c) {
  append_image(out, c, row_for(kToUppercase, c), row_for(kToUppercaseExpansions, c));
}

void append_lowercase(std::string& out, char32_t c) {
  append_image(out, c, row_for(kToLowercase, c), row_for(kToLowercaseExpansions, c));
}

bool is_printable(char32_t c) { return !contains(row_for(kUnprintable, c), c); }

}  // namespace vorn::unicode
