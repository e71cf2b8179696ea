#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "math/expression/tokens/IdentifierToken.h"
#include "math/expression/tokens/MathToken.h"
#include "math/expression/tokens/MetaToken.h"
#include "math/expression/tokens/NumberCharToken.h"
#include "math/expression/tokens/OpAssignToken.h"
#include "math/expression/tokens/OperatorToken.h"
#include "math/expression/tokens/ValueToken.h"
#include "math/objects/MathValue.h"

namespace abacor {

// The shared math tokens of formulas: one never-changed token per kind and value, made on
// first request and kept for the life of the cache (the app's cache, instance(), lives for
// the run). Cached tokens have no index (-1) and are never given back to a factory.
//
// Tokens are keyed by kind, class and value text (the value's text form, the name, the
// symbol, the symbol with its target name, or the meta text), so tokens of different kinds
// never share an entry:
//   getNumberCharToken("5") == getNumberCharToken("5")
//   getOpAssignToken("=") != getOpAssignToken("=", "M")   (no target is a value of its own)
//
// Bad arguments are a RangeError and cache nothing:
//   getNumberCharToken("12") → "The value argument (12) is outside the set {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, .,
//   e}" getMetaToken(VARIABLE, …) → "The type argument (3) is outside the set {MathToken.BLANK,
//   MathToken.ERROR}"
// An ERROR token from the cache carries no message: the lexer reports "Unspecified error.".
class MathTokenCache {
 public:
  MathTokenCache() = default;
  MathTokenCache(const MathTokenCache&) = delete;
  MathTokenCache& operator=(const MathTokenCache&) = delete;

  // The process-wide cache of the app (the keypad's and the keypad controller's tokens).
  static MathTokenCache& instance();

  // A plain MathToken of any kind.
  const MathToken* getMathToken(int type);
  const ValueToken* getValueToken(const MathValue& value);
  // Exactly one of "0".."9", ".", "e".
  const NumberCharToken* getNumberCharToken(std::string_view value);
  // Kind VARIABLE or CONSTANT.
  const IdentifierToken* getIdentifierToken(int type, std::string_view name);
  // Kind OPERATOR, FUN_JUXTA or FUN_PAREN.
  const OperatorToken* getOperatorToken(int type, std::string_view op);
  // An empty target name means no target.
  const OpAssignToken* getOpAssignToken(std::string_view op, std::string_view varName = {});
  // Kind BLANK or ERROR, without data.
  const MetaToken* getMetaToken(int type, std::string_view value);

  // The number of tokens cached so far.
  std::size_t length() const { return tokens_.size(); }

 private:
  using Key = std::tuple<int, MathTokenClass, std::string>;
  using KeyView = std::tuple<int, MathTokenClass, std::string_view>;
  struct KeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return KeyView(std::get<0>(a), std::get<1>(a), std::get<2>(a)) <
             KeyView(std::get<0>(b), std::get<1>(b), std::get<2>(b));
    }
  };
  std::map<Key, MathTokenPtr, KeyLess> tokens_;

  template <class Make>
  const MathToken* lookup(int type, MathTokenClass cls, std::string_view text, Make&& make);
};

}  // namespace abacor
