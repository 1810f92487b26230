#pragma once

#include <cstdint>

namespace vorn {

// The number under which the bridge keeps one of the compiler's token trees during a call.
enum class TreeHandle : std::uint32_t {};

// A place in the source, with its hygiene. Only the compiler can look into one, so this is a mere
// handle: the call site, or a part of a tree of the input.
struct Span {
  enum class Part : std::uint8_t { call_site, whole, opening, closing };

  TreeHandle tree{};
  Part part = Part::call_site;

  static constexpr Span call_site() { return {}; }

  // The spans of a group's delimiters, given the span of the group.
  constexpr Span opening() const { return narrowed(Part::opening); }
  constexpr Span closing() const { return narrowed(Part::closing); }

  friend constexpr bool operator==(Span, Span) = default;

 private:
  constexpr Span narrowed(Part to) const { return part == Part::whole ? Span{tree, to} : *this; }
};

}  // namespace vorn
