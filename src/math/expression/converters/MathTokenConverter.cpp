/*
 * Builds a provider's text in one pass, appending every non-null token's text to a single string
 * through MathExpressionConvUtil.
 */
#include "math/expression/converters/MathTokenConverter.h"

#include "math/expression/converters/MathExpressionConvUtil.h"
#include "math/expression/tokens/IMathTokenProvider.h"

namespace abacor {

std::string MathTokenConverter::convertToString(const IMathTokenProvider& provider,
                                                std::string_view separator) const {
  std::string out;
  const int length = provider.length();
  for (int i = 0; i < length; ++i) {
    const MathToken* token = provider.getTokenAt(i);
    if (!token) continue;
    // Tests the text built so far, not i, so null tokens at the start cause no leading separator.
    if (!separator.empty() && !out.empty()) out += separator;
    MathExpressionConvUtil::appendTokenText(out, *token);
  }
  return out;
}

}  // namespace abacor
