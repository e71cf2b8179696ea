/*
 * Checks an unsigned number of fixed length made of 32-bit words, word 0 being the most
 * significant. The insert methods place bits; div16 then divides in place and returns the
 * remainder, which yields decimal groups from the right, and mul16 multiplies in place and returns
 * what overflows at the top, which yields the digits of a fraction from the left. The zero flag
 * tells when nothing is left to take out.
 */
#include "math/supportClasses/SimpleBigInt.h"

#include <gtest/gtest.h>

#include "utils/Errors.h"

namespace abacor {
namespace {

TEST(SimpleBigIntTest, Div16PeelsOffDecimalGroups) {
  SimpleBigInt n(2);
  n.insertLowBits(123456789, 32);
  EXPECT_EQ(n.div16(10000), 6789u);
  EXPECT_EQ(n.getWordAt(0), 0u);
  EXPECT_EQ(n.getWordAt(1), 12345u);
  EXPECT_FALSE(n.isZeroFlag());
  EXPECT_EQ(n.div16(10000), 2345u);
  EXPECT_FALSE(n.isZeroFlag());
  EXPECT_EQ(n.div16(10000), 1u);
  EXPECT_TRUE(n.isZeroFlag());
}

TEST(SimpleBigIntTest, Div16AcrossWords) {
  SimpleBigInt n(3);
  // 2^64 + 5 = 18446744073709551621
  n.insertLowBits(1, 64 + 32);
  n.insertLowBits(5, 32);
  EXPECT_EQ(n.div16(10000), 1621u);
  // Groups come lowest first and as plain numbers: 955 and 737 stand for 0955 and 0737 in 1844
  // 6744 0737 0955 1621, so text built from them needs padding.
  EXPECT_EQ(n.div16(10000), 955u);
  EXPECT_EQ(n.div16(10000), 737u);
  EXPECT_EQ(n.div16(10000), 6744u);
  EXPECT_EQ(n.div16(10000), 1844u);
  EXPECT_TRUE(n.isZeroFlag());
}

TEST(SimpleBigIntTest, Mul16ReturnsTheCarryOfAFraction) {
  SimpleBigInt n(2);
  n.insertHighBits(1u << 31, 32);  // 0.5
  EXPECT_EQ(n.getWordAt(0), 0x80000000u);
  // Read as a fraction, 0.5 * 10000 carries out 5000 and leaves no remainder in the words.
  EXPECT_EQ(n.mul16(10000), 5000u);
  EXPECT_TRUE(n.isZeroFlag());
  n.insertHighBits(1, 64);  // 2^-64
  EXPECT_EQ(n.mul16(65535), 0u);
  EXPECT_EQ(n.getWordAt(1), 65535u);
  EXPECT_FALSE(n.isZeroFlag());
}

TEST(SimpleBigIntTest, InsertLowBitsDropsBitsOutsideTheNumber) {
  SimpleBigInt n(1);
  // The position is the upper end of the 32-bit value, counted from the number's low end: at 8 the
  // value covers bits -24 to 7, and only its top 8 bits are kept.
  n.insertLowBits(0xffffffffu, 8);
  EXPECT_EQ(n.getWordAt(0), 255u);
  n.insertLowBits(0xffffffffu, 0);
  EXPECT_EQ(n.getWordAt(0), 255u);
  n.insertLowBits(1, 36, true);  // covers bits 4..35: those are cleared, bit 4 set
  EXPECT_EQ(n.getWordAt(0), 0x1fu);
  n.insertLowBits(0x80000000u, 32);  // OR-ed in
  EXPECT_EQ(n.getWordAt(0), 0x8000001fu);
  SimpleBigInt m(2);
  m.insertLowBits(0xabcdef12u, 48);  // straddles the two words
  EXPECT_EQ(m.getWordAt(0), 0xabcdu);
  EXPECT_EQ(m.getWordAt(1), 0xef120000u);
  m.clear();
  EXPECT_TRUE(m.isZero());
}

TEST(SimpleBigIntTest, RangeErrors) {
  SimpleBigInt n(2);
  n.insertLowBits(7, 32);
  EXPECT_THROW(
      {
        try {
          n.div16(0);
        } catch (const ArithmeticError& e) {
          EXPECT_STREQ(e.what(), "Division by zero.");
          // Rethrown so that the enclosing EXPECT_THROW still sees the exception.
          throw;
        }
      },
      ArithmeticError);
  try {
    n.div16(65536);
    FAIL();
  } catch (const RangeError& e) {
    EXPECT_STREQ(e.what(), "The value argument (65536) is outside the range [1, 65535].");
  }
  try {
    n.mul16(65536);
    FAIL();
  } catch (const RangeError& e) {
    EXPECT_STREQ(e.what(), "The value argument (65536) is outside the range [0, 65535].");
  }
}

TEST(SimpleBigIntTest, ToStringShowsBytesAndWords) {
  SimpleBigInt n(2);
  n.insertLowBits(0x80000001u, 32);
  EXPECT_EQ(n.toString(),
            "[SimpleBigInt length=2 bits=00000000,00000000,00000000,00000000__10000000,00000000,00000000,00000001]");
  n.setLength(1);
  EXPECT_EQ(n.length(), 1);
}

}  // namespace
}  // namespace abacor
