/*
 * Lets a lexer read a formula's token list in place by index, and fills or empties that list
 * through a formula token factory. Reads go through getFormulaTokenAt, so a bad index gives the
 * same RangeError from getTokenAt and getItemAt. Additions end in the list's add, which a
 * fixed-length list refuses, while clear drains a list of either sort. The current list is
 * borrowed from the caller, who must keep it alive, or is the provider's own.
 */
#include "calculator/math/lexers/FormulaTokenVectorMathTokenProvider.h"

#include "debug/LogReporter.h"
#include "math/expression/converters/MathTokenConverter.h"
#include "utils/Errors.h"
#include "utils/NumText.h"

namespace abacor {

namespace {

// A wrong argument as a message shows it: texts and numbers by value, anything else by the
// name of its type.
std::string argumentText(const std::any& value) {
  if (!value.has_value()) return "null";
  // The pointer form of any_cast gives null on a mismatch instead of throwing, and it matches the
  // exact type: a float or a long falls through to the type name.
  if (const auto* text = std::any_cast<std::string>(&value)) return *text;
  // A null C string must be caught here, since building a std::string from it is undefined.
  if (const auto* text = std::any_cast<const char*>(&value)) return *text ? *text : "null";
  if (const auto* number = std::any_cast<double>(&value)) return numberToString(*number);
  if (const auto* number = std::any_cast<int>(&value)) return std::to_string(*number);
  return LogReporter::unqualifiedName(value.type());
}

}  // namespace

// Storing the address of plainFactory_ before that member is constructed is allowed, because
// nothing is called through it until construction is over.
FormulaTokenVectorMathTokenProvider::FormulaTokenVectorMathTokenProvider(FormulaTokenList* source,
                                                                         IFormulaTokenFactory* factory)
    : factory_(factory ? factory : &plainFactory_) {
  setSource(source);
}

FormulaTokenVectorMathTokenProvider::~FormulaTokenVectorMathTokenProvider() = default;

FormulaTokenVectorMathTokenProvider& FormulaTokenVectorMathTokenProvider::setSource(
    FormulaTokenList* source) {
  if (source) {
    list_ = source;
    ownList_.reset();
  } else {
    // A null source makes a fresh list even when the provider already had its own, so references
    // to the former own list end here.
    ownList_ = std::make_unique<FormulaTokenList>();
    list_ = ownList_.get();
  }
  return *this;
}

IMathTokenProvider& FormulaTokenVectorMathTokenProvider::setSource(const std::any& source) {
  if (!source.has_value()) return setSource(static_cast<FormulaTokenList*>(nullptr));
  // An any that holds a null FormulaTokenList* also matches and leads to a new empty list, just as
  // an empty any does.
  if (const auto* list = std::any_cast<FormulaTokenList*>(&source)) return setSource(*list);
  throw ArgumentError("The argument (" + argumentText(source) + ") is not a list of formula tokens.");
}

void FormulaTokenVectorMathTokenProvider::setFormulaTokenFactory(IFormulaTokenFactory* factory) {
  factory_ = factory ? factory : &plainFactory_;
}

FormulaToken& FormulaTokenVectorMathTokenProvider::getFormulaTokenAt(int index) const {
  // With three tokens the indices 0 to 2 pass, while -1 and 3 throw; an empty list refuses every
  // index.
  if (index < 0 || static_cast<std::size_t>(index) >= list_->size())
    throw RangeError("The index (" + std::to_string(index) + ") is outside the range [0, " +
                     std::to_string(list_->size()) + ").");
  return list_->at(static_cast<std::size_t>(index));
}

const MathToken* FormulaTokenVectorMathTokenProvider::getTokenAt(int index) const {
  return getFormulaTokenAt(index).token();
}

std::any FormulaTokenVectorMathTokenProvider::getItemAt(int index) const {
  return &getFormulaTokenAt(index);
}

void FormulaTokenVectorMathTokenProvider::addToken(const MathToken* token) {
  list_->add(factory_->createFormulaToken(token));
}

void FormulaTokenVectorMathTokenProvider::addItem(const std::any& item) {
  // The token must be held by value: a FormulaToken*, such as getItemAt gives, does not match and
  // ends in the ArgumentError.
  if (const auto* token = std::any_cast<FormulaToken>(&item)) {
    list_->add(factory_->cloneToken(*token));
    return;
  }
  throw ArgumentError("The argument (" + argumentText(item) + ") is not a FormulaToken.");
}

void FormulaTokenVectorMathTokenProvider::addItem(FormulaTokenPtr item) {
  list_->add(std::move(item));
}

void FormulaTokenVectorMathTokenProvider::clear() {
  list_->drainTo(*factory_);
}

std::string FormulaTokenVectorMathTokenProvider::toString() const {
  return "[FormulaTokenVectorMathTokenProvider source=\"" + MathTokenConverter().convertToString(*this) +
         "\" length=" + std::to_string(length()) + "]";
}

}  // namespace abacor
