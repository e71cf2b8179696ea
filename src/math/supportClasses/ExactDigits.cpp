/*
 * Turns a positive binary value x = m * 2^e2 into its first 27 decimal digits. compute scales x by
 * a power of ten from a table built once, so that the whole part t1 holds 18 or 19 digits, and
 * takes the other 9 or 8 digits, t2, from the fraction. When truncation of the table entry could
 * affect the result, it hands the same k to computeExact, which works without rounding or gives
 * up. Both finish through setDigits.
 */
#include "math/supportClasses/ExactDigits.h"

#include <array>
#include <bit>
#include <vector>

namespace abacor {

namespace {

__extension__ typedef unsigned __int128 u128;

// Powers of ten 10^k ≈ p * 2^b with p a 128-bit integer whose top bit is set, truncated:
// p <= 10^k / 2^b < p + 2.
constexpr int POW_MIN = -300;
constexpr int POW_MAX = 350;

struct Pow10 {
  u128 p;
  int b;
};

int bitLength(const std::vector<std::uint32_t>& n) {
  for (int i = static_cast<int>(n.size()) - 1; i >= 0; --i)
    if (n[static_cast<std::size_t>(i)] != 0) return 32 * i + 32 - std::countl_zero(n[static_cast<std::size_t>(i)]);
  return 0;
}

// The 128 bits of a little-endian big number from bit position `from` upward.
u128 bitsFrom(const std::vector<std::uint32_t>& n, int from) {
  u128 r = 0;
  for (int bit = 127; bit >= 0; --bit) {
    // Positions below 0 read as zero bits, which moves a short number to the top: 5^0 has length
    // 1, so from is -127 and the result is 2^127.
    const int pos = from + bit;
    const bool set = pos >= 0 && (n[static_cast<std::size_t>(pos / 32)] >> (pos % 32)) & 1u;
    r = (r << 1) | (set ? 1u : 0u);
  }
  return r;
}

const std::array<Pow10, POW_MAX - POW_MIN + 1>& powers() {
  static const auto table = [] {
    std::array<Pow10, POW_MAX - POW_MIN + 1> t{};
    // 5^k exactly, for k >= 0: 10^k = 5^k * 2^k.
    std::vector<std::uint32_t> n(40, 0);
    // 1280 bits are enough, as 5^350 takes 813.
    n[0] = 1;
    for (int k = 0; k <= POW_MAX; ++k) {
      if (k > 0) {
        std::uint64_t carry = 0;
        for (auto& w : n) {
          const std::uint64_t v = static_cast<std::uint64_t>(w) * 5 + carry;
          w = static_cast<std::uint32_t>(v);
          carry = v >> 32;
        }
      }
      const int bl = bitLength(n);
      t[static_cast<std::size_t>(k - POW_MIN)] = {bitsFrom(n, bl - 128), k + bl - 128};
    }
    // floor(2^W / 5^j), for 10^-j = 2^-j / 5^j; nested floors of divisions are exact.
    constexpr int W = 1280;
    std::vector<std::uint32_t> r(W / 32 + 1, 0);
    r[W / 32] = 1;
    for (int j = 1; j <= -POW_MIN; ++j) {
      std::uint64_t rem = 0;
      // Long division from the top word down; rem stays below 5, so each quotient word fits 32
      // bits.
      for (int i = static_cast<int>(r.size()) - 1; i >= 0; --i) {
        const std::uint64_t v = (rem << 32) | r[static_cast<std::size_t>(i)];
        r[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(v / 5);
        rem = v % 5;
      }
      const int bl = bitLength(r);
      t[static_cast<std::size_t>(-j - POW_MIN)] = {bitsFrom(r, bl - 128), bl - 128 - W - j};
    }
    return t;
  }();
  return table;
}

// 5^k for k <= 55, exactly.
u128 pow5(int k) {
  // 5^55 takes 128 bits; one more factor would overflow.
  u128 r = 1;
  for (int i = 0; i < k; ++i) r *= 5;
  return r;
}

int bitLength128(u128 v) {
  const auto hi = static_cast<std::uint64_t>(v >> 64);
  if (hi != 0) return 128 - std::countl_zero(hi);
  return 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

constexpr std::uint64_t POW10_U64[] = {1ull,
                                       10ull,
                                       100ull,
                                       1000ull,
                                       10000ull,
                                       100000ull,
                                       1000000ull,
                                       10000000ull,
                                       100000000ull,
                                       1000000000ull,
                                       10000000000ull,
                                       100000000000ull,
                                       1000000000000ull,
                                       10000000000000ull,
                                       100000000000000ull,
                                       1000000000000000ull,
                                       10000000000000000ull,
                                       100000000000000000ull,
                                       1000000000000000000ull,
                                       10000000000000000000ull};

constexpr char DIGIT_PAIRS[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839404142434445464748495051525354"
    "555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";

// Writes v as exactly `count` digits, zero-filled, ending at end.
void writeDigits(char* end, std::uint64_t v, int count) {
  while (count >= 2) {
    const auto pair = static_cast<std::size_t>(v % 100) * 2;
    v /= 100;
    *--end = DIGIT_PAIRS[pair + 1];
    *--end = DIGIT_PAIRS[pair];
    count -= 2;
  }
  if (count == 1) *--end = static_cast<char>('0' + v % 10);
}

}  // namespace

// t1 fills the first c1 digits and t2 the other c2, its leading zeros kept. x * 10^k has c1 digits
// before the point, so the first digit of x has exponent c1 - 1 - k: for 0.1, k is 19 and t1 is
// 10^18 with 19 digits, giving exp -1.
void ExactDigits::setDigits(std::uint64_t t1, std::uint64_t t2, int c2, int k) {
  const int c1 = MAX_DIGITS - c2;
  writeDigits(digits + c1, t1, c1);
  writeDigits(digits + MAX_DIGITS, t2, c2);
  digits[MAX_DIGITS] = 0;
  exp = c1 - 1 - k;
}

bool ExactDigits::compute(std::uint64_t m, int e2) {
  // Decimal exponent estimate: d is floor(log10 x) or one more.
  const int floorLog2 = e2 + 63 - std::countl_zero(m);
  // 78913 / 2^18 approximates log10(2), and the shift rounds down for negatives too: 0.1 has
  // floorLog2 -4, so dEst is -2, one below the true -1, and k is 19.
  const int dEst = (floorLog2 * 78913) >> 18;
  const int k = 17 - dEst;  // x * 10^k lies in [10^17, 10^19)
  const Pow10& pw = powers()[static_cast<std::size_t>(k - POW_MIN)];
  const int norm = std::countl_zero(m);
  const std::uint64_t mn = m << norm;
  const auto pl = static_cast<std::uint64_t>(pw.p);
  const auto ph = static_cast<std::uint64_t>(pw.p >> 64);
  const u128 lo = static_cast<u128>(mn) * pl;
  const u128 hi = static_cast<u128>(mn) * ph;
  // The 192-bit product is summed from two partial products; mid is 128 bits wide so that its
  // carry survives into top.
  const u128 mid = (lo >> 64) + static_cast<std::uint64_t>(hi);
  const auto q0 = static_cast<std::uint64_t>(lo);
  const u128 top = ((hi >> 64) << 64) + mid;  // the product's bits above the lowest word
  const int sh = -(e2 - norm + pw.b);         // y = product / 2^sh
  const int s2 = sh - 64;
  if (s2 < 63 || s2 > 72) return computeExact(m, e2, k);
  const auto t1 = static_cast<std::uint64_t>(top >> s2);
  // frac is the part of y after the point, scaled by 2^128, so multiplying it by 10^c2 moves the
  // next c2 digits into the whole part.
  u128 frac = top << (128 - s2);
  frac |= s2 <= 64 ? static_cast<u128>(q0) << (64 - s2) : static_cast<u128>(q0 >> (s2 - 64));
  const int c2 = t1 >= POW10_U64[18] ? 8 : 9;
  const std::uint64_t scale = POW10_U64[c2];
  const u128 gl = static_cast<u128>(static_cast<std::uint64_t>(frac)) * scale;
  const u128 gh = static_cast<u128>(static_cast<std::uint64_t>(frac >> 64)) * scale + (gl >> 64);
  const auto t2 = static_cast<std::uint64_t>(gh >> 64);
  const auto rest = static_cast<std::uint64_t>(gh);  // top 64 bits of the remaining fraction
  // The product is low by less than 2^-32 of the last digit: near a border, prove exactly.
  constexpr std::uint64_t MARGIN = 1ull << 34;
  // The true value is never below the computed one, so a rest near the top may hide a carry into
  // t2. A rest near zero may mean that the expansion ends here, which only exact arithmetic can
  // tell from a tiny tail; past this test, ends is surely false.
  if (rest < MARGIN || rest > ~MARGIN || t1 < POW10_U64[17]) return computeExact(m, e2, k);
  setDigits(t1, t2, c2, k);
  ends = false;
  return true;
}

bool ExactDigits::computeExact(std::uint64_t m, int e2, int k) {
  // Stripping trailing zero bits keeps the numbers small: 0.5 becomes m = 1, e2 = -1, and with k =
  // 18 the scaled value is 5^18 * 2^17 = 5 * 10^17.
  const int tz = std::countr_zero(m);
  m >>= tz;
  e2 += tz;
  std::uint64_t t1, t2;
  int c2;
  bool exact;
  if (k >= 0) {
    // k is checked first because pow5 would overflow past 55; the sum of the bit lengths bounds
    // the length of the product.
    if (k > 55 || bitLength128(static_cast<u128>(m)) + bitLength128(pow5(k)) > 128) return false;
    const u128 z = static_cast<u128>(m) * pow5(k);
    const int s = e2 + k;  // y = z * 2^s
    if (s >= 0) {
      if (bitLength128(z) + s > 64) return false;
      t1 = static_cast<std::uint64_t>(z << s);
      c2 = t1 >= POW10_U64[18] ? 8 : 9;
      t2 = 0;
      exact = true;
    } else {
      const int sh = -s;
      if (sh >= 100) return false;
      const u128 mask = (static_cast<u128>(1) << sh) - 1;
      t1 = static_cast<std::uint64_t>(z >> sh);
      c2 = t1 >= POW10_U64[18] ? 8 : 9;
      const u128 r = (z & mask) * POW10_U64[c2];
      t2 = static_cast<std::uint64_t>(r >> sh);
      exact = (r & mask) == 0;
    }
  } else {
    const int j = -k;
    const int s = e2 - j;  // y = m * 2^s / 5^j
    // 5^27 is the largest power of five that fits the 64-bit den.
    if (j > 27 || s < 0 || bitLength128(static_cast<u128>(m)) + s > 127) return false;
    const u128 num = static_cast<u128>(m) << s;
    const auto den = static_cast<std::uint64_t>(pow5(j));
    t1 = static_cast<std::uint64_t>(num / den);
    c2 = t1 >= POW10_U64[18] ? 8 : 9;
    const u128 r = (num % den) * POW10_U64[c2];
    t2 = static_cast<std::uint64_t>(r / den);
    exact = r % den == 0;
  }
  if (t1 < POW10_U64[17] || t1 >= POW10_U64[19] - 0) return false;
  setDigits(t1, t2, c2, k);
  ends = exact;
  if (exact) {
    int last = MAX_DIGITS - 1;
    while (last > 0 && digits[last] == '0') --last;
    lastNonZero = last;
  }
  return true;
}

}  // namespace abacor
