#pragma once

#include <string>
#include <variant>

namespace abacor {

class IMathTokenProvider;

// What an expression was parsed from: nothing, a token provider (borrowed; the caller keeps it
// alive as long as the record refers to it), or text.
using ExpressionSource = std::variant<std::monostate, IMathTokenProvider*, std::string>;

}  // namespace abacor
