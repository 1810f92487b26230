#pragma once

#include <initializer_list>

#include "tokens/token_stream.h"

namespace vorn {

// What stands for a `#` in a quotation: a borrowed value that has `append_to(TokenStream&)`.
class Splice {
 public:
  template <typename T>
  explicit Splice(const T& value)
      : value_(&value), append_([](const void* erased, TokenStream& out) {
          static_cast<const T*>(erased)->append_to(out);
        }) {}

  void append_to(TokenStream& out) const { append_(value_, out); }

 private:
  const void* value_;
  void (*append_)(const void*, TokenStream&);
};

// The tokens of `code`, all with the given span, each `#` being replaced by the next splice. The
// code is a fixed text of ASCII words, marks and balanced parentheses and braces. As in Rust, a
// mark is joined when another one follows it directly.
TokenStream quote_spanned(Span span, const char* code, std::initializer_list<Splice> splices);

// The same at the call site: `quote("self.#.len()", field)`.
template <typename... Values>
TokenStream quote(const char* code, const Values&... values) {
  return quote_spanned(Span::call_site(), code, {Splice(values)...});
}

}  // namespace vorn
