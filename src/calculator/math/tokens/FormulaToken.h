#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace abacor {

class MathToken;

// One position of a formula: a shared, never-changed math token (from the token cache) and
// the display flags that the live syntax checker sets and the token renderer reads.
//
// Formula tokens are made in bulk and recycled through a formula token factory; the math
// token is borrowed, never owned: clone() shares it.
class FormulaToken {
 public:
  // The "−" operator stands where an operand is expected, so it is a sign.
  static constexpr std::uint32_t UNARY_MINUS = 1;
  // The juxtaposed function is directly followed by a "(" token.
  static constexpr std::uint32_t FUN_JUXTA_PAREN = 2;
  // This bracket, next to the caret, or its partner; the pair matches.
  static constexpr std::uint32_t MATCHING_BRACKET = 4;
  // This bracket, next to the caret, has no partner.
  static constexpr std::uint32_t MISMATCHED_BRACKET = 8;

  explicit FormulaToken(const MathToken* token = nullptr, std::uint32_t flags = 0)
      : token_(token), flags_(flags) {}

  const MathToken* token() const { return token_; }
  std::uint32_t flags() const { return flags_; }
  void setFlags(std::uint32_t flags) { flags_ = flags; }
  bool hasFlag(std::uint32_t flag) const { return (flags_ & flag) != 0; }

  // Re-initialises the token in place (the pooled factory's reuse) and returns it.
  FormulaToken& setTo(const MathToken* token, std::uint32_t flags) {
    token_ = token;
    flags_ = flags;
    return *this;
  }

  // A new formula token with the same math token (shared, not copied) and the same flags.
  std::unique_ptr<FormulaToken> clone() const { return std::make_unique<FormulaToken>(token_, flags_); }

  // "[FormulaToken token=[MathToken …] flags=5]"
  std::string toString() const;

 private:
  const MathToken* token_;
  std::uint32_t flags_;
};

using FormulaTokenPtr = std::unique_ptr<FormulaToken>;

}  // namespace abacor
