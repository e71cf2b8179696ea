#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "math/expression/supportClasses/FunInfo.h"
#include "math/expression/supportClasses/NameMap.h"
#include "math/expression/tokens/OperatorToken.h"

namespace abacor {

class MathContext;

// The function registry: every function name, alias and operator symbol mapped to the record
// of the operation the evaluator calls, and the math context in use.
//
// A derived registry fills itself in two steps, functions first, then aliases
// (initFunctions, initAliases), by calling initialize() at the end of its own constructor;
// an alias shares the record of its name:
//   addFun("pow", pow); addAliases("pow", {"^", "power"});
//   getFunInfoByName("^") == getFunInfoByName("pow")
class MathFunBase {
 public:
  explicit MathFunBase(MathContext* mathContext = nullptr) : mathContext_(mathContext) {}
  virtual ~MathFunBase() = default;
  MathFunBase(const MathFunBase&) = delete;
  MathFunBase& operator=(const MathFunBase&) = delete;

  MathContext* mathContext() const { return mathContext_; }
  virtual void setMathContext(MathContext* mathContext) { mathContext_ = mathContext; }

  bool hasFun(std::string_view name) const { return funs_.find(name) != funs_.end(); }
  // The record of the token's operator text (operators by symbol, functions by name), or null.
  const FunInfo* getFunInfoByToken(const OperatorToken& token) const { return getFunInfoByName(token.op()); }
  const FunInfo* getFunInfoByName(std::string_view name) const {
    const auto it = funs_.find(name);
    return it == funs_.end() ? nullptr : it->second.get();
  }
  // All names and aliases, in no particular order.
  std::vector<std::string> names() const;

  // Stores a new record under the name, replacing any earlier one; arities as FunInfo's.
  template <class F>
  void addFun(std::string_view name, F fun, int minArity = -1, int maxArity = -1) {
    funs_.insert_or_assign(std::string(name),
                           std::make_shared<const FunInfo>(std::move(fun), minArity, maxArity));
  }
  // Stores the name's record under every alias; an unknown name adds nothing.
  void addAliases(std::string_view name, std::initializer_list<std::string_view> aliases);

 protected:
  // The two filling steps, run by initialize() in this order.
  virtual void initFunctions() {}
  virtual void initAliases() {}
  void initialize() {
    initFunctions();
    initAliases();
  }

 private:
  NameMap<std::shared_ptr<const FunInfo>> funs_;
  MathContext* mathContext_;
};

}  // namespace abacor
