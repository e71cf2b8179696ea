#pragma once

#include <cstdint>

namespace abacor {

// The first 27 significant decimal digits of a positive binary value m * 2^e2, exactly.
//
// This is the fast route of the exact digit printing of Double: one 64 x 128-bit product
// with a 128-bit power of ten (truncated, so the product is never above the true value by
// more than a known bound) gives the digits unless the value lies within that bound of a
// 27-digit border; such values (almost always short binary fractions whose expansion ends
// there) are redone with exact 128-bit integer arithmetic, and when that does not fit either,
// compute() returns false and the caller takes the big-integer route.
//
//   0.1 → digits "100000000000000005551115123", exp -1, ends false
//   0.5 → digits "500000000000000000000000000", exp -1, ends true
class ExactDigits {
 public:
  static constexpr int MAX_DIGITS = 27;

  // m non-zero, below 2^53. Returns false when the digits could not be proven.
  bool compute(std::uint64_t m, int e2);

  char digits[MAX_DIGITS + 1];  // the first 27 digits, zero-filled where the expansion ends
  int exp = 0;                  // decimal exponent of the first digit
  bool ends = false;            // whether the expansion ends within these digits
  int lastNonZero = 0;          // index of the last non-zero digit (valid when ends)

 private:
  bool computeExact(std::uint64_t m, int e2, int k);
  void setDigits(std::uint64_t t1, std::uint64_t t2, int c2, int k);
};

}  // namespace abacor
