/*
 * Turns a version between its text, its four numbers and its single code. A text is cut at dots
 * and each piece read by readPiece, a code is split by division, and numbers are joined back into
 * text. The constructors that start from numbers or text finish the code through computeCode, and
 * both comparisons rest on that code alone.
 */
#include "app/Version.h"

#include <cctype>

#include "utils/NumText.h"

namespace abacor {

namespace {

// The integer at the start of a piece, read as "0.3.9.94" pieces are: leading blanks, an
// optional sign, decimal digits; no digits give 0, a too large value wraps into 32 bits.
std::int32_t readPiece(std::string_view piece) {
  std::size_t i = 0;
  while (i < piece.size() && std::isspace(static_cast<unsigned char>(piece[i]))) ++i;
  bool negative = false;
  if (i < piece.size() && (piece[i] == '-' || piece[i] == '+')) negative = piece[i++] == '-';
  // Summing in a double keeps a long run of digits from overflowing a signed integer, which would
  // be undefined; toInt32 narrows it once at the end.
  double value = 0;
  for (; i < piece.size() && piece[i] >= '0' && piece[i] <= '9'; ++i) value = value * 10 + (piece[i] - '0');
  return toInt32(negative ? -value : value);
}

std::string joined(std::int32_t major, std::int32_t minor, std::int32_t patch) {
  return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
}

}  // namespace

const Version Version::MIN_VALUE{0};
const Version Version::MAX_VALUE{2147483647};

Version::Version(std::string_view text) : versionNumber_(text) {
  std::int32_t* fields[] = {&major_, &minor_, &patch_, &build_};
  std::size_t start = 0;
  for (auto* field : fields) {
    // For "1.2" the second piece ends at 3 and start becomes 4, past the size; without this stop
    // substr would throw.
    if (start > text.size()) break;
    std::size_t dot = text.find('.', start);
    if (dot == std::string_view::npos) dot = text.size();
    *field = readPiece(text.substr(start, dot - start));
    start = dot + 1;
  }
  computeCode();
}

Version::Version(std::int32_t versionCode) : versionCode_(versionCode) {
  major_ = versionCode / 1000000;
  minor_ = (versionCode - major_ * 1000000) / 1000;
  patch_ = versionCode - major_ * 1000000 - minor_ * 1000;
  versionNumber_ = joined(major_, minor_, patch_);
}

Version::Version(std::int32_t major, std::int32_t minor, std::int32_t patch, std::int32_t build)
    : major_(major), minor_(minor), patch_(patch), build_(build) {
  computeCode();
  versionNumber_ = joined(major_, minor_, patch_);
  if (build_ != 0) {
    versionNumber_ += '.';
    versionNumber_ += std::to_string(build_);
  }
}

void Version::computeCode() {
  // Added up as doubles because a major of 2148 already gives 2148000000, beyond 32 bits.
  versionCode_ = toInt32(static_cast<double>(major_) * 1000000 + static_cast<double>(minor_) * 1000 + patch_);
}

std::int64_t Version::compareAsc(const Version& a, const Version& b) {
  return static_cast<std::int64_t>(a.versionCode_) - b.versionCode_;
}

std::int64_t Version::compareDesc(const Version& a, const Version& b) {
  return compareAsc(b, a);
}

}  // namespace abacor
