/*
 * Pins down how a bit vector of arbitrary length maps onto 32-bit words. Bit 0 is the lowest bit
 * of word 0, while text and list views put the highest bit first. The last word may have bits
 * beyond the length: whole-vector operations leave them alone, and views, zero test and iterators
 * ignore them. Several tests plant such bits on purpose. Writes that fail are expected to leave
 * the old contents in place.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ds/BitVector.h"
#include "support/ExpectError.h"
#include "utils/Errors.h"

namespace abacor {
namespace {

// The iterator comes by value, so walking it does not advance the caller's own.
std::vector<int> walk(BitVectorIterator it) {
  std::vector<int> bits;
  while (it.hasNext()) bits.push_back(it.getNext());
  return bits;
}

TEST(BitVector, LengthWordsAndMask) {
  // The word count is the length divided by 32, rounded up, and the mask covers the used bits of
  // the last word: 40 bits need two words, with 40 − 32 = 8 bits used, hence 0xFF. Multiples of
  // 32, zero included, give a full mask.
  struct Row {
    int length, words;
    std::uint32_t mask;
  } rows[] = {{0, 0, 0xFFFFFFFFu}, {1, 1, 1},      {31, 1, 0x7FFFFFFFu}, {32, 1, 0xFFFFFFFFu},
              {33, 2, 1},          {40, 2, 0xFFu}, {64, 2, 0xFFFFFFFFu}};
  for (const auto& r : rows) {
    BitVector v(r.length);
    EXPECT_EQ(v.numWords(), r.words) << r.length;
    EXPECT_EQ(v.highBitsMask(), r.mask) << r.length;
    EXPECT_EQ(v.bitString().size(), static_cast<std::size_t>(32 * r.words));
    EXPECT_TRUE(v.isZero());
  }
  BitVector v(40);
  EXPECT_EQ(v.bitString(), std::string(64, '0'));
  v.setWordAt(1, 0xFFFFFF00u);  // only bits above bit 39
  EXPECT_TRUE(v.isZero());
  EXPECT_EQ(v.bitString(), std::string(64, '0'));
  v.setAllBits();
  // The text always spans whole words, so 40 set bits appear after 64 − 40 = 24 zeros.
  EXPECT_EQ(v.bitString(), std::string(24, '0') + std::string(40, '1'));
  v.setLength(70);  // keeps the words, adds a zero word
  EXPECT_EQ(v.numWords(), 3);
  EXPECT_EQ(v.getWordAt(0), 0xFFFFFFFFu);
  EXPECT_EQ(v.getWordAt(2), 0u);
  // Setting the word count also sets the length, to 32 bits per word.
  v.setNumWords(1);
  EXPECT_EQ(v.length(), 32);
  expectError<RangeError>([&] { v.setLength(-1); }, "The length argument (-1) must not be negative.");
}

TEST(BitVector, TextViews) {
  BitVector v;
  v.setBitString(std::string(31, '0') + "1");
  EXPECT_EQ(v.length(), 32);
  EXPECT_EQ(v.numWords(), 1);
  EXPECT_EQ(v.getWordAt(0), 1u);
  v.setBitString("1" + std::string(32, '0') + "1");  // 34 digits: the last chunk ends at the first character
  EXPECT_EQ(v.length(), 34);
  // Chunks of 32 digits are taken from the end: the last 32 digits give word 0 the value 1, and
  // the two left over, "10", give word 1 the value 2.
  EXPECT_EQ(v.getWordAt(0), 1u);
  EXPECT_EQ(v.getWordAt(1), 2u);
  v.setBitString("");
  EXPECT_EQ(v.length(), 0);
  EXPECT_EQ(v.bitString(), "");
  // Each hexadecimal digit counts four bits, leading zeros of the output not included: "ff" has
  // length 8 but prints as a full word of eight digits.
  v.setHexString("ff");
  EXPECT_EQ(v.length(), 8);
  EXPECT_EQ(v.getWordAt(0), 255u);
  EXPECT_EQ(v.hexString(), "000000ff");
  v.setHexString("1DeadBeef");
  EXPECT_EQ(v.length(), 36);
  EXPECT_EQ(v.hexString(), "00000001deadbeef");

  BitVector kept("101");
  expectError<RangeError>([&] { kept.setBitString("1021"); },
                          "Value (1021) contains invalid digit(s) (only binary digits are allowed).");
  expectError<RangeError>([&] { kept.setHexString("fg"); },
                          "Value (fg) contains invalid digit(s) (only hexadecimal digits are allowed).");
  EXPECT_EQ(kept.length(), 3);  // unchanged by the failed writes
  EXPECT_EQ(kept.getWordAt(0), 5u);
}

TEST(BitVector, ListViewsHighestBitFirst) {
  BitVector v(3);
  v.setBitAt(0, 1);
  EXPECT_EQ(v.bitArray(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(v.bitVector(), (std::vector<int>{0, 0, 1}));
  // The first entry is the highest bit, so a leading true in four entries is bit 3, value 8.
  BitVector fromBools(std::vector<bool>{true, false, false, false});
  EXPECT_EQ(fromBools.length(), 4);
  EXPECT_EQ(fromBools.getWordAt(0), 8u);
  BitVector fromInts(std::vector<int>{2, 0, -1});  // any non-zero entry sets its bit
  EXPECT_EQ(fromInts.getWordAt(0), 5u);
}

TEST(BitVector, SingleBits) {
  BitVector v(40);
  v.setBitAt(39, 7);
  EXPECT_EQ(v.getBitAt(39), 1);
  // Bit 39 is bit 39 − 32 = 7 of word 1, which is 0x80. The 7 passed in above is just a non-zero
  // value and sets a single bit.
  EXPECT_EQ(v.getWordAt(1), 0x80u);
  v.setBitAt(39, 0);
  EXPECT_EQ(v.getBitAt(39), 0);
  // The result is a word value and not the bit itself: bit 33 has place 1 in its word, so 2 comes
  // back.
  EXPECT_EQ(v.toggleBitAt(33), 2u);
  EXPECT_EQ(v.toggleBitAt(0), 1u);
  expectError<RangeError>([&] { v.getBitAt(40); }, "The index argument (40) is outside the range [0, 39].");
  expectError<RangeError>([&] { v.setBitAt(-1, 1); },
                          "The index argument (-1) is outside the range [0, 39].");
  expectError<RangeError>([&] { v.toggleBitAt(99); },
                          "The index argument (99) is outside the range [0, 39].");
  expectError<RangeError>([&] { v.getWordAt(2); }, "The index argument (2) is outside the range [0, 1].");
  // An empty vector has no valid index, which the message shows as the range [0, -1].
  expectError<RangeError>([] { BitVector().getBitAt(0); },
                          "The index argument (0) is outside the range [0, -1].");
}

TEST(BitVector, WholeVectorOperationsStayWithinTheLength) {
  BitVector v(40);
  v.setWordAt(1, 0xF0000000u);  // bits outside the vector stay as they are
  v.toggleAllBits();
  EXPECT_EQ(v.getWordAt(0), 0xFFFFFFFFu);
  // Only the eight bits inside the length flip, giving 0xFF; the planted top bits 0xF0000000 are
  // neither flipped nor cleared.
  EXPECT_EQ(v.getWordAt(1), 0xF00000FFu);
  v.clearAllBits();
  EXPECT_TRUE(v.isZero());
  EXPECT_EQ(v.getWordAt(1), 0xF0000000u);
  BitVector empty;
  empty.setAllBits();
  empty.toggleAllBits();
  empty.clearAllBits();
  EXPECT_TRUE(empty.isZero());
}

TEST(BitVector, InsertBits) {
  // For a low insert, value bit i lands on position i + shiftDepth − 32: at depth 8, bits 24 to 31
  // reach positions 0 to 7. For a high insert it lands on i + length − shiftDepth: with length 16
  // and depth 32, bit 31 reaches position 15. Positions outside the vector are dropped. Without
  // replace the value is ORed in; with it, the covered positions are cleared first.
  struct Row {
    int length;
    std::uint32_t start;  // word 0 before
    std::uint32_t value;
    int shiftDepth;
    bool high, replace;
    std::uint32_t word0;
  } rows[] = {
      {16, 0, 4278190080u, 8, false, false, 0xFFu},     // the value's top byte on bits 0…7
      {16, 0, 255u, 8, false, false, 0u},               // its low bits fall below position 0
      {16, 0, 0xFFFFFFFFu, 40, false, false, 0xFF00u},  // positions at or above the length dropped
      {16, 0, 0xFFFFFFFFu, 0, false, false, 0u},
      {16, 0, 0xFFFFFFFFu, -5, false, false, 0u},
      {32, 0x0000FFFFu, 0x00010000u, 32, false, false, 0x0001FFFFu},
      {32, 0x0000FFFFu, 0x00010000u, 32, false, true, 0x00010000u},  // replace clears the covered bits
      {32, 0xFFFFFFFFu, 0u, 16, false, true, 0xFFFF0000u},
      {16, 0, 0x80000000u, 32, true, false, 0x8000u},  // bit 31 becomes the highest bit
      {16, 0, 0xC0000000u, 31, true, false, 0x8000u},  // bit 31 one above the top: dropped
      {16, 0, 0xFFFFFFFFu, -100, true, false, 0u},
  };
  for (const auto& r : rows) {
    BitVector v(r.length);
    v.setWordAt(0, r.start);
    if (r.high)
      v.insertHighBits(r.value, r.shiftDepth, r.replace);
    else
      v.insertLowBits(r.value, r.shiftDepth, r.replace);
    // Masking limits the comparison to bits inside the vector.
    EXPECT_EQ(v.getWordAt(0) & v.highBitsMask(), r.word0) << r.value << " " << r.shiftDepth;
  }
  BitVector two(64);
  two.insertLowBits(0xFFFFFFFFu, 48);  // across the word boundary: positions 16…47
  EXPECT_EQ(two.getWordAt(0), 0xFFFF0000u);
  EXPECT_EQ(two.getWordAt(1), 0x0000FFFFu);
}

TEST(BitVector, IteratorsWalkEveryBitAndOnlyThose) {
  BitVector v(40);
  v.setBitAt(0, 1);
  v.setBitAt(31, 1);
  v.setBitAt(32, 1);
  v.setBitAt(39, 1);
  v.setWordAt(1, v.getWordAt(1) | 0xFFFF0000u);  // outside: never returned
  std::vector<int> forward(40, 0);
  forward[0] = forward[31] = forward[32] = forward[39] = 1;
  EXPECT_EQ(walk(v.iterator()), forward);
  EXPECT_EQ(walk(v.reverseIterator()), std::vector<int>(forward.rbegin(), forward.rend()));

  auto it = v.iterator();
  it.getNext();
  std::vector<int> rest;
  it.forEachRemaining([&](int bit) { rest.push_back(bit); });
  EXPECT_EQ(rest.size(), 39u);
  // On the bit iterator forEachRemaining() visits the rest without moving the position, so the
  // same 39 bits can be walked again.
  EXPECT_EQ(it.numBitsLeft(), 39);  // the bits stay unconsumed
  EXPECT_EQ(walk(it), std::vector<int>(forward.begin() + 1, forward.end()));

  auto done = v.iterator();
  for (int i = 0; i < 40; ++i) done.getNext();
  expectError<RangeError>([&] { done.getNext(); }, "No more elements.");
  expectError<Error>([&] { done.remove(); }, "Operation not supported.");
  expectError<RangeError>([&] { BitVectorIterator(v, 0); },
                          "The direction argument must be either FORWARD or REVERSE");
  BitVector empty;
  EXPECT_FALSE(empty.iterator().hasNext());
  EXPECT_FALSE(empty.reverseIterator().hasNext());
}

TEST(BitVector, WordIteratorsWalkACopy) {
  BitVector v(96);
  v.setWordAt(0, 1);
  v.setWordAt(1, 2);
  v.setWordAt(2, 3);
  auto it = v.reverseWordIterator();
  EXPECT_EQ(it.getNext(), 3u);
  // Removal affects the iterator's own copy of the words: the walk goes on with 2, and the vector
  // still has three words.
  it.remove();
  EXPECT_EQ(it.getNext(), 2u);
  EXPECT_EQ(v.numWords(), 3);
  auto words = v.wordIterator();
  std::vector<std::uint32_t> seen;
  words.forEachRemaining([&](std::uint32_t w) { seen.push_back(w); });
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{1, 2, 3}));
  // Unlike the bit iterator, the word iterator is used up by forEachRemaining().
  expectError<RangeError>([&] { words.getNext(); }, "No more elements.");
  // Removal needs a preceding getNext(), as there is no current element before it.
  expectError<Error>([] { UIntVectorIterator({1}).remove(); }, "No element to remove.");
}

TEST(BitVector, TextFormAndCopies) {
  BitVector v;
  v.setHexString("ff");
  EXPECT_EQ(v.toString(), "[BitVector length=8]");
  EXPECT_EQ(v.toString(true), "[BitVector length=8 bits=00000000,00000000,00000000,11111111]");
  BitVector w(33);
  w.setBitAt(32, 1);
  // Bytes are separated by commas and words by two underscores, the highest word first, so bit 32
  // ends the first group of four.
  EXPECT_EQ(
      w.toString(true),
      "[BitVector length=33 bits=00000000,00000000,00000000,00000001__00000000,00000000,00000000,00000000]");
  EXPECT_EQ(BitVector().toString(true), "[BitVector length=0 bits=]");
  BitVector copy = w.clone();
  copy.setBitAt(0, 1);
  EXPECT_EQ(w.getBitAt(0), 0);
  EXPECT_EQ(copy.getBitAt(32), 1);
}

TEST(BitVector, ExternalFormRoundTrips) {
  BitVector v(70);
  v.setWordAt(0, 0xDEADBEEFu);
  v.setBitAt(69, 1);
  std::stringstream stream;
  v.writeExternal(stream);
  // The target starts with other contents, so the round trip also shows that reading replaces
  // them.
  BitVector back("1");
  back.readExternal(stream);
  EXPECT_EQ(back.length(), 70);
  EXPECT_EQ(back.words(), v.words());

  std::string bytes;
  {
    std::stringstream s;
    v.writeExternal(s);
    bytes = s.str();
  }
  // Every cut ends before the record does. The old length of 2 must survive, so the target may
  // change only once everything has been read.
  for (std::size_t cut : {0u, 3u, 8u, 15u, 16u}) {
    std::stringstream truncated(bytes.substr(0, cut));
    BitVector kept("11");
    expectError<Error>([&] { kept.readExternal(truncated); }, "Unexpected end of data.");
    EXPECT_EQ(kept.length(), 2);
  }
  // The explicit length 4 builds the string from exactly these bytes. Reading must end in an error
  // of the library's own type.
  std::stringstream huge(std::string("\xff\xff\xff\xff", 4));  // a damaged count, then nothing
  EXPECT_THROW(BitVector().readExternal(huge), Error);
}

}  // namespace
}  // namespace abacor
