#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tokens/token_stream.h"

namespace vorn {

// What the parser found a token to be, as far as writing it back depends on it.
enum class Role : std::uint8_t {
  plain,
  joined,    // A mark that is one symbol with the next token, as in `::`, `<<` and `'a`.
  verbatim,  // Opens the arguments of an attribute or a macro, which have no grammar.
};

// The tokens being parsed and all that the cursors of one parse share. It owns the tokens, and
// outlives the cursors and the syntax that point into it.
class Source {
 public:
  explicit Source(TokenStream tokens);
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;

  const TokenStream& tokens() const { return tokens_; }

  // The first token from `index` on that is not the edge of a fragment.
  TokenIndex next_visible(TokenIndex index) const { return note(index).next_visible; }

  Role role(TokenIndex index) const { return note(index).role; }
  void set_role(TokenIndex index, Role role) {
    notes_[static_cast<std::size_t>(index)].role = role;
  }

 private:
  friend class Nesting;

  struct Note {
    TokenIndex next_visible;
    Role role;
  };

  const Note& note(TokenIndex index) const { return notes_[static_cast<std::size_t>(index)]; }

  TokenStream tokens_;
  std::vector<Note> notes_;  // One for each token, and one for the end.
  int depth_ = 0;
};

// A piece of parsed syntax: a borrowed range of a source's tokens, empty by default.
struct Syntax {
  const Source* source = nullptr;
  TokenIndex begin{};
  TokenIndex end{};

  bool empty() const { return begin == end; }

  // Writes the tokens back with their spans, and with the spacing that the grammar gives them
  // rather than the one that they were typed with.
  void append_to(TokenStream& out) const;
};

}  // namespace vorn
