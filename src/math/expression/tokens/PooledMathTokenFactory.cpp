/*
 * Recycles tokens through one stack per token class. A create call first asks take for a pooled
 * token and overwrites all its fields, or constructs a new one when take returns null. Disposal
 * finds the stack by the token's kind and keeps the token only if its class matches, which is what
 * makes the unchecked downcast in take valid. Copying runs through the same create calls, so
 * clones draw on the pools as well.
 */
#include "math/expression/tokens/PooledMathTokenFactory.h"

namespace abacor {

namespace {

// Must agree with the classes the create methods build for each kind. If a kind were mapped to
// another class, its tokens would fail the class test in disposeToken and be freed instead of
// reused. Brackets, the separator, the unset kind and later registered kinds fall to PLAIN.
MathTokenClass poolOfKind(int type) {
  switch (type) {
    case MathToken::VALUE:
      return MathTokenClass::VALUE;
    case MathToken::NUMBER_CHAR:
      return MathTokenClass::NUMBER_CHAR;
    case MathToken::VARIABLE:
    case MathToken::CONSTANT:
      return MathTokenClass::IDENTIFIER;
    case MathToken::OPERATOR:
    case MathToken::FUN_JUXTA:
    case MathToken::FUN_PAREN:
      return MathTokenClass::OPERATOR;
    case MathToken::OP_ASSIGN:
      return MathTokenClass::OP_ASSIGN;
    case MathToken::BLANK:
    case MathToken::ERROR:
      return MathTokenClass::META;
    default:
      return MathTokenClass::PLAIN;
  }
}

}  // namespace

// The table is a snapshot: a kind registered after this point has no entry, and disposeToken then
// treats it as PLAIN.
PooledMathTokenFactory::PooledMathTokenFactory() {
  const int count = MathToken::typeCount();
  kindPools_.reserve(static_cast<std::size_t>(count));
  for (int type = 0; type < count; ++type) kindPools_.push_back(poolOfKind(type));
}

// A null result tells the caller to construct the token itself; the count goes up here already, so
// every caller must follow a null with exactly one new token.
template <class T>
std::unique_ptr<T> PooledMathTokenFactory::take(MathTokenClass pool) {
  auto& tokens = pools_[static_cast<std::size_t>(pool)];
  if (tokens.empty()) {
    ++createdCount_;
    return nullptr;
  }
  // disposeToken admits only tokens of the pool's class, so the cast is exact.
  std::unique_ptr<T> token(static_cast<T*>(tokens.back().release()));
  // release has left a null pointer in the last slot; it must be removed, or the next take would
  // hand out that null as if the pool were empty.
  tokens.pop_back();
  return token;
}

std::unique_ptr<MathToken> PooledMathTokenFactory::createMathToken(int type, int index) {
  auto token = take<MathToken>(MathTokenClass::PLAIN);
  if (!token) return std::make_unique<MathToken>(type, index);
  // A pooled token still holds the kind and index of its former use, so both are overwritten
  // before it leaves.
  token->setMathTokenTo(type, index);
  return token;
}

std::unique_ptr<ValueToken> PooledMathTokenFactory::createValueToken(const MathValue& value, int index) {
  auto token = take<ValueToken>(MathTokenClass::VALUE);
  if (!token) return std::make_unique<ValueToken>(value, index);
  token->setValueTokenTo(value, index);
  return token;
}

std::unique_ptr<NumberCharToken> PooledMathTokenFactory::createNumberCharToken(std::string_view value,
                                                                               int index) {
  auto token = take<NumberCharToken>(MathTokenClass::NUMBER_CHAR);
  if (!token) return std::make_unique<NumberCharToken>(value, index);
  token->setNumberCharTokenTo(value, index);
  return token;
}

std::unique_ptr<IdentifierToken> PooledMathTokenFactory::createIdentifierToken(int type,
                                                                               std::string_view name,
                                                                               int index) {
  auto token = take<IdentifierToken>(MathTokenClass::IDENTIFIER);
  if (!token) return std::make_unique<IdentifierToken>(type, name, index);
  token->setIdentifierTokenTo(type, name, index);
  return token;
}

std::unique_ptr<OperatorToken> PooledMathTokenFactory::createOperatorToken(int type, std::string_view op,
                                                                           int index) {
  auto token = take<OperatorToken>(MathTokenClass::OPERATOR);
  if (!token) return std::make_unique<OperatorToken>(type, op, index);
  token->setOperatorTokenTo(type, op, index);
  return token;
}

std::unique_ptr<OpAssignToken> PooledMathTokenFactory::createOpAssignToken(std::string_view op,
                                                                           std::string_view varName,
                                                                           int index) {
  auto token = take<OpAssignToken>(MathTokenClass::OP_ASSIGN);
  if (!token) return std::make_unique<OpAssignToken>(op, varName, index);
  // The target name is overwritten even when varName is empty, so a name filled in during an
  // earlier use cannot reappear.
  token->setOpAssignTokenTo(op, varName, index);
  return token;
}

std::unique_ptr<MetaToken> PooledMathTokenFactory::createMetaToken(int type, std::string_view value,
                                                                   MetaToken::Data data, int index) {
  auto token = take<MetaToken>(MathTokenClass::META);
  if (!token) return std::make_unique<MetaToken>(type, value, std::move(data), index);
  // Replaces the old data pointer, also by null. Until this reuse, a pooled token keeps its former
  // metadata alive.
  token->setMetaTokenTo(type, value, std::move(data), index);
  return token;
}

// Chooses by class rather than by kind, because the casts depend on the real class: a plain token
// of kind VALUE is copied as a plain token.
std::unique_ptr<MathToken> PooledMathTokenFactory::cloneToken(const MathToken& token) {
  const int type = token.type();
  const int index = token.index();
  switch (token.tokenClass()) {
    case MathTokenClass::VALUE:
      return createValueToken(static_cast<const ValueToken&>(token).value(), index);
    case MathTokenClass::NUMBER_CHAR:
      return createNumberCharToken(static_cast<const NumberCharToken&>(token).value(), index);
    case MathTokenClass::IDENTIFIER:
      return createIdentifierToken(type, static_cast<const IdentifierToken&>(token).name(), index);
    case MathTokenClass::OP_ASSIGN: {
      const auto& assign = static_cast<const OpAssignToken&>(token);
      return createOpAssignToken(assign.op(), assign.varName(), index);
    }
    case MathTokenClass::OPERATOR:
      return createOperatorToken(type, static_cast<const OperatorToken&>(token).op(), index);
    case MathTokenClass::META: {
      const auto& meta = static_cast<const MetaToken&>(token);
      // The copy shares the metadata object with the original, which works because the data is
      // const.
      return createMetaToken(type, meta.value(), meta.sharedData(), index);
    }
    case MathTokenClass::PLAIN:
      break;
  }
  return createMathToken(type, index);
}

void PooledMathTokenFactory::disposeToken(std::unique_ptr<MathToken> token) {
  if (!token) return;
  const int type = token->type();
  // The range test comes before the lookup, so negative codes and kinds newer than the table end
  // up at PLAIN instead of reading outside it.
  const MathTokenClass pool = type >= 0 && static_cast<std::size_t>(type) < kindPools_.size()
                                  ? kindPools_[static_cast<std::size_t>(type)]
                                  : MathTokenClass::PLAIN;
  if (token->tokenClass() != pool) return;  // freed: the pool would hand out the wrong class
  pools_[static_cast<std::size_t>(pool)].push_back(std::move(token));
}

std::size_t PooledMathTokenFactory::pooledCount() const {
  std::size_t count = 0;
  for (const auto& pool : pools_) count += pool.size();
  return count;
}

}  // namespace abacor
