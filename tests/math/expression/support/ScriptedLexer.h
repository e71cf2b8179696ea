#pragma once

#include <sstream>
#include <string>

#include "math/expression/IMathLexer.h"
#include "math/expression/MathOperator.h"
#include "math/expression/support/VectorTokenProvider.h"
#include "math/expression/tokens/IMathTokenFactory.h"
#include "utils/Errors.h"

namespace abacor::test {

// A lexer double: hands out copies (through the environment's factory) of the provider's
// tokens exactly as they stand, each with its position as index. With lenient brackets it
// closes open parentheses at the end with ")" tokens indexed by the source length; strict, it
// reports the first unclosed "(" as the real lexer does.
class ScriptedLexer : public IMathLexer {
 public:
  MathContext* mathContext() const override { return context_; }
  void setMathContext(MathContext* c) override { context_ = c; }
  MathFunBase* mathFun() const override { return fun_; }
  void setMathFun(MathFunBase* f) override { fun_ = f; }
  MathOperatorBase* mathOperator() const override { return op_; }
  void setMathOperator(MathOperatorBase* o) override { op_ = o; }
  IMathTokenFactory* tokenFactory() const override { return factory_; }
  void setTokenFactory(IMathTokenFactory* f) override { factory_ = f; }
  void setEnvironment(MathContext* c, MathFunBase* f, MathOperatorBase* o, IMathTokenFactory* t) override {
    context_ = c;
    fun_ = f;
    op_ = o;
    factory_ = t;
  }

  const ExpressionSource& source() const override { return source_; }
  void setSource(const ExpressionSource& source) override {
    const auto* provider = std::get_if<IMathTokenProvider*>(&source);
    if (!provider || !*provider) throw ArgumentError("The argument is not an IMathTokenProvider.");
    source_ = source;
    provider_ = *provider;
    index_ = 0;
    closers_ = 0;
    error_.reset();
  }
  int index() const override { return index_; }
  int length() const override { return provider_->length(); }
  const std::optional<std::string>& errorMessage() const override { return error_; }
  bool lenientBracketChecking() const override { return lenient_; }
  void setLenientBracketChecking(bool lenient) override { lenient_ = lenient; }

  bool checkBrackets() override {
    int open = 0;
    int firstOpen = -1;
    for (int i = 0; i < length(); ++i) {
      const int type = provider_->getTokenAt(i)->type();
      if (type == MathToken::LEFT_PAREN && open++ == 0) firstOpen = i;
      if (type == MathToken::RIGHT_PAREN) --open;
    }
    if (open > 0 && !lenient_) {
      error_ = "Mismatched left parenthesis.";
      index_ = firstOpen;
      return false;
    }
    closers_ = open > 0 ? open : 0;
    return true;
  }

  MathTokenPtr readToken() override {
    if (error_) return nullptr;
    if (index_ < length()) {
      const MathToken* token = provider_->getTokenAt(index_);
      if (failAt_ == index_) {
        error_ = "Scripted failure.";
        return nullptr;
      }
      auto copy = factory_->cloneToken(*token);
      copy->setIndex(index_++);
      return copy;
    }
    if (closers_ > 0) {
      --closers_;
      return factory_->createMathToken(MathToken::RIGHT_PAREN, length());
    }
    return nullptr;
  }

  // Makes readToken report an error when it reaches this position.
  void failAt(int index) { failAt_ = index; }

 private:
  MathContext* context_ = nullptr;
  MathFunBase* fun_ = nullptr;
  MathOperatorBase* op_ = nullptr;
  IMathTokenFactory* factory_ = nullptr;
  ExpressionSource source_;
  IMathTokenProvider* provider_ = nullptr;
  int index_ = 0;
  int closers_ = 0;
  int failAt_ = -1;
  bool lenient_ = false;
  std::optional<std::string> error_;
};

// Fills a provider from a line of blank-separated items, as the lexer would hand them on:
//   2.5        a value            $x      a variable       #pi   a constant
//   f:sin      FUN_PAREN "sin"    j:sin   FUN_JUXTA "sin"  ( ) , brackets and separator
//   =  +=  →  →+ …  assignment operators (→M: the memory store with its target preset)
//   anything else: an OPERATOR with that symbol
// With numberChars, items made of 0-9 . e are typed characters, one NUMBER_CHAR each, as the
// keypad makes them; "_" is a blank, [ ] { } are brackets, "!err" an ERROR token without data
// and "!err:text" one with that message.
inline void fillProvider(VectorTokenProvider& provider, const std::string& line, bool numberChars = false) {
  std::istringstream in(line);
  std::string item;
  int index = 0;
  const auto isAssign = [](const std::string& s) {
    return s == "=" || (s.size() == 2 && s[1] == '=') || s.rfind("\u2192", 0) == 0;
  };
  while (in >> item) {
    std::unique_ptr<MathToken> token;
    if (numberChars && item.find_first_not_of("0123456789.e") == std::string::npos) {
      for (const char c : item) {
        provider.push(std::make_unique<NumberCharToken>(std::string(1, c), index++));
      }
      continue;
    }
    static const std::pair<const char*, int> BRACKETS[] = {{"[", MathToken::LEFT_BRACKET},
                                                           {"]", MathToken::RIGHT_BRACKET},
                                                           {"{", MathToken::LEFT_CURLY},
                                                           {"}", MathToken::RIGHT_CURLY}};
    for (const auto& [text, kind] : BRACKETS) {
      if (item == text) token = std::make_unique<MathToken>(kind);
    }
    if (token) {
    } else if (item == "_") {
      token = std::make_unique<MetaToken>(MathToken::BLANK, " ");
    } else if (item == "!err") {
      token = std::make_unique<MetaToken>(MathToken::ERROR, "?");
    } else if (item.rfind("!err:", 0) == 0) {
      token =
          std::make_unique<MetaToken>(MathToken::ERROR, "?", std::make_shared<ErrorMetadata>(item.substr(5)));
    } else if (item == "(") {
      token = std::make_unique<MathToken>(MathToken::LEFT_PAREN);
    } else if (item == ")") {
      token = std::make_unique<MathToken>(MathToken::RIGHT_PAREN);
    } else if (item == ",") {
      token = std::make_unique<MathToken>(MathToken::LIST_SEP);
    } else if (item[0] == '$') {
      token = std::make_unique<IdentifierToken>(MathToken::VARIABLE, item.substr(1));
    } else if (item[0] == '#') {
      token = std::make_unique<IdentifierToken>(MathToken::CONSTANT, item.substr(1));
    } else if (item.rfind("f:", 0) == 0) {
      token = std::make_unique<OperatorToken>(MathToken::FUN_PAREN, item.substr(2));
    } else if (item.rfind("j:", 0) == 0) {
      token = std::make_unique<OperatorToken>(MathToken::FUN_JUXTA, item.substr(2));
    } else if (item == "\u2192M") {
      token = std::make_unique<OpAssignToken>("\u2192", "M");
    } else if (isAssign(item)) {
      token = std::make_unique<OpAssignToken>(item);
    } else if ((item[0] >= '0' && item[0] <= '9') || (item[0] == '.' && item.size() > 1)) {
      token = std::make_unique<ValueToken>(std::stod(item));
    } else {
      token = std::make_unique<OperatorToken>(MathToken::OPERATOR, item);
    }
    token->setIndex(index++);
    provider.push(std::move(token));
  }
}

}  // namespace abacor::test
