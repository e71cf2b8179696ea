/*
 * Finds operator properties by symbol or by token kind, both kept as text keys in one map. Symbols
 * set together, and their aliases, share one immutable record.
 */
#include "math/expression/MathOperatorBase.h"

#include <charconv>

#include "math/expression/tokens/OperatorToken.h"

namespace abacor {

const OpInfo* MathOperatorBase::getOpInfoByToken(const MathToken& token) const {
  const int type = token.type();
  if (type == MathToken::OPERATOR || type == MathToken::OP_ASSIGN) {
    const MathTokenClass cls = token.tokenClass();
    // The type alone does not prove the object's class, so this check must precede the
    // static_cast; a mismatch yields null.
    if (cls != MathTokenClass::OPERATOR && cls != MathTokenClass::OP_ASSIGN) return nullptr;
    return getOpInfoByOperator(static_cast<const OperatorToken&>(token).op());
  }
  // Other tokens are looked up by their type in decimal digits, written on the stack; 16
  // characters hold any 32-bit int with its sign.
  char buffer[16];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, type).ptr;
  return getOpInfoByOperator(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

std::vector<std::string> MathOperatorBase::operators() const {
  std::vector<std::string> keys;
  keys.reserve(ops_.size());
  for (const auto& [key, info] : ops_) keys.push_back(key);
  return keys;
}

std::vector<std::string> MathOperatorBase::regularOperators() const {
  std::vector<std::string> keys;
  for (const auto& [key, info] : ops_) {
    if (!info->isAssign()) keys.push_back(key);
  }
  return keys;
}

std::vector<std::string> MathOperatorBase::assignmentOperators() const {
  std::vector<std::string> keys;
  for (const auto& [key, info] : ops_) {
    if (info->isAssign()) keys.push_back(key);
  }
  return keys;
}

void MathOperatorBase::setOpInfo(const OpInfo& info, std::initializer_list<std::string_view> keys) {
  const auto record = std::make_shared<const OpInfo>(info);
  for (const auto key : keys) ops_.insert_or_assign(std::string(key), record);
}

void MathOperatorBase::addAliases(std::string_view symbol, std::initializer_list<std::string_view> aliases) {
  const auto it = ops_.find(symbol);
  if (it != ops_.end()) {
    const auto record = it->second;
    for (const auto alias : aliases) ops_.insert_or_assign(std::string(alias), record);
  }
  // Runs even when the symbol has no operator entry, as the function registry does its own lookup;
  // without a registry only the operator table changes.
  if (mathFun_) mathFun_->addAliases(symbol, aliases);
}

}  // namespace abacor
