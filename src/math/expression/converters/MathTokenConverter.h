#pragma once

#include <string>
#include <string_view>

namespace abacor {

class IMathTokenProvider;

// The text of a token provider: its tokens' texts from first to last, joined. A non-empty
// separator goes before a token's text whenever the text built so far is not empty:
//   [2, +, sin_, (, 30, )] → "2+sin (30)"; with " ": "2 + sin  ( 30 )"
class MathTokenConverter {
 public:
  virtual ~MathTokenConverter() = default;
  virtual std::string convertToString(const IMathTokenProvider& provider,
                                      std::string_view separator = {}) const;
};

}  // namespace abacor
