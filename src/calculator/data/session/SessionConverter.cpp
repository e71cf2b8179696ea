/*
 * Copies a calculator session between the live model and view model and a plain record. capture()
 * writes tokens, formats and units by name, so that restore() can look them up again in the
 * running engine. restore() applies the variables, then the modes, then the history, and collects
 * a message for each part it has to leave out instead of giving up on the whole record. The
 * helpers come in opposite pairs, such as valueOf and mathValueOf or resultOf and resultRecord, so
 * a change to one side needs the matching change on the other.
 */
#include "calculator/data/session/SessionConverter.h"

#include <array>

#include "calculator/data/Model.h"
#include "calculator/data/ViewModel.h"
#include "calculator/data/constants/MathConst.h"
#include "calculator/data/constants/ResultDisplayFormat.h"
#include "calculator/math/tokens/MathTokenCache.h"
#include "math/AngleUnit.h"
#include "math/MathContext.h"
#include "math/expression/MathExpression.h"
#include "math/expression/MathFunBase.h"
#include "math/expression/MathOperatorBase.h"
#include "math/expression/MathParser.h"
#include "utils/Errors.h"
#include "utils/enum/EnumUtil.h"

namespace abacor {

namespace {

using Record = SessionRecord;
using Kind = SessionRecord::Value::Kind;

// The flags that the syntax checker derives from the tokens; the bracket flags follow the caret.
constexpr std::uint32_t KEPT_FLAGS = FormulaToken::UNARY_MINUS | FormulaToken::FUN_JUXTA_PAREN;

// NORMAL_2 is absent because its digit count is unused; restoreModes likewise refuses a count for
// it.
const std::array<const ResultDisplayFormat*, 4> DIGIT_FORMATS = {
    &ResultDisplayFormat::NORMAL_1, &ResultDisplayFormat::FIXED, &ResultDisplayFormat::SCIENTIFIC,
    &ResultDisplayFormat::ENGINEERING};

// A real number leaves the kind at the record's default and fills only re. A boolean is stored in
// re as 1 or 0, and mathValueOf reads any nonzero re back as true.
Record::Value valueOf(const MathValue& value) {
  Record::Value v;
  if (const auto* c = std::get_if<ComplexNumber>(&value)) {
    v.kind = Kind::COMPLEX;
    v.re = c->re();
    v.im = c->im();
  } else if (const bool* b = std::get_if<bool>(&value)) {
    v.kind = Kind::BOOLEAN;
    v.re = *b ? 1 : 0;
  } else {
    v.re = realValue(value);
  }
  return v;
}

MathValue mathValueOf(const Record::Value& v) {
  switch (v.kind) {
    case Kind::COMPLEX:
      return ComplexNumber(v.re, v.im);
    case Kind::BOOLEAN:
      return v.re != 0;
    case Kind::REAL:
      break;
  }
  return v.re;
}

// Saves the token kind by name, not by number; kindCode turns the name back into the type on
// restoring. Which of value, text and target is filled depends on the token class, and a plain
// token needs none of them.
Record::Token tokenOf(const FormulaToken& formulaToken) {
  const MathToken& token = *formulaToken.token();
  Record::Token t;
  t.kind = MathToken::getTypeName(token.type());
  t.flags = formulaToken.flags() & KEPT_FLAGS;
  switch (token.tokenClass()) {
    case MathTokenClass::VALUE:
      t.value = valueOf(static_cast<const ValueToken&>(token).value());
      break;
    case MathTokenClass::NUMBER_CHAR:
      t.text = static_cast<const NumberCharToken&>(token).value();
      break;
    case MathTokenClass::IDENTIFIER:
      t.text = static_cast<const IdentifierToken&>(token).name();
      break;
    // An assignment carries both a target variable and an operator text, so it sets the target and
    // falls through for the text.
    case MathTokenClass::OP_ASSIGN:
      t.target = static_cast<const OpAssignToken&>(token).varName();
      [[fallthrough]];
    case MathTokenClass::OPERATOR:
      t.text = static_cast<const OperatorToken&>(token).op();
      break;
    case MathTokenClass::META:
      t.text = static_cast<const MetaToken&>(token).value();
      break;
    case MathTokenClass::PLAIN:
      break;
  }
  return t;
}

// Gives one of three forms: an error, a value, or a record with neither when the expression has no
// value. resultRecord tells them apart by testing errorType against 0 first and then looking for a
// value.
Record::Result resultOf(const MathExpression& expression) {
  Record::Result r;
  if (expression.hasError()) {
    r.errorType = expression.errorType();
    r.errorMessage = expression.errorMessage().value_or("");
    r.errorIndex = expression.errorIndex();
  } else if (mathTypeOf(expression.value()) != MathType::NONE) {
    r.value = valueOf(expression.value());
  }
  return r;
}

// Reverses getTypeName by trying each type in turn; -1 means that no type has this name, and
// cachedToken turns it into an error.
int kindCode(const std::string& name) {
  for (int type = 0; type < MathToken::typeCount(); ++type)
    if (MathToken::getTypeName(type) == name) return type;
  return -1;
}

// The cached token of the record's token; throws an Error naming what the engine lacks.
const MathToken* cachedToken(const Record::Token& t, MathTokenCache& cache, const MathParser& parser) {
  const int type = kindCode(t.kind);
  auto unknown = [&](const char* what) {
    return Error(std::string("unknown ") + what + " \"" + t.text + "\"");
  };
  switch (type) {
    case -1:
    case MathToken::UNKNOWN:
      throw Error("unknown token kind \"" + t.kind + "\"");
    case MathToken::VALUE:
      if (!t.value) throw Error("a value token without a value");
      return cache.getValueToken(mathValueOf(*t.value));
    case MathToken::NUMBER_CHAR:
      return cache.getNumberCharToken(t.text);
    // A constant must exist in the math context, then shares the name check and the identifier
    // token with variables. A variable needs only a name that is not empty, as it may have no
    // value yet.
    case MathToken::CONSTANT:
      if (!parser.mathContext()->hasConstant(t.text)) throw unknown("constant");
      [[fallthrough]];
    case MathToken::VARIABLE:
      if (t.text.empty()) throw Error("a variable without a name");
      return cache.getIdentifierToken(type, t.text);
    case MathToken::FUN_JUXTA:
    case MathToken::FUN_PAREN:
      if (!parser.mathFun()->hasFun(t.text)) throw unknown("function");
      return cache.getOperatorToken(type, t.text);
    case MathToken::OPERATOR:
      if (!parser.mathOperator()->hasOperator(t.text)) throw unknown("operator");
      return cache.getOperatorToken(type, t.text);
    case MathToken::OP_ASSIGN:
      if (!parser.mathOperator()->hasOperator(t.text)) throw unknown("assignment");
      return cache.getOpAssignToken(t.text, t.target);
    case MathToken::BLANK:
    case MathToken::ERROR:
      return cache.getMetaToken(type, t.text);
    // The remaining kinds carry no text, so the type alone identifies the cached token.
    default:
      return cache.getMathToken(type);
  }
}

// A rebuilt error has an empty expression source, so only its type, message and index survive. A
// record with neither error nor value gives an empty expression, not a null pointer.
Model::Result resultRecord(const Record::Result& r) {
  if (r.errorType != 0)
    return std::make_shared<const MathExpression>(
        MathExpression::fromError(ExpressionSource{}, r.errorType, r.errorMessage, r.errorIndex));
  if (!r.value) return std::make_shared<const MathExpression>();
  return std::make_shared<const MathExpression>(MathExpression::fromValue(mathValueOf(*r.value)));
}

}  // namespace

SessionConverter::SessionConverter(Model& model, ViewModel& viewModel, MathTokenCache& tokens)
    : model_(model), viewModel_(viewModel), tokens_(tokens) {}

SessionRecord SessionConverter::capture() const {
  Record record;
  const MathContext& context = *model_.mathParser()->mathContext();
  auto variable = [&](std::string_view name) {
    std::optional<MathValue> value = context.getVariable(name);
    // A variable the context does not know is saved as 0, so every user variable has an entry in
    // the record.
    return valueOf(value ? *value : MathValue(0.0));
  };
  record.memory = variable(MathConst::VAR_NAME_MEMORY);
  record.answer = variable(MathConst::VAR_NAME_ANSWER);
  for (std::string_view name : MathConst::VAR_NAMES) record.variables[std::string(name)] = variable(name);

  const auto& items = model_.historyItems();
  // Keeps only the last MAX_HISTORY_ITEMS items. If the limit were 10 and there were 13 items,
  // first would be 3 and items 3 to 12 would be saved; testing the size first keeps the unsigned
  // subtraction from wrapping.
  const std::size_t first =
      items.size() > Record::MAX_HISTORY_ITEMS ? items.size() - Record::MAX_HISTORY_ITEMS : 0;
  record.history.reserve(items.size() - first);
  for (std::size_t i = first; i < items.size(); ++i) {
    const Formula& formula = *items[i];
    Record::HistoryItem item;
    if (const FormulaTokenList* list = formula.tokens()) {
      item.tokens.reserve(list->size());
      for (std::size_t k = 0; k < list->size(); ++k) item.tokens.push_back(tokenOf(list->at(k)));
    }
    // A formula without a result leaves the field unset, which restoreHistory turns back into a
    // null result; this differs from a result that has no value.
    if (formula.result()) item.result = resultOf(*formula.result());
    record.history.push_back(std::move(item));
  }

  record.angleUnit = std::string(model_.angleUnitMode().name());
  if (const ResultDisplayFormat* format = viewModel_.resultDisplayFormat())
    record.displayFormat = std::string(format->name());
  for (const ResultDisplayFormat* format : DIGIT_FORMATS)
    record.digits[std::string(format->name())] = format->digits();
  record.insertMode = viewModel_.insertMode();
  return record;
}

std::vector<std::string> SessionConverter::restore(const SessionRecord& record) {
  // Starts from the problems already noted in the record, so the caller gets those and the new
  // ones in one list.
  std::vector<std::string> problems = record.problems;
  restoreValues(record, problems);
  restoreModes(record, problems);
  restoreHistory(record, problems);
  return problems;
}

void SessionConverter::restoreValues(const SessionRecord& record, std::vector<std::string>& problems) {
  model_.setMemoryVariable(mathValueOf(record.memory));
  model_.setAnswerVariable(mathValueOf(record.answer));
  MathContext& context = *model_.mathParser()->mathContext();
  for (const auto& [name, value] : record.variables) {
    bool known = false;
    // Only the names in VAR_NAMES are accepted here. An entry called "Ans" or "M" is reported and
    // left out, so it cannot overwrite the answer or memory value set above.
    for (std::string_view user : MathConst::VAR_NAMES) known = known || name == user;
    if (known)
      context.setVariable(name, mathValueOf(value));
    else
      problems.push_back("variable " + name + " is not a user variable: left out");
  }
}

// An empty unit or format name and an absent insert mode leave the current setting as it is; an
// unknown name does the same but is also reported.
void SessionConverter::restoreModes(const SessionRecord& record, std::vector<std::string>& problems) {
  if (!record.angleUnit.empty()) {
    if (const auto* unit = EnumUtil::getValueByName<AngleUnit>(record.angleUnit))
      model_.setAngleUnitMode(*unit);
    else
      problems.push_back("unknown angle unit \"" + record.angleUnit + "\"");
  }
  // Digit counts go into the shared format objects before the format is set below, since setDigits
  // itself announces nothing. A count of 12 is accepted, while 13 is reported and left out.
  for (const auto& [name, digits] : record.digits) {
    const auto* format = EnumUtil::getValueByName<ResultDisplayFormat>(name);
    if (format && format != &ResultDisplayFormat::NORMAL_2 && digits <= 12)
      format->setDigits(digits);
    else
      problems.push_back("digit count " + std::to_string(digits) + " of \"" + name + "\" left out");
  }
  const ResultDisplayFormat* format = viewModel_.resultDisplayFormat();
  if (!record.displayFormat.empty()) {
    format = EnumUtil::getValueByName<ResultDisplayFormat>(record.displayFormat);
    if (!format) {
      problems.push_back("unknown display format \"" + record.displayFormat + "\"");
      format = viewModel_.resultDisplayFormat();
    }
  }
  // Set again also when unchanged, so the formatter takes the restored digit counts.
  if (format) viewModel_.setResultDisplayFormat(format);
  if (record.insertMode) viewModel_.setInsertMode(*record.insertMode);
}

// Rebuilds each item separately, so a token the engine does not know costs only its own item.
// Nothing here clears the model's existing history first.
void SessionConverter::restoreHistory(const SessionRecord& record, std::vector<std::string>& problems) {
  const MathParser& parser = *model_.mathParser();
  IFormulaTokenFactory& factory = *model_.formulaTokenFactory();
  std::size_t index = 0;
  for (const Record::HistoryItem& item : record.history) {
    auto list = std::make_unique<FormulaTokenList>();
    list->reserve(item.tokens.size());
    try {
      // The flags are masked again on reading, so bracket flags in a record are ignored.
      for (const Record::Token& t : item.tokens)
        list->add(factory.createFormulaToken(cachedToken(t, tokens_, parser), t.flags & KEPT_FLAGS));
    } catch (const Error& e) {
      problems.push_back("history item " + std::to_string(index) + " dropped: " + e.what());
      // Hands the tokens built before the failure back to the factory. Going from the end means
      // that taking one never shifts those still to be taken: with three tokens, k runs 2, 1, 0.
      for (std::size_t k = list->size(); k-- > 0;) factory.disposeToken(list->take(k));
      // Dropped items are counted too, so the number in a message is the item's position in the
      // record.
      ++index;
      continue;
    }
    Formula formula(std::move(list), item.result ? resultRecord(*item.result) : nullptr);
    model_.addHistoryItem(formula, false);
    ++index;
  }
  // With no history at all, the history index and the shown formula stay untouched.
  if (model_.numHistoryItems() == 0) return;
  // The index is the item count, so three items give 3. setHistoryIndex throws a RangeError if
  // this exceeds maxHistoryIndex, so this has to come after the items are added.
  viewModel_.setHistoryIndex(model_.numHistoryItems());
  // Shows the editable formula again, so the result display picks up the last item's result.
  if (model_.isEditableFormulaShown() && !model_.result()) model_.setFormula(model_.editableFormula());
}

}  // namespace abacor
