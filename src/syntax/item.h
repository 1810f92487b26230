// An item definition, reduced to what a derive needs of it. The `Syntax` in it borrows the `Source`
// that it was parsed from.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "syntax/source.h"
#include "tokens/ident.h"

namespace vorn {

struct Attribute {
  enum class Form : std::uint8_t {
    path,        // #[a]
    name_value,  // #[a = expression]
    list,        // #[a(…)], #[a[…]] or #[a{…}]
  };

  // The printed name of the path, if that is a single identifier; otherwise empty.
  std::string_view name;
  Form form = Form::path;
  // The group of a list, with its delimiters.
  Syntax arguments;
};

struct GenericParam {
  bool is_lifetime = false;
  // The attributes, and the `const` of a const parameter.
  Syntax prefix;
  Syntax name;
  // The colon with the bounds or the type after it; empty if there are none. No default is kept.
  Syntax constraint;
  Syntax comma;
};

struct Generics {
  Syntax opening_bracket;
  std::vector<GenericParam> params;
  Syntax closing_bracket;
  // From `where` on; empty if there are no predicates.
  Syntax where_clause;
};

struct Field {
  // Absent in a tuple structure.
  std::optional<Ident> ident;
};

struct Item {
  enum class Kind : std::uint8_t { structure, enumeration, union_ };

  std::vector<Attribute> attributes;
  Kind kind;
  Ident name;
  Generics generics;
  // Those of a structure or a union, in declaration order.
  std::vector<Field> fields;
};

// Parses the whole source as one structure, enumeration or union, or throws a `ParseError`.
Item parse_item(Source& source);

}  // namespace vorn
