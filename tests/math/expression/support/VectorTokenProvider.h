/*
 * Keeps tokens in a vector and lends them out as raw pointers, which stay valid while more are
 * added, because growth moves only the owning pointers, until the list is emptied.
 */
#pragma once

#include <memory>
#include <vector>

#include "math/expression/tokens/IMathTokenProvider.h"

namespace abacor::test {

// A token provider over tokens it owns, for feeding lexers and parsers in tests.
class VectorTokenProvider : public IMathTokenProvider {
 public:
  void push(std::unique_ptr<MathToken> token) { tokens_.push_back(std::move(token)); }

  std::any source() const override { return {}; }
  // Ignores its argument and just empties the list.
  IMathTokenProvider& setSource(const std::any&) override {
    tokens_.clear();
    return *this;
  }
  int length() const override { return static_cast<int>(tokens_.size()); }
  // A negative index becomes a huge unsigned one, so at() throws for it too.
  const MathToken* getTokenAt(int index) const override {
    return tokens_.at(static_cast<std::size_t>(index)).get();
  }
  void addToken(const MathToken* token) override { tokens_.push_back(token->clone()); }
  std::any getItemAt(int index) const override { return getTokenAt(index); }
  void addItem(const std::any& item) override { addToken(std::any_cast<const MathToken*>(item)); }
  void clear() override { tokens_.clear(); }

 private:
  std::vector<std::unique_ptr<MathToken>> tokens_;
};

}  // namespace abacor::test
