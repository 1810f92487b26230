/*
 * Carries one derive from the tokens Rust hands over to the result it reads. A `Call` is filled
 * with text and tokens, run, and freed only after the outcome has been read, since the outcome
 * just lends pointers into it.
 */
#include "bridge/abi.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "lib/derive_validate.h"
#include "lib/panic.h"

namespace vorn::abi {

struct Call {
  TokenStream input;
  TokenStream output;
  std::string panic_message;
};

namespace {

Text lend(std::string_view text) { return {text.data(), text.size()}; }

std::optional<std::string> copy(Text text) {
  // Null means no answer, which is not the same as an empty text. The answer is copied because the
  // next request ends its validity.
  if (text.data == nullptr) return std::nullopt;
  return std::string(text.data, text.size);
}

class RustCompiler final : public Compiler {
 public:
  explicit RustCompiler(Requests requests) : requests_(requests) {}

  std::string literal_text(TreeHandle literal) const override {
    return copy(requests_.literal_text(requests_.context, literal)).value_or("");
  }

  std::optional<std::string> check_identifier(std::string_view text) const override {
    return copy(requests_.check_identifier(requests_.context, lend(text)));
  }

 private:
  Requests requests_;
};

}  // namespace

// NOLINTNEXTLINE(bugprone-unhandled-exception-at-new)
Call* vorn_call_new() noexcept { return new Call; }

void vorn_call_add_text(Call* call, Text text) noexcept {
  call->input.add_text({text.data, text.size});
}

void vorn_call_push(Call* call, const Token* token) noexcept { call->input.push(*token); }

Outcome vorn_call_run(Call* call, Requests requests) noexcept {
  try {
    // This uses up the input, so a call can run only once. The result is stored before anything is
    // lent from it.
    call->output = derive_validate(std::move(call->input), RustCompiler(requests));
    const auto& tokens = call->output.tokens();
    return {tokens.data(), tokens.size(), lend(call->output.text()), {}};
  } catch (Panic& panic) {
    // The exception ends with this handler, so the message moves into the call before it is lent.
    call->panic_message = std::move(panic.message);
    return {nullptr, 0, {}, lend(call->panic_message)};
  }
}

void vorn_call_free(Call* call) noexcept { delete call; }

}  // namespace vorn::abi
