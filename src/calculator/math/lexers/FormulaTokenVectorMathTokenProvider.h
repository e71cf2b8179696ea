#pragma once

#include <any>
#include <memory>
#include <string>

#include "calculator/math/lexers/IFormulaTokenMathTokenProvider.h"
#include "calculator/math/tokens/FormulaTokenFactory.h"
#include "calculator/math/tokens/FormulaTokenList.h"

namespace abacor {

// The token source over a formula's token list, read in place (the list is borrowed: the
// formula owns it). The app keeps one provider and points it at the formula before each
// evaluation or syntax check:
//   provider.setSource(&formula.tokens()); parser.eval(&provider, false, record);
// getTokenAt gives the shared math token of the cache; the lexer's copies, not the source,
// receive indices.
//
// As a generic source (std::any), setSource accepts a FormulaTokenList* (an empty any: a new
// empty list of the provider's own) and fails with the ArgumentError
// "The argument (…) is not a list of formula tokens." for anything else; getItemAt gives a
// FormulaToken*; addItem takes a FormulaToken and appends a factory copy of it.
class FormulaTokenVectorMathTokenProvider : public IFormulaTokenMathTokenProvider {
 public:
  // No source: a new empty list; no factory: a plain FormulaTokenFactory.
  explicit FormulaTokenVectorMathTokenProvider(FormulaTokenList* source = nullptr,
                                               IFormulaTokenFactory* factory = nullptr);
  ~FormulaTokenVectorMathTokenProvider() override;

  std::any source() const override { return list_; }
  FormulaTokenList& list() const { return *list_; }
  IMathTokenProvider& setSource(const std::any& source) override;
  // Points the provider at the list (nullptr: a new empty list) and returns it.
  FormulaTokenVectorMathTokenProvider& setSource(FormulaTokenList* source);

  IFormulaTokenFactory* formulaTokenFactory() const override { return factory_; }
  // nullptr: the plain factory.
  void setFormulaTokenFactory(IFormulaTokenFactory* factory) override;

  int length() const override { return static_cast<int>(list_->size()); }
  const MathToken* getTokenAt(int index) const override;
  std::any getItemAt(int index) const override;
  FormulaToken& getFormulaTokenAt(int index) const;
  // Appends a new formula token (flags 0) wrapping the math token.
  void addToken(const MathToken* token) override;
  void addItem(const std::any& item) override;
  // Appends the formula token itself.
  void addItem(FormulaTokenPtr item);
  // Empties the list, also a fixed-length one (which stays fixed-length); the tokens go back
  // to the factory, last first.
  void clear() override;

  // "[FormulaTokenVectorMathTokenProvider source="2+3" length=3]"
  std::string toString() const;

 private:
  FormulaTokenList* list_ = nullptr;
  std::unique_ptr<FormulaTokenList> ownList_;
  IFormulaTokenFactory* factory_;
  FormulaTokenFactory plainFactory_;
};

}  // namespace abacor
