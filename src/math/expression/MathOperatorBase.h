#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "math/expression/MathFunBase.h"
#include "math/expression/supportClasses/NameMap.h"
#include "math/expression/supportClasses/OpInfo.h"
#include "math/expression/tokens/MathToken.h"

namespace abacor {

// The operator registry: every operator symbol, and the two function kinds, mapped to the
// record of its precedence group. The function kinds are keyed by their kind code as text
// ("7" for FUN_JUXTA, "8" for FUN_PAREN), so every function token shares its kind's record
// whatever function it names.
//
// It starts empty; a derived registry fills it by calling initialize() at the end of its own
// constructor.
class MathOperatorBase {
 public:
  explicit MathOperatorBase(MathFunBase* mathFun = nullptr) : mathFun_(mathFun) {}
  virtual ~MathOperatorBase() = default;
  MathOperatorBase(const MathOperatorBase&) = delete;
  MathOperatorBase& operator=(const MathOperatorBase&) = delete;

  MathFunBase* mathFun() const { return mathFun_; }
  void setMathFun(MathFunBase* mathFun) { mathFun_ = mathFun; }

  // The key of a function kind: kindKey(MathToken::FUN_PAREN) → "8".
  static std::string kindKey(int type) { return std::to_string(type); }

  bool hasOperator(std::string_view symbol) const { return ops_.find(symbol) != ops_.end(); }
  // For OPERATOR and OP_ASSIGN tokens the record of their symbol, for any other kind the
  // record of the kind code; null when absent.
  const OpInfo* getOpInfoByToken(const MathToken& token) const;
  const OpInfo* getOpInfoByOperator(std::string_view symbol) const {
    const auto it = ops_.find(symbol);
    return it == ops_.end() ? nullptr : it->second.get();
  }
  // All keys, in no particular order; and those whose record does not assign, or does.
  std::vector<std::string> operators() const;
  std::vector<std::string> regularOperators() const;
  std::vector<std::string> assignmentOperators() const;

  // Stores the one record under every key.
  void setOpInfo(const OpInfo& info, std::initializer_list<std::string_view> keys);
  // Stores the symbol's record under every alias, and registers the same aliases for the
  // symbol in the function registry.
  void addAliases(std::string_view symbol, std::initializer_list<std::string_view> aliases);

 protected:
  virtual void initOperators() {}
  void initialize() { initOperators(); }

 private:
  NameMap<std::shared_ptr<const OpInfo>> ops_;
  MathFunBase* mathFun_;
};

}  // namespace abacor
