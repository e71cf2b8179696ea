/*
 * Checks Model through its events, its formulas and the count of pooled tokens. Digits are typed
 * with tokens from a pooling factory, formulas move or are copied into the history, and the
 * recorder hands over the names of the events since its last take. Two formulas matter throughout:
 * the editable one and the one shown, which can be a history item. Edits go to the shown formula,
 * and an edit to a history item first copies it into the editable one. Many tests end by comparing
 * the tokens in use and in the pool with the number ever created.
 */
#include <gtest/gtest.h>

#include "calculator/data/Model.h"
#include "calculator/events/ModelEventType.h"
#include "calculator/math/lexers/FormulaTokenVectorMathTokenProvider.h"
#include "calculator/math/tokens/MathTokenCache.h"
#include "calculator/math/tokens/PooledFormulaTokenFactory.h"
#include "calculator/support/EventRecorder.h"
#include "math/MathContext.h"
#include "math/expression/MathExpression.h"
#include "math/expression/MathOperator.h"
#include "math/expression/MathParser.h"
#include "math/expression/support/ScriptedLexer.h"

namespace abacor {
namespace {

using E = ModelEventType;

// The recorder starts listening in SetUp, so a test sees the events of its own steps. Tests that
// prepare a state first call rec.take() and throw those names away, which leaves the events of the
// step under test.
class ModelTest : public ::testing::Test {
 protected:
  MathTokenCache cache;
  PooledFormulaTokenFactory factory;
  // Members are destroyed in reverse order, so the model goes before the factory and the cache
  // that its tokens come from. Keep it declared after both.
  Model model;
  EventRecorder rec;

  void SetUp() override {
    model.setFormulaTokenFactory(&factory);
    rec.listen(model, {E::LAST_APP_VERSION_CHANGE, E::CALC_MODE_CHANGE, E::MEMORY_VARIABLE_CHANGE,
                       E::ANSWER_VARIABLE_CHANGE, E::ANGLE_UNIT_MODE_CHANGE, E::HISTORY_CHANGE,
                       E::FORMULA_CHANGE, E::TOKENS_CHANGE, E::TOKEN_FLAGS_CHANGE, E::RESULT_CHANGE});
  }

  // The math token comes from the cache and can be shared, while the formula token around it is
  // requested from the factory for this one place in a formula.
  FormulaTokenPtr digit(char c) {
    return factory.createFormulaToken(cache.getNumberCharToken(std::string(1, c)));
  }
  void type(const std::string& digits) {
    for (char c : digits) model.addToken(digit(c));
  }
  // The cast is unchecked, so this may only be used on formulas made of number characters, which
  // is what digit() and type() put in.
  static std::string text(const FormulaTokenList& tokens) {
    std::string out;
    for (const FormulaTokenPtr& t : tokens) out += static_cast<const NumberCharToken*>(t->token())->value();
    return out;
  }
  static Formula::Result valueResult(double value) {
    return std::make_shared<MathExpression>(MathExpression::fromValue(value));
  }
  // Evaluated formula into the history, shown from there (what "=" does).
  void commit(const std::string& digits, double value) {
    // The previous commit leaves its history item shown, and typing would then extend a copy of
    // it: commit("1") followed by commit("22") would store "122" without this line.
    model.clearFormula();
    type(digits);
    model.setResult(valueResult(value));
    // False hands the tokens over instead of copying them, so the editable formula is empty after
    // this line.
    model.addHistoryItem(model.editableFormula(), false);
    model.setFormula(model.getHistoryItemAt(model.numHistoryItems() - 1));
  }
  // Every formula token is either in a formula or in the pool.
  std::size_t tokensInFormulas() const {
    std::size_t n = model.editableFormula().tokens()->size();
    for (const auto& item : model.historyItems())
      if (item->tokens()) n += item->tokens()->size();
    return n;
  }
  void expectNoTokenLost() const {
    // The sum holds only between operations. A token still held by a local variable in a test is
    // in neither place and would make it fail.
    EXPECT_EQ(tokensInFormulas() + factory.poolSize(), factory.createdCount());
  }
};

TEST_F(ModelTest, EditingTheEditableFormulaAnnouncesOnlyTokensChange) {
  type("12");
  model.setTokenAt(digit('3'), 1);
  model.setTokenAt(digit('4'), 2);  // index = numTokens appends
  model.addTokenAt(digit('0'), 0);
  // The second argument is a count: from "0134" it takes the two tokens at index 1 and 2 and
  // leaves "04".
  model.removeTokenAt(1, 2);
  EXPECT_EQ(text(model.tokens()), "04");
  // Two typed digits and four edits make six events. No formulaChange or resultChange appears,
  // because the editable formula was already shown.
  EXPECT_EQ(rec.take(), Names(6, "tokensChange"));
  expectNoTokenLost();
}

TEST_F(ModelTest, EditingAShownHistoryItemCopiesItFirst) {
  commit("123", 123);
  Formula& item = model.getHistoryItemAt(0);
  rec.take();
  model.removeTokenAt(2);
  // One tokensChange covers both the copy and the removal, and it comes after formulaChange, when
  // the shown formula has already been switched.
  EXPECT_EQ(rec.take(), (Names{"formulaChange", "tokensChange", "resultChange"}));
  EXPECT_TRUE(model.isEditableFormulaShown());
  EXPECT_EQ(text(model.tokens()), "12");
  // The copy made for a token edit starts without the result, since 123 would no longer match
  // "12".
  EXPECT_EQ(model.result(), nullptr);
  EXPECT_EQ(text(*item.tokens()), "123");  // the history item keeps its tokens and result
  EXPECT_EQ(std::get<double>(item.result()->value()), 123);
  // The copy needs formula tokens of its own, or an edit of the editable formula would reach into
  // the history.
  EXPECT_NE(&model.tokens().at(0), &item.tokens()->at(0));
  EXPECT_EQ(model.tokens().at(0).token(), item.tokens()->at(0).token());  // the math tokens are shared
  model.addToken(digit('9'));
  // The copy is already the shown formula, so a second edit is an ordinary one and makes no
  // further copy.
  EXPECT_EQ(rec.take(), (Names{"tokensChange"}));
  expectNoTokenLost();
}

TEST_F(ModelTest, SettingTheResultOfAShownHistoryItemCopiesWithoutTokensChange) {
  commit("7", 7);
  rec.take();
  model.setResult(valueResult(8));
  // The copy has the same tokens as the item it replaces on display, so listeners to tokensChange
  // are not called.
  EXPECT_EQ(rec.take(), (Names{"formulaChange", "resultChange"}));
  EXPECT_EQ(text(model.tokens()), "7");
  EXPECT_EQ(std::get<double>(model.getHistoryItemAt(0).result()->value()), 7);
  model.setResult(nullptr);
  EXPECT_EQ(rec.take(), (Names{"resultChange"}));
}

TEST_F(ModelTest, ClearFormulaAnnouncesFormulaChangeOnlyWhenLeavingAHistoryItem) {
  type("45");
  model.clearFormula();
  // The first two events come from typing "45". Clearing adds one tokensChange and one
  // resultChange, even though there was no result to remove.
  EXPECT_EQ(rec.take(), (Names{"tokensChange", "tokensChange", "tokensChange", "resultChange"}));
  commit("6", 6);
  type("8");  // copies the shown item into the editable formula
  // After the copy and the "8" the editable formula holds "68". Showing the item again leaves that
  // text behind it, and clearFormula then has to switch back as well as empty it.
  model.setFormula(model.getHistoryItemAt(0));
  rec.take();
  model.clearFormula();
  EXPECT_EQ(rec.take(), (Names{"formulaChange", "tokensChange", "resultChange"}));
  EXPECT_TRUE(model.isEditableFormulaShown());
  EXPECT_EQ(model.numTokens(), 0);
  EXPECT_EQ(model.getHistoryItemAt(0).tokens()->size(), 1u);
  expectNoTokenLost();
}

TEST_F(ModelTest, TakeoverMovesTokensAndResultIntoTheHistory) {
  type("42");
  auto result = valueResult(42);
  model.setResult(result);
  // The address is kept to tell a moved token from an equal copy, which the text alone could not
  // show.
  const FormulaToken* first = &model.tokens().at(0);
  rec.take();
  model.addHistoryItem(model.editableFormula(), false);
  // Listeners that show the editable formula must therefore refresh it by other means after a
  // takeover, for example by showing the new item as commit() does.
  EXPECT_EQ(rec.take(), (Names{"historyChange"}));  // nothing about the emptied formula
  Formula& item = model.getHistoryItemAt(0);
  EXPECT_FALSE(item.isMutable());
  EXPECT_EQ(&item.tokens()->at(0), first);
  EXPECT_EQ(item.result(), result);
  EXPECT_EQ(model.editableFormula().tokens()->size(), 0u);
  EXPECT_EQ(model.editableFormula().result(), nullptr);
  // Still the two tokens typed for "42": the takeover asked the factory for none.
  EXPECT_EQ(factory.createdCount(), 2u);
  // A takeover of an immutable formula is refused.
  EXPECT_THROW(model.addHistoryItem(item, false), Error);
}

TEST_F(ModelTest, HistoryCopiesAreDeepAndDetached) {
  type("5");
  // An error result carries a type, a message and an index besides its value, so it shows that the
  // copy takes these along too.
  auto source = std::make_shared<MathExpression>(MathExpression::fromError({}, 2, "Division by zero.", 1));
  model.setResult(source);
  // Without the second argument the formula is copied, tokens and result alike, and stays usable
  // for further editing.
  model.addHistoryItem(model.editableFormula());
  Formula& item = model.getHistoryItemAt(0);
  EXPECT_EQ(text(model.tokens()), "5");  // the given formula is unchanged
  EXPECT_NE(&item.tokens()->at(0), &model.tokens().at(0));
  ASSERT_NE(item.result(), nullptr);
  EXPECT_NE(item.result(), source);
  EXPECT_EQ(item.result()->errorType(), 2);
  EXPECT_EQ(item.result()->errorMessage(), "Division by zero.");
  EXPECT_EQ(item.result()->errorIndex(), 1);
  expectNoTokenLost();
  EXPECT_THROW(item.tokens()->add(digit('1')), RangeError);  // fixed length
}

TEST_F(ModelTest, HistoryOperationsHandTokensBack) {
  commit("1", 1);
  commit("22", 22);
  commit("333", 333);
  model.clearFormula();
  type("4444");
  rec.take();
  // Starting from 1, 22, 333, the insertion gives 1, 4444, 22, 333, and the replacement then gives
  // 4444, 4444, 22, 333.
  model.addHistoryItemAt(model.editableFormula(), 1);
  model.setHistoryItemAt(model.editableFormula(), 0);
  EXPECT_EQ(text(*model.getHistoryItemAt(0).tokens()), "4444");
  EXPECT_EQ(text(*model.getHistoryItemAt(1).tokens()), "4444");
  EXPECT_EQ(text(*model.getHistoryItemAt(2).tokens()), "22");
  model.removeHistoryItemAt(2);
  EXPECT_EQ(model.numHistoryItems(), 3);
  EXPECT_EQ(text(*model.getHistoryItemAt(2).tokens()), "333");
  model.removeAllHistoryItems();
  model.removeAllHistoryItems();
  // Insertion, replacement, removal and two clearings make five events; clearing an empty history
  // announces itself too.
  EXPECT_EQ(rec.take(), Names(5, "historyChange"));
  EXPECT_EQ(model.numHistoryItems(), 0);
  expectNoTokenLost();
  // The four tokens not in the pool are the "4444" still in the editable formula. Those of the
  // replaced, removed and cleared items have gone back.
  EXPECT_EQ(factory.poolSize(), factory.createdCount() - 4);
}

TEST_F(ModelTest, ARemovedItemStillShownReadsAsEmpty) {
  commit("99", 99);
  model.removeAllHistoryItems();
  // The removed item gave its tokens back to the pool, so the shown formula must not read them any
  // more and reports none.
  EXPECT_EQ(model.numTokens(), 0);
  EXPECT_EQ(model.result(), nullptr);
  model.addToken(digit('1'));  // a copy of nothing, then the edit
  EXPECT_EQ(text(model.tokens()), "1");
  expectNoTokenLost();
}

TEST_F(ModelTest, SettersAnnounceAlsoWithoutChange) {
  model.setLastAppVersion(0);
  model.setCalcMode(&CalcMode::COMPUTE);
  model.setCalcMode(&CalcMode::COMPUTE);
  model.setFormula(model.editableFormula());
  // Setting the formula that is already shown gives the full set of three events, so a caller can
  // use it to refresh its listeners.
  EXPECT_EQ(rec.take(), (Names{"lastAppVersionChange", "calcModeChange", "calcModeChange", "formulaChange",
                               "tokensChange", "resultChange"}));
  EXPECT_EQ(model.calcMode(), &CalcMode::COMPUTE);
  Formula stranger;
  // Only the editable formula or an item of this model's history can be shown.
  EXPECT_THROW(model.setFormula(stranger), ArgumentError);
}

TEST_F(ModelTest, VariablesGoThroughTheParsersContext) {
  MathContext context;
  MathOperator ops;
  test::ScriptedLexer lexer;
  MathParser parser{&context, nullptr, &ops, &lexer};
  // The memory, the answer and the angle unit are kept in the parser's context and not in the
  // model, so the parser is set before they are read or written.
  model.setMathParser(&parser);
  EXPECT_EQ(model.memoryVariable(), 0.0);  // never set: an empty memory
  model.setMemoryVariable(5.0);
  model.setAnswerVariable(ComplexNumber(0, 1));
  model.setAngleUnitMode(AngleUnit::GRAD);
  EXPECT_EQ(rec.take(), (Names{"memoryVariableChange", "answerVariableChange", "angleUnitModeChange"}));
  EXPECT_EQ(model.memoryVariable(), 5.0);
  EXPECT_EQ(std::get<ComplexNumber>(*context.getVariable("Ans")).im(), 1.0);  // kept whole in the context
  EXPECT_EQ(&context.angleUnit(), &AngleUnit::GRAD);
  EXPECT_EQ(&model.angleUnitMode(), &AngleUnit::GRAD);
}

// The provider needs the factory to make its tokens, and either can reach the model first, so each
// setter has to pass the factory on when the other one is already there.
TEST(ModelFactory, ReachesTheTokenSourceWhicheverIsSetSecond) {
  PooledFormulaTokenFactory factory;
  Model first;
  FormulaTokenVectorMathTokenProvider source1;
  first.setMathTokenProvider(&source1);
  first.setFormulaTokenFactory(&factory);
  EXPECT_EQ(source1.formulaTokenFactory(), &factory);
  Model second;
  FormulaTokenVectorMathTokenProvider source2;
  second.setFormulaTokenFactory(&factory);
  second.setMathTokenProvider(&source2);
  EXPECT_EQ(source2.formulaTokenFactory(), &factory);
}

// The history keeps its last 1,000 items; the oldest go with their tokens, in one change.
TEST_F(ModelTest, TheHistoryKeepsItsLastThousandItems) {
  const std::size_t max = Model::MAX_HISTORY_ITEMS;
  for (std::size_t i = 0; i < max + 5; ++i) commit(std::to_string(i % 10) + "5", static_cast<double>(i));
  ASSERT_EQ(model.numHistoryItems(), static_cast<std::int32_t>(max));
  // With max + 5 commits numbered from 0, the items 0 to 4 have been dropped. Item 5 is now the
  // first, with the value 5 and the text "55".
  EXPECT_EQ(realValue(model.getHistoryItemAt(0).result()->value()), 5.0);
  EXPECT_EQ(text(*model.getHistoryItemAt(0).tokens()), "55");
  EXPECT_EQ(realValue(model.historyItems().back()->result()->value()), static_cast<double>(max + 4));
  EXPECT_EQ(tokensInFormulas() + factory.poolSize(), factory.createdCount());
  // The full history holds two tokens for each item, and the small remainder covers the formula
  // being typed before the oldest item is dropped.
  EXPECT_LE(factory.createdCount(), 2 * max + 4);  // dropped tokens were reused
  // An item inserted first into a full history is the oldest: it goes at once.
  model.clearFormula();
  type("7");
  rec.take();
  model.addHistoryItemAt(model.editableFormula(), 0);
  // The insertion makes max + 1 items for a moment, and trimming from the front removes the new
  // "7" itself. Listeners still get one historyChange although the content is as before.
  EXPECT_EQ(model.numHistoryItems(), static_cast<std::int32_t>(max));
  EXPECT_EQ(text(*model.getHistoryItemAt(0).tokens()), "55");
  EXPECT_EQ(rec.take(), (Names{"historyChange"}));
}

TEST_F(ModelTest, BadIndicesChangeNothing) {
  commit("12", 12);
  rec.take();
  // With two tokens, index 2 would append and 3 is the first one refused. Reading is stricter:
  // getTokenAt(2) fails below.
  EXPECT_THROW(model.setTokenAt(digit('1'), 3), RangeError);
  EXPECT_THROW(model.addTokenAt(digit('1'), -1), RangeError);
  EXPECT_THROW(model.removeTokenAt(1, 2), RangeError);
  EXPECT_THROW((void)model.getTokenAt(2), RangeError);
  EXPECT_THROW(model.removeHistoryItemAt(1), RangeError);
  // The indices have to be checked before the shown item is copied, or a refused edit would still
  // switch the display and send events.
  EXPECT_FALSE(model.isEditableFormulaShown());  // no copy was made
  EXPECT_TRUE(rec.take().empty());
}

// Typing, deleting and moving a formula of 100 tokens into the history and back allocates no
// new formula token once the pool is warm.
TEST_F(ModelTest, AWarmPoolMakesNoNewFormulaTokens) {
  auto cycle = [&] {
    for (int i = 0; i < 100; ++i) model.addTokenAt(digit(static_cast<char>('0' + i % 10)), i);
    // Leaves 90 tokens, so the replacements at 50 to 59 below hit existing tokens and none is
    // appended.
    model.removeTokenAt(50, 10);
    for (int i = 0; i < 10; ++i) model.setTokenAt(digit('7'), 50 + i);
    model.setResult(valueResult(1));
    model.addHistoryItem(model.editableFormula(), false);  // "=" moves it into the history
    model.setFormula(model.getHistoryItemAt(model.numHistoryItems() - 1));
    model.removeTokenAt(0);                         // back into the editor by copy
    model.addHistoryItem(model.editableFormula());  // a cloned copy too
    model.clearFormula();
    model.removeAllHistoryItems();
  };
  cycle();
  // The first cycle may create tokens. Later ones have the same peak demand, so one more token
  // created after this shows a token that did not return to the pool or a copy made needlessly.
  const std::size_t warm = factory.createdCount();
  EXPECT_GT(warm, 100u);
  for (int round = 0; round < 20; ++round) cycle();
  EXPECT_EQ(factory.createdCount(), warm);
  // Each cycle ends with an empty formula and an empty history, so the whole stock has to be back
  // in the pool.
  EXPECT_EQ(factory.poolSize(), warm);
}

}  // namespace
}  // namespace abacor
