#pragma once

#include <cstdint>
#include <string>

namespace abacor {

// The default text of a real wherever one is written into a message or text form without
// a stated format: the fewest digits that read back as the same double.
//   0.1 + 0.2 → "0.30000000000000004"   1e21 → "1e+21"   1e-7 → "1e-7"   123e-8 → "0.00000123"
//   -0.0 → "0"   NaN → "NaN"   ±∞ → "Infinity" / "-Infinity"
// Plain decimal while the decimal exponent n of d.ddd×10^n lies in −7 < n < 21, d.ddde±n beyond.
std::string numberToString(double value);

// Appends numberToString(value) to out without building a temporary.
void appendNumber(std::string& out, double value);

// A real given where a 32-bit integer is expected (digit counts, precisions): cut toward
// zero and wrapped into the signed 32-bit range; NaN and infinities give 0.
//   toInt32(2.9) → 2   toInt32(-2.9) → -2   toInt32(2147483648.0) → -2147483648
std::int32_t toInt32(double value);

}  // namespace abacor
