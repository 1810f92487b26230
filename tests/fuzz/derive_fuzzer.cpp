// Any tokens must give a well-formed implementation, compile-error tokens or a known panic.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "lib/derive_validate.h"
#include "lib/impl_generics.h"
#include "lib/panic.h"
#include "support/snippet.h"
#include "syntax/item.h"
#include "tokens/quote.h"

namespace vorn::testing {
namespace {

// Aborts instead of throwing, so that the fuzzer sees a failure as a crash in any build.
void require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "not true: %s\n", what);
  std::abort();
}

// The compiler hands over nothing but UTF-8. Bytes outside ASCII stand for a few characters.
std::string decode(std::string_view bytes) {
  constexpr const char* kCharacters[] = {"«", "»", "ß", "İ", "€", "\u0301", "ǅ", "𐐀"};
  std::string code;
  for (const char byte : bytes) {
    // The low three bits choose among the eight entries, so 0xC2 becomes `ß`.
    code += (byte & 0x80) == 0 ? std::string(1, byte) : kCharacters[byte & 7];
  }
  return code;
}

// What the Rust side takes for granted.
void check_tokens(const TokenStream& result, const Snippet& input) {
  for (TokenIndex index{}; index < result.end(); ++index) {
    const Token& token = result[index];
    require(token.text_start + token.text_size <= result.text().size(), "text is in range");
    if (token.kind == TokenKind::open || token.kind == TokenKind::close) {
      // The range check comes first, as `partner` is then used as an index.
      require(token.partner < result.end() && result[token.partner].partner == index &&
                  (token.kind == TokenKind::open) == (index < token.partner),
              "groups are balanced");
    }
    // The span of a closing token names its group's tree, which begins with the opening token, so
    // the comparison below would not fit it.
    if (token.kind == TokenKind::close) continue;
    if (token.kind == TokenKind::open && token.is_original) {
      // The bridge clones an original group whole, so a new token inside would be lost.
      for (TokenIndex inner = index; inner < token.partner; ++inner) {
        require(result[inner].is_original, "an original group holds only original tokens");
      }
    }
    if (token.is_original) {
      const Token& original = input.original(token.span.tree);
      require(token.kind == original.kind && token.mark == original.mark &&
                  token.spacing == original.spacing &&
                  result.text(token) == input.tokens().text(original),
              "an original token is unchanged");
    } else if (token.kind == TokenKind::ident) {
      // `create` refuses `r#`, so a new raw name fails here too.
      require(Ident::create(result.text(token), {}, input).has_value(), "a new name is valid");
    } else {
      require(token.kind != TokenKind::literal, "only string literals are new");
    }
  }
}

// The generics as they are written back: a definition with them parses, and gives them again.
TokenStream with_written_generics(const TokenStream& definition) {
  Source source(definition);
  const ImplGenerics generics = split_generics(parse_item(source).generics);
  // In a unit struct the where clause can follow the parameters directly.
  return quote("struct S # #;", generics.parameters, generics.where_clause);
}

// An empty fragment at the end of a bound may or may not count as part of it.
std::string print_visible(const TokenStream& stream, const Snippet& input) {
  TokenStream visible;
  for (const Token& token : stream.tokens()) {
    // Both edges of a fragment carry its delimiter, so they go in pairs and the other groups stay
    // balanced.
    if (!token.is_fragment_edge()) visible.push(token, stream.text(token));
  }
  return print(visible, input);
}

void check_result(const Snippet& input) {
  const TokenStream result = derive_validate(input.tokens(), input);
  check_tokens(result, input);
  const std::string text = print(result, input);
  if (text.starts_with(":: core :: compile_error ! { \"")) {
    // Each `::` is two tokens, so the two of them, `core`, `compile_error`, `!`, `{`, the message
    // and `}` make 4 + 6 = 10.
    return require(result.tokens().size() == 10, "an error stands alone");
  }
  require(text.starts_with("impl ") && text.ends_with("} }"), "the result is an implementation");
  // The input has its own name and body, so the first rewriting, not the input, is what the second
  // is compared with.
  const TokenStream once = with_written_generics(input.tokens());
  require(print_visible(with_written_generics(once), input) == print_visible(once, input),
          "generics are stable");
}

// Messages with a variable part are matched by their fixed beginning or end, the others in full.
bool is_known(std::string_view message) {
  return message == "#[derive(Validate)] only works on `struct`s" ||
         message == "called `Option::unwrap()` on a `None` value" ||
         message == "unrecognized vorn attribute" ||
         message.starts_with("failed to parse attribute: Error(\"") ||
         message.ends_with("\"` is not a valid identifier");
}

}  // namespace
}  // namespace vorn::testing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vorn::testing;
  // Exceptions other than a panic are not caught, so they end the run as well.
  try {
    check_result(Snippet(decode({reinterpret_cast<const char*>(data), size})));
  } catch (const vorn::Panic& panic) {
    require(is_known(panic.message), "the panic is a known one");
  }
  return 0;
}
