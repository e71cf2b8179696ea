// A long session of random key-downs through the shortcut map on one app core: the models'
// invariants hold throughout, and once the pools are warm no new math or formula tokens
// are made.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "calculator/keypad/KeyActionTable.h"
#include "calculator/keypad/KeyCode.h"
#include "calculator/support/KeypadDriver.h"

namespace abacor {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int ACTIONS = 100000;  // the sanitizer build runs a tenth of the session
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int ACTIONS = 100000;
#else
constexpr int ACTIONS = 1000000;
#endif
#else
constexpr int ACTIONS = 1000000;
#endif
constexpr int CHECK_EVERY = 1000;
// A user who keeps a long history clears it now and then; without that the history (and
// the tokens it holds) would grow for the whole session.
constexpr std::int32_t HISTORY_LIMIT = 40;

// Random key-downs through the shortcut map, with a pause (the delayed calls run) after
// about every eighth; checks the invariants every CHECK_EVERY keys. Returns the number of
// evaluations asked for.
int mashKeys(KeypadDriver& app, std::uint64_t seed, int count) {
  std::vector<int> codes;
  for (const Shortcut& s : KeyActionTable::shortcuts()) codes.push_back(s.code);
  std::mt19937_64 rng(seed);
  std::uniform_int_distribution<std::size_t> pick(0, codes.size() - 1);
  std::uniform_int_distribution<int> pause(0, 7);
  int evaluations = 0;
  for (int i = 1; i <= count; ++i) {
    const int code = codes[pick(rng)];
    app.keypad().keyDown(code);
    if (code == KeyCode::ENTER || code == KeyCode::ctrl(KeyCode::EQUALS)) ++evaluations;
    if (pause(rng) == 0) app.session().settle();
    if (i % CHECK_EVERY != 0) continue;
    const std::string broken = app.brokenInvariant();
    EXPECT_EQ(broken, "") << "after " << i << " keys, the last code " << code;
    if (!broken.empty()) return evaluations;
    if (app.model().numHistoryItems() > HISTORY_LIMIT) app.keypad().keyDown(KeyCode::function(11));
  }
  return evaluations;
}

// All clear, clear mode, memory and history: the state of a fresh start for the pools.
void clearEverything(KeypadDriver& app) {
  for (int code : {KeyCode::ESCAPE, KeyCode::function(9), KeyCode::function(10), KeyCode::function(11)})
    app.keypad().keyDown(code);
  app.session().settle();
}

// The second half replays the keys of the first from the same cleared state: a warm core
// meets the same demands again, so it must serve them all from its pools.
TEST(KeyMashingSoak, AMillionRandomKeysKeepTheModelsSoundAndThePoolsBounded) {
  KeypadDriver app;
  ASSERT_TRUE(app.started());
  const std::uint64_t seed = 20261223;
  const int evaluations = mashKeys(app, seed, ACTIONS / 2);
  clearEverything(app);
  const std::uint64_t warmMath = app.mathTokensCreated();
  const std::size_t warmFormula = app.formulaTokensCreated();
  EXPECT_EQ(mashKeys(app, seed, ACTIONS / 2), evaluations);
  clearEverything(app);
  EXPECT_EQ(app.brokenInvariant(), "");
  EXPECT_GT(evaluations, ACTIONS / 400) << "the session evaluates formulas";
  EXPECT_GT(warmMath, 0u);
  EXPECT_EQ(app.mathTokensCreated(), warmMath) << "math tokens made by the warm core";
  EXPECT_EQ(app.formulaTokensCreated(), warmFormula) << "formula tokens made by the warm core";
}

}  // namespace
}  // namespace abacor
