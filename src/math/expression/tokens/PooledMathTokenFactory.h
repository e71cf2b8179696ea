#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "math/expression/tokens/IMathTokenFactory.h"

namespace abacor {

// A token factory that recycles: seven pools, one per token class, each handing out its most
// recently returned token first (last in, first out) and making a new token only when empty.
//
//   auto a = factory.createValueToken(1.0, 0);
//   ValueToken* p = a.get();
//   factory.disposeToken(std::move(a));
//   factory.createValueToken(2.0, 5).get() == p   // the same object, value 2, index 5
//
// disposeToken picks the pool by the token's kind (the map is built once, for every kind
// registered when the factory is made): an OPERATOR, FUN_JUXTA or FUN_PAREN token goes to the
// operator pool and may come back as any of the three. A token whose class does not belong to
// its kind's pool (a plain MathToken made with kind VALUE, say) is freed instead of pooled, so
// that no pool ever hands out a token of the wrong class. Pools are unbounded, never trimmed.
class PooledMathTokenFactory : public IMathTokenFactory {
 public:
  PooledMathTokenFactory();

  std::unique_ptr<MathToken> createMathToken(int type, int index = -1) override;
  std::unique_ptr<ValueToken> createValueToken(const MathValue& value, int index = -1) override;
  std::unique_ptr<NumberCharToken> createNumberCharToken(std::string_view value, int index = -1) override;
  std::unique_ptr<IdentifierToken> createIdentifierToken(int type, std::string_view name,
                                                         int index = -1) override;
  std::unique_ptr<OperatorToken> createOperatorToken(int type, std::string_view op, int index = -1) override;
  std::unique_ptr<OpAssignToken> createOpAssignToken(std::string_view op, std::string_view varName,
                                                     int index = -1) override;
  std::unique_ptr<MetaToken> createMetaToken(int type, std::string_view value, MetaToken::Data data = nullptr,
                                             int index = -1) override;
  std::unique_ptr<MathToken> cloneToken(const MathToken& token) override;
  void disposeToken(std::unique_ptr<MathToken> token) override;

  // How many tokens a pool holds now.
  std::size_t poolSize(MathTokenClass pool) const { return pools_[static_cast<std::size_t>(pool)].size(); }
  // The tokens in all pools together.
  std::size_t pooledCount() const;
  // How many tokens this factory has made new (not taken from a pool) since it was built.
  std::uint64_t createdCount() const { return createdCount_; }

 private:
  static constexpr std::size_t POOL_COUNT = 7;

  // The most recently pooled token of a class, cast back to it, or null when the pool is empty.
  template <class T>
  std::unique_ptr<T> take(MathTokenClass pool);

  std::array<std::vector<std::unique_ptr<MathToken>>, POOL_COUNT> pools_;
  // Pool of each registered kind.
  std::vector<MathTokenClass> kindPools_;
  std::uint64_t createdCount_ = 0;
};

}  // namespace abacor
