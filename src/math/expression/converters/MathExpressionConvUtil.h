#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "math/expression/converters/MathTokenConverter.h"
#include "math/expression/supportClasses/ExpressionSource.h"

namespace abacor {

class MathToken;

// Text forms of expressions for the log. Nothing reads them back.
//   text of a token: a value in default number text, a number character, a name, a symbol;
//   a juxtaposed function's name and one blank ("sin "); "M→" for the memory store's token;
//   blank and error tokens their meta text; brackets and "," themselves; "unset" for UNKNOWN.
// One shared instance, replaceable, does the work; the class operations forward to it.
class MathExpressionConvUtil {
 public:
  virtual ~MathExpressionConvUtil() = default;

  // The shared instance, made on first use.
  static MathExpressionConvUtil& instance();
  static void setInstance(std::unique_ptr<MathExpressionConvUtil> instance);

  // A text source unchanged; a token provider through the instance's token converter. An empty
  // source fails with "Unsupported conversion from null." (no other kind of source exists).
  static std::string convertToString(const ExpressionSource& source, std::string_view separator = {});
  // The text of one token.
  static std::string mathTokenToString(const MathToken& token);
  static void appendTokenText(std::string& out, const MathToken& token);

  virtual std::string sourceToString(const ExpressionSource& source, std::string_view separator);
  virtual void appendText(std::string& out, const MathToken& token) const;

 private:
  std::unique_ptr<MathTokenConverter> tokenConverter_;
};

}  // namespace abacor
