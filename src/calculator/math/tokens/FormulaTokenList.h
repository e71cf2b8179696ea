#pragma once

#include <cstddef>
#include <vector>

#include "calculator/math/tokens/FormulaToken.h"

namespace abacor {

class IFormulaTokenFactory;

// The token list of a formula; it owns its formula tokens. A fixed-length list (that of an
// immutable formula) refuses every operation that changes its length with a RangeError
// "Illegal operation for a fixed-length list.", except drainTo, which empties any list.
// It never holds a null token: adding one is an ArgumentError.
class FormulaTokenList {
 public:
  explicit FormulaTokenList(bool fixedLength = false) : fixed_(fixedLength) {}
  FormulaTokenList(const FormulaTokenList&) = delete;
  FormulaTokenList& operator=(const FormulaTokenList&) = delete;
  FormulaTokenList(FormulaTokenList&&) noexcept = default;
  FormulaTokenList& operator=(FormulaTokenList&&) noexcept = default;

  bool fixedLength() const { return fixed_; }
  void setFixedLength(bool fixed) { fixed_ = fixed; }

  std::size_t size() const { return tokens_.size(); }
  bool empty() const { return tokens_.empty(); }
  void reserve(std::size_t n) { tokens_.reserve(n); }

  FormulaToken& at(std::size_t index) { return *tokens_.at(index); }
  const FormulaToken& at(std::size_t index) const { return *tokens_.at(index); }

  void add(FormulaTokenPtr token);
  // Inserts before index; index = size() appends.
  void insert(std::size_t index, FormulaTokenPtr token);
  // Replaces the token at index and gives the old one back; index = size() appends and
  // gives nothing back.
  [[nodiscard]] FormulaTokenPtr replace(std::size_t index, FormulaTokenPtr token);
  // Removes the token at index and gives it back.
  [[nodiscard]] FormulaTokenPtr take(std::size_t index);

  // Moves every token, in order, into a new list of exactly their number and empties this
  // one, which keeps its capacity; allowed on any list, as drainTo is. The new list is
  // resizable.
  FormulaTokenList takeAll();

  // Gives every token to the factory, last first, and empties the list; allowed on a
  // fixed-length list, which stays fixed-length.
  void drainTo(IFormulaTokenFactory& factory);

  auto begin() const { return tokens_.begin(); }
  auto end() const { return tokens_.end(); }

 private:
  std::vector<FormulaTokenPtr> tokens_;
  bool fixed_;

  void checkResizable() const;
  static void checkToken(const FormulaTokenPtr& token);
};

}  // namespace abacor
