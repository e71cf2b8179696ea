#pragma once

#include <any>

#include "math/expression/tokens/MathToken.h"

namespace abacor {

// The token source the lexer reads (the app's is the provider over a formula). The lexer uses
// only length and getTokenAt; the tokens it gets are borrowed and never changed.
class IMathTokenProvider {
 public:
  virtual ~IMathTokenProvider() = default;

  // The underlying container.
  virtual std::any source() const = 0;
  // Replaces the container (an empty any: a new empty one); returns the provider for chaining.
  virtual IMathTokenProvider& setSource(const std::any& source) = 0;
  // Number of tokens.
  virtual int length() const = 0;
  // The token at a position.
  virtual const MathToken* getTokenAt(int index) const = 0;
  // Appends a token (borrowed: the provider's container decides how it holds it).
  virtual void addToken(const MathToken* token) = 0;
  // The container's own item at a position.
  virtual std::any getItemAt(int index) const = 0;
  virtual void addItem(const std::any& item) = 0;
  virtual void clear() = 0;
};

}  // namespace abacor
