/*
 * Prepares tokens for the parser and writes parsed ranges back out. The parser records roles in
 * the notes while it reads, and the output takes the spacing of marks from them.
 */
#include "syntax/source.h"

#include <utility>

namespace vorn {

Source::Source(TokenStream tokens)
    : tokens_(std::move(tokens)),
      notes_(tokens_.tokens().size() + 1, {tokens_.end(), Role::plain}) {
  // Runs backwards because an edge copies the answer of the note after it; the extra last note
  // holds the end.
  for (std::size_t i = tokens_.tokens().size(); i-- > 0;) {
    const TokenIndex index = TokenIndex{} + i;
    notes_[i].next_visible = tokens_[index].is_fragment_edge() ? notes_[i + 1].next_visible : index;
  }
}

void Syntax::append_to(TokenStream& out) const {
  for (TokenIndex index = begin; index < end; ++index) {
    const TokenStream& tokens = source->tokens();
    Token token = tokens[index];

    // The grammar looks through fragments, so a range may hold just one end of one.
    if (token.is_fragment_edge() && (token.partner < begin || token.partner >= end)) continue;

    if (source->role(index) == Role::verbatim) {
      // Copies up to the closing delimiter unchanged; that one is pushed below.
      for (; index < token.partner; ++index) out.push(tokens[index], tokens.text(tokens[index]));
      token = tokens[index];
    } else if (token.kind == TokenKind::punct) {
      token.spacing = source->role(index) == Role::joined ? Spacing::joined : Spacing::alone;
      token.is_original = false;
    } else if (token.kind == TokenKind::open) {
      token.is_original = false;
    }
    out.push(token, tokens.text(token));
  }
}

}  // namespace vorn
