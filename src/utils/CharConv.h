#pragma once

#include <bit>
#include <charconv>
#include <system_error>

namespace abacor {

// The standard library's bit casts and double ↔ text conversions, with a stand-in where the
// library lacks them: libc++ before 14 (the WebAssembly toolchain's) has neither std::bit_cast
// nor std::to_chars / std::from_chars for double. Elsewhere these are the standard functions.
//
//   doubleToChars(…, 0.1)   → "1e-01" (shortest text that reads back as the same double)
//   doubleToChars(…, 1.5, 3) → "1.500" (fixed, 3 decimals)
//   doubleFromChars("2.5e3") → 2500; "1e999" → result_out_of_range, the value unchanged
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#define ABACOR_CHARCONV_STAND_IN 1
#endif

template <class To, class From>
constexpr To bitCast(const From& from) noexcept {
#ifdef ABACOR_CHARCONV_STAND_IN
  return __builtin_bit_cast(To, from);
#else
  return std::bit_cast<To>(from);
#endif
}

#ifdef ABACOR_CHARCONV_STAND_IN
// The shortest scientific text that reads back as value; among texts of that length the
// nearest to value.
std::to_chars_result doubleToChars(char* first, char* last, double value);
std::to_chars_result doubleToChars(char* first, char* last, double value, int fixedPrecision);
// The longest prefix of the form [-]digits[.digits][(e|E)[+|-]digits] (or "inf", "nan"),
// read correctly rounded. A finite text whose value is too large, or not zero but rounds to
// zero, gives result_out_of_range and leaves value as it was.
std::from_chars_result doubleFromChars(const char* first, const char* last, double& value);
#else
inline std::to_chars_result doubleToChars(char* first, char* last, double value) {
  return std::to_chars(first, last, value, std::chars_format::scientific);
}
inline std::to_chars_result doubleToChars(char* first, char* last, double value, int fixedPrecision) {
  return std::to_chars(first, last, value, std::chars_format::fixed, fixedPrecision);
}
inline std::from_chars_result doubleFromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}
#endif

}  // namespace abacor
