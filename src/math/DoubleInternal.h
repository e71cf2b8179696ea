#pragma once

#include <string_view>

#include "math/supportClasses/SimpleBigDecimal.h"

namespace abacor {

// Helpers shared by the files of Double (bits, printing, reading).

inline bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The infinity and not-a-number texts at the start of a text: optional blanks, then "NaN",
// an optional "+" and "Inf", or "-" and "Inf" (blanks allowed after the sign), letters in
// either case. Returns 0 for no match, 1 NaN, 2 +Infinity, 3 -Infinity.
int matchNonFinite(std::string_view text);

// The class-wide scratch decimal every printing call fills.
SimpleBigDecimal& doubleScratchDecimal();

}  // namespace abacor
