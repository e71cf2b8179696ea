/*
 * Keeps a run of bits in 32-bit words and converts it to and from digit strings, bit lists and a
 * byte stream. setLength ties the length, the word count and the top word's mask together. The
 * setters for text and lists and the stream reader fill a separate vector and move it in at the
 * end, so input rejected on the way leaves the old contents. Bits stored above the length survive
 * clearing, setting and toggling.
 */
#include "ds/BitVector.h"

#include <istream>
#include <ostream>

#include "utils/Errors.h"

namespace abacor {

namespace {

constexpr char DIGITS[] = "0123456789abcdef";

// Gives 99 for a character that is no digit: above both bases in use, 2 and 16, so one comparison
// in setDigits rejects it.
int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

// The top word's bits inside the length: 40 leaves 8 over and gives 0xff. A multiple of 32 fills
// its top word; without a case of its own the formula would give 0 and hide that word.
std::uint32_t maskFor(std::int32_t length) {
  const int rest = length % 32;
  return rest == 0 ? 0xFFFFFFFFu : (1u << rest) - 1;
}

void writeWord(std::ostream& out, std::uint32_t word) {
  const char bytes[] = {static_cast<char>(word >> 24), static_cast<char>(word >> 16),
                        static_cast<char>(word >> 8), static_cast<char>(word)};
  out.write(bytes, 4);
}

std::uint32_t readWord(std::istream& in) {
  unsigned char bytes[4];
  if (!in.read(reinterpret_cast<char*>(bytes), 4)) throw Error("Unexpected end of data.");
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
         bytes[3];
}

}  // namespace

void BitVector::setLength(std::int32_t length) {
  if (length < 0)
    throw RangeError("The length argument (" + std::to_string(length) + ") must not be negative.");
  numBits_ = length;
  highBitsMask_ = maskFor(length);
  // Rounds up without adding 31 first, which would overflow near INT32_MAX: length 40 gives 1 + 1
  // = 2 words.
  words_.resize(static_cast<std::size_t>(length / 32 + (length % 32 != 0 ? 1 : 0)), 0u);
}

void BitVector::setNumWords(std::int32_t numWords) {
  // The upper bound keeps numWords * 32 within the signed 32-bit range.
  if (numWords < 0 || numWords > INT32_MAX / 32)
    throw RangeError("The numWords argument (" + std::to_string(numWords) + ") is outside the range [0, " +
                     std::to_string(INT32_MAX / 32) + "].");
  setLength(numWords * 32);
}

std::string BitVector::digits(unsigned bitsPerDigit) const {
  const unsigned perWord = 32 / bitsPerDigit;
  const std::uint32_t digitMask = (1u << bitsPerDigit) - 1;
  std::string out;
  out.reserve(words_.size() * perWord);
  // The test comes before the decrement, so the unsigned index stops after word 0 and an empty
  // vector skips the loop.
  for (auto i = words_.size(); i-- > 0;) {
    const std::uint32_t word = i + 1 == words_.size() ? words_[i] & highBitsMask_ : words_[i];
    for (int shift = 32 - static_cast<int>(bitsPerDigit); shift >= 0; shift -= static_cast<int>(bitsPerDigit))
      out += DIGITS[(word >> shift) & digitMask];
  }
  return out;
}

void BitVector::setDigits(std::string_view text, unsigned bitsPerDigit) {
  const auto base = 1 << bitsPerDigit;
  for (char c : text) {
    if (digitValue(c) >= base)
      throw RangeError("Value (" + std::string(text) + ") contains invalid digit(s) (only " +
                       (bitsPerDigit == 1 ? "binary" : "hexadecimal") + " digits are allowed).");
  }
  // Widened before multiplying, as four bits per character can pass the 32-bit range.
  const auto bits = static_cast<long long>(text.size()) * bitsPerDigit;
  if (bits > INT32_MAX) throw RangeError("Value is too long for a bit vector.");
  BitVector result(static_cast<std::int32_t>(bits));
  // Read from the end in chunks of one word; the last chunk ends at the first character.
  const std::size_t perWord = 32 / bitsPerDigit;
  std::size_t end = text.size();
  for (std::size_t w = 0; end > 0; ++w) {
    // With ten hexadecimal characters, numbers 2 to 9 make word 0, then 0 and 1 make word 1.
    const std::size_t start = end > perWord ? end - perWord : 0;
    std::uint32_t word = 0;
    for (std::size_t i = start; i < end; ++i)
      word = word << bitsPerDigit | static_cast<std::uint32_t>(digitValue(text[i]));
    result.words_[w] = word;
    end = start;
  }
  *this = std::move(result);
}

std::string BitVector::bitString() const {
  return digits(1);
}
void BitVector::setBitString(std::string_view text) {
  setDigits(text, 1);
}
std::string BitVector::hexString() const {
  return digits(4);
}
void BitVector::setHexString(std::string_view text) {
  setDigits(text, 4);
}

// Gives exactly length() entries, unlike bitString, which pads to whole words; entry 0 is bit
// length - 1.
std::vector<bool> BitVector::bitArray() const {
  std::vector<bool> bits(static_cast<std::size_t>(numBits_));
  for (std::int32_t j = 0; j < numBits_; ++j)
    bits[static_cast<std::size_t>(j)] = getBitAt(numBits_ - 1 - j) != 0;
  return bits;
}

// Mirrors bitArray: the last entry becomes bit 0, so {1, 0, 0} sets bit 2 alone.
void BitVector::setBitArray(const std::vector<bool>& bits) {
  BitVector result(static_cast<std::int32_t>(bits.size()));
  for (std::int32_t i = 0; i < result.numBits_; ++i)
    if (bits[static_cast<std::size_t>(result.numBits_ - 1 - i)]) result.setBitAt(i, 1);
  *this = std::move(result);
}

std::vector<int> BitVector::bitVector() const {
  std::vector<int> bits(static_cast<std::size_t>(numBits_));
  for (std::int32_t j = 0; j < numBits_; ++j) bits[static_cast<std::size_t>(j)] = getBitAt(numBits_ - 1 - j);
  return bits;
}

void BitVector::setBitVector(const std::vector<int>& bits) {
  BitVector result(static_cast<std::int32_t>(bits.size()));
  for (std::int32_t i = 0; i < result.numBits_; ++i)
    if (bits[static_cast<std::size_t>(result.numBits_ - 1 - i)] != 0) result.setBitAt(i, 1);
  *this = std::move(result);
}

bool BitVector::isZero() const {
  for (std::size_t i = 0; i < words_.size(); ++i) {
    const std::uint32_t word = i + 1 == words_.size() ? words_[i] & highBitsMask_ : words_[i];
    if (word != 0) return false;
  }
  return true;
}

// Must run before an index is split into word and shift: -1 % 32 is -1, which is no valid shift.
void BitVector::checkIndex(std::int32_t index) const {
  if (index < 0 || index >= numBits_)
    throw RangeError("The index argument (" + std::to_string(index) + ") is outside the range [0, " +
                     std::to_string(numBits_ - 1) + "].");
}

std::uint32_t BitVector::getWordAt(std::int32_t index) const {
  if (index < 0 || index >= numWords())
    throw RangeError("The index argument (" + std::to_string(index) + ") is outside the range [0, " +
                     std::to_string(numWords() - 1) + "].");
  return words_[static_cast<std::size_t>(index)];
}

void BitVector::setWordAt(std::int32_t index, std::uint32_t value) {
  // Called just for its range check; the result is dropped.
  getWordAt(index);
  words_[static_cast<std::size_t>(index)] = value;
}

int BitVector::getBitAt(std::int32_t index) const {
  checkIndex(index);
  return (words_[static_cast<std::size_t>(index / 32)] >> (index % 32)) & 1u;
}

void BitVector::setBitAt(std::int32_t index, int value) {
  checkIndex(index);
  auto& word = words_[static_cast<std::size_t>(index / 32)];
  const std::uint32_t bit = 1u << (index % 32);
  word = value != 0 ? word | bit : word & ~bit;
}

std::uint32_t BitVector::toggleBitAt(std::int32_t index) {
  checkIndex(index);
  auto& word = words_[static_cast<std::size_t>(index / 32)];
  word ^= 1u << (index % 32);
  return word;
}

void BitVector::clearAllBits() {
  if (words_.empty()) return;
  for (std::size_t i = 0; i + 1 < words_.size(); ++i) words_[i] = 0;
  // The top word is handled apart so that its bits above the length stay as they are: at length 40
  // just its low 8 bits are cleared.
  words_.back() &= ~highBitsMask_;
}

void BitVector::setAllBits() {
  if (words_.empty()) return;
  for (std::size_t i = 0; i + 1 < words_.size(); ++i) words_[i] = 0xFFFFFFFFu;
  words_.back() |= highBitsMask_;
}

void BitVector::toggleAllBits() {
  if (words_.empty()) return;
  for (std::size_t i = 0; i + 1 < words_.size(); ++i) words_[i] = ~words_[i];
  words_.back() ^= highBitsMask_;
}

void BitVector::insertLowBits(std::uint32_t value, std::int32_t shiftDepth, bool replace) {
  if (shiftDepth <= 0) return;
  for (int k = 0; k < 32; ++k) {
    // Bit k lands at shiftDepth - 32 + k: depth 40 puts bits 0 to 31 on positions 8 to 39, across
    // words 0 and 1.
    const long long pos = static_cast<long long>(shiftDepth) - 32 + k;
    if (pos < 0 || pos >= numBits_) continue;
    auto& word = words_[static_cast<std::size_t>(pos / 32)];
    const std::uint32_t bit = 1u << (pos % 32);
    if (replace) word &= ~bit;
    if ((value >> k) & 1u) word |= bit;
  }
}

void BitVector::insertHighBits(std::uint32_t value, std::int32_t shiftDepth, bool replace) {
  // Length 40 with shiftDepth 8 gives depth 64, so the value's bits 0 to 7 land on positions 32 to
  // 39 and the rest fall above the length.
  const long long depth = static_cast<long long>(numBits_) + 32 - shiftDepth;
  if (depth <= 0) return;
  // Depths beyond the 32-bit range place every bit above the length: nothing to insert.
  if (depth > static_cast<long long>(numBits_) + 32) return;
  insertLowBits(value, static_cast<std::int32_t>(depth), replace);
}

std::string BitVector::toString(bool includeBits) const {
  std::string out = "[BitVector length=" + std::to_string(numBits_);
  if (includeBits) {
    out += " bits=";
    const std::string bits = bitString();
    for (std::size_t i = 0; i < bits.size(); i += 8) {
      if (i > 0) out += i % 32 == 0 ? "__" : ",";
      out.append(bits, i, 8);
    }
  }
  out += ']';
  return out;
}

void BitVector::writeExternal(std::ostream& output) const {
  // The words go out raw, with any bits above the length; a length of 40 takes 4 + 8 + 4 = 16
  // bytes.
  writeWord(output, static_cast<std::uint32_t>(words_.size()));
  for (auto word : words_) writeWord(output, word);
  writeWord(output, static_cast<std::uint32_t>(numBits_));
}

void BitVector::readExternal(std::istream& input) {
  const std::uint32_t count = readWord(input);
  std::vector<std::uint32_t> words;
  // Grown as words arrive, so that a damaged count cannot claim a huge buffer up front.
  for (std::uint32_t i = 0; i < count; ++i) words.push_back(readWord(input));
  // A stored value above INT32_MAX turns negative here, and setLength rejects it.
  const auto length = static_cast<std::int32_t>(readWord(input));
  BitVector result;
  result.words_ = std::move(words);
  // Runs once the words are in place: it sets the mask and trims or zero-fills them to the count
  // this length needs.
  result.setLength(length);
  *this = std::move(result);
}

}  // namespace abacor
