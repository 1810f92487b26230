// The C interface between the Rust crate and the derive. `abi.rs` declares the same for Rust.
// Nothing unwinds through it, in either direction; running out of memory ends the process, as it
// does in Rust.
#pragma once

#include <cstddef>

#include "tokens/token.h"

namespace vorn::abi {

// Borrowed UTF-8, or nothing if `data` is null.
struct Text {
  const char* data;
  std::size_t size;
};

// The requests of `vorn::Compiler`. An answer is valid until the next request.
struct Requests {
  void* context;
  Text (*literal_text)(void* context, TreeHandle literal);
  Text (*check_identifier)(void* context, Text text);
};

// The tokens of the result with their text, or else the message to panic with.
struct Outcome {
  const Token* tokens;
  std::size_t count;
  Text text;
  Text panic_message;
};

// One use of the derive. It owns the input, and then all that the outcome points to.
struct Call;

extern "C" {
Call* vorn_call_new() noexcept;
// The input is gathered on this side, because this side is optimized. See `TokenStream::push`.
void vorn_call_add_text(Call* call, Text text) noexcept;
void vorn_call_push(Call* call, const Token* token) noexcept;
Outcome vorn_call_run(Call* call, Requests requests) noexcept;
void vorn_call_free(Call* call) noexcept;
}

static_assert(sizeof(Span) == 8 && sizeof(Token) == 28, "abi.rs must be changed alike");

}  // namespace vorn::abi
