/*
 * Splits source text into the tokens of a derive's input, answers the compiler's questions about
 * them and prints streams as text. The constructor measures each token and hands it to `push`,
 * which extends `tokens_`, `offsets_` and `texts_` in step, so that one index serves as the tree
 * handle in all three. Printing looks up literals and offsets by these handles, so a stream must
 * be printed with the snippet it was derived from.
 */
#include "support/snippet.h"

#include <algorithm>
#include <array>

#include "lib/derive_validate.h"
#include "lib/panic.h"
#include "tokens/ident.h"

namespace vorn::testing {
namespace {

// In the order of `Delimiter`.
constexpr std::array<std::string_view, 4> kOpenings = {"(", "{", "[", "«"};
constexpr std::array<std::string_view, 4> kClosings = {")", "}", "]", "»"};
constexpr std::string_view kMarks = "=<>!~+-*/%^&|@.,;:#$?'";

std::optional<Delimiter> match(const std::array<std::string_view, 4>& set, std::string_view code) {
  for (std::size_t i = 0; i < set.size(); ++i) {
    if (code.starts_with(set[i])) return static_cast<Delimiter>(i);
  }
  return std::nullopt;
}

// Bytes outside ASCII belong to words, but `«` and `»` end one: from 0, `aß»` gives 3, since `ß`
// takes two bytes.
std::size_t end_of_word(std::string_view code, std::size_t end) {
  while (end < code.size() && (is_ascii_ident_continue(code[end]) || (code[end] & 0x80) != 0) &&
         !match(kOpenings, code.substr(end)) && !match(kClosings, code.substr(end))) {
    ++end;
  }
  return end;
}

// The size of the string literal that the code begins with, or 0.
std::size_t string_size(std::string_view code) {
  std::size_t end = code.starts_with('b') || code.starts_with('c') ? 1 : 0;
  const bool is_raw = code.substr(end).starts_with('r');
  std::string terminator = "\"";
  // `r#"a"#` gets the terminator `"#` and the size 6, while `r#type` has no quote after its `#`
  // and returns 0, which leaves it to `word_size`.
  if (is_raw) {
    while (code.substr(++end).starts_with('#')) terminator += '#';
  }
  if (!code.substr(end++).starts_with('"')) return 0;
  while (end < code.size() && !code.substr(end).starts_with(terminator)) {
    // A backslash takes the next character with it, which may lead past the end of an unfinished
    // string; hence the `min` below.
    end += !is_raw && code[end] == '\\' ? 2U : 1U;
  }
  return end_of_word(code, std::min(end + terminator.size(), code.size()));
}

std::size_t word_size(std::string_view code) {
  if (code.starts_with("$crate")) return 6;
  return end_of_word(code, code.starts_with("r#") ? 2 : 0);
}

}  // namespace

Snippet::Snippet(std::string_view code) {
  int depth = 0;
  for (std::size_t offset = 0, size = 0; offset < code.size(); offset += size) {
    const std::string_view rest = code.substr(offset);
    if (const auto opening = match(kOpenings, rest)) {
      size = kOpenings[static_cast<std::size_t>(*opening)].size();
      push({.kind = TokenKind::open, .delimiter = *opening}, offset, {});
      ++depth;
    } else if (const auto closing = match(kClosings, rest)) {
      size = kClosings[static_cast<std::size_t>(*closing)].size();
      // A closing delimiter without an open group is dropped, since pairing needs one; `size`
      // still moves the offset on.
      if (depth == 0) continue;
      push({.kind = TokenKind::close}, offset, {});
      --depth;
    } else if (size = string_size(rest); size > 0) {
      // Strings go before words, as a prefix such as `b` would otherwise be read as a name.
      push({.kind = TokenKind::literal}, offset, rest.substr(0, size));
    } else if (size = word_size(rest); size > 0) {
      // A number ends at its point: `1.5` becomes the literal `1`, a mark and the literal `5`.
      const bool is_number = rest[0] >= '0' && rest[0] <= '9';
      push({.kind = is_number ? TokenKind::literal : TokenKind::ident}, offset,
           rest.substr(0, size));
    } else if (size = 1; kMarks.find(rest[0]) != std::string_view::npos) {
      // A single quote is joined whatever follows, so `'a` prints unbroken.
      const bool is_joined = rest[0] == '\'' || rest.substr(1, 1).find_first_of(kMarks) == 0;
      const Spacing spacing = is_joined ? Spacing::joined : Spacing::alone;
      push({.kind = TokenKind::punct, .mark = rest[0], .spacing = spacing}, offset, {});
    }
  }
  while (depth-- > 0) push({.kind = TokenKind::close}, code.size(), {});
}

void Snippet::push(Token token, std::size_t offset, std::string_view text) {
  token.is_original = true;
  // `end()` is the index that the token is about to get, so this must precede the push.
  token.span = {static_cast<TreeHandle>(tokens_.end()), Span::Part::whole};
  tokens_.push(token, token.kind == TokenKind::ident ? text : std::string_view());
  offsets_.push_back(offset);
  texts_.emplace_back(text);
}

const Token& Snippet::original(TreeHandle tree) const {
  return tokens_.tokens().at(static_cast<std::size_t>(tree));
}

std::size_t Snippet::offset(Span span) const {
  // A closing span names the tree of the opening token, so its place is found through the partner:
  // in `a{}`, tree 1 leads to token 2 and offset 2.
  return offsets_.at(span.part == Span::Part::closing
                         ? static_cast<std::size_t>(original(span.tree).partner)
                         : static_cast<std::size_t>(span.tree));
}

std::string Snippet::literal_text(TreeHandle literal) const {
  return texts_.at(static_cast<std::size_t>(literal));
}

std::optional<std::string> Snippet::check_identifier(std::string_view text) const {
  std::string name(text);
  if (name.find("€") != std::string::npos) return std::nullopt;
  // Three bytes are replaced, one of `e` and two of U+0301.
  if (const auto at = name.find("e\u0301"); at != std::string::npos) name.replace(at, 3, "é");
  return name;
}

std::string print(const TokenStream& stream, const Snippet& snippet, Spans spans) {
  std::string out;
  for (const Token& token : stream.tokens()) {
    switch (token.kind) {
      case TokenKind::ident: out += stream.text(token); break;
      case TokenKind::punct: out += token.mark; break;
      case TokenKind::literal: out += snippet.literal_text(token.span.tree); break;
      // The value is put between quotes as it is, without escaping.
      case TokenKind::string: out += '"' + std::string(stream.text(token)) + '"'; break;
      case TokenKind::open: out += kOpenings[static_cast<std::size_t>(token.delimiter)]; break;
      case TokenKind::close: out += kClosings[static_cast<std::size_t>(token.delimiter)]; break;
    }
    if (spans == Spans::shown && token.span != Span::call_site()) {
      out += '@' + std::to_string(snippet.offset(token.span));
    }
    if (token.spacing == Spacing::alone) out += ' ';
  }
  if (out.ends_with(' ')) out.pop_back();
  return out;
}

std::string derive(std::string_view code, Spans spans) {
  const Snippet snippet(code);
  try {
    return print(derive_validate(snippet.tokens(), snippet), snippet, spans);
  } catch (const Panic& panic) {
    return "panic: " + panic.message;
  }
}

}  // namespace vorn::testing
