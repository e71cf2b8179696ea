/*
 * Turns an expression source into a postfix form and, for eval, has that form evaluated. parseInto
 * prepares the lexer, readTokens feeds its tokens one by one to handleToken, and operands go
 * straight to the output while operators and "(" wait on tokenStack_ until precedence, a bracket,
 * a comma or the end releases them. A ParseRun holds the tokens and the form of the parse in
 * progress, so that abandonParse can hand them all back when it fails. Syntax failures end up in
 * the record, while other exceptions are raised after the same cleanup.
 */
#include "math/expression/MathParser.h"

#include "math/MathContext.h"
#include "math/expression/IMathLexer.h"
#include "math/expression/MathFunBase.h"
#include "math/expression/MathOperator.h"
#include "math/expression/MathOperatorBase.h"
#include "math/expression/errors/MathParserError.h"
#include "math/expression/errors/MathParserSyntaxError.h"
#include "math/expression/tokens/IMathTokenFactory.h"

namespace abacor {

struct MathParser::ParseRun {
  ParseRun(MathExpression& r, std::shared_ptr<MathExpression::PostfixForm> f)
      : record(r), form(std::move(f)) {}

  MathExpression& record;
  std::shared_ptr<MathExpression::PostfixForm> form;
  // The token being handled, and an assignment target being examined.
  MathTokenPtr token;
  MathTokenPtr target;
  // Index of the last token read, reported with a syntax error because the caught exception is
  // asked only for its message. It stays -1 until the first token arrives.
  int tokenIndex = -1;
  // Last valid position in the source. A token beyond it is reported as the end: with a source of
  // length 3 this is 2, and a ")" at index 3 gives "Unexpected end of expression."
  int lastIndex = -1;
  // True just after a "(" that opens no argument list and after every comma: the next token must
  // then start an operand, so "()" and "(1,)" fail.
  bool listStartPending = false;
  int previousKind = -1;

  std::vector<MathTokenPtr>& output() { return form->tokens; }
};

namespace {

bool isOperatorKind(int kind) {
  return kind == MathToken::OPERATOR || kind == MathToken::OP_ASSIGN || kind == MathToken::FUN_JUXTA ||
         kind == MathToken::FUN_PAREN;
}

// Whether the token is of an operator kind and of the class that kind needs.
bool isOperatorToken(const MathToken& token) {
  const int kind = token.type();
  // The class is checked along with the kind because the callers cast on the strength of it: an
  // assignment is cast to OpAssignToken, the rest to OperatorToken.
  if (kind == MathToken::OP_ASSIGN) return token.tokenClass() == MathTokenClass::OP_ASSIGN;
  return isOperatorKind(kind) && token.tokenClass() == MathTokenClass::OPERATOR;
}

// Expects a token that passed isOperatorToken, so the last case covers both function kinds.
std::string unknownSymbolMessage(const OperatorToken& token) {
  const int kind = token.type();
  const char* what = kind == MathToken::OPERATOR    ? "operator"
                     : kind == MathToken::OP_ASSIGN ? "assignment operator"
                                                    : "function";
  return std::string("Unknown ") + what + ": " + token.op() + ".";
}

std::string quoted(std::string_view text) {
  std::string out = "\"";
  out += text;
  out += '"';
  return out;
}

// The failures that become error records while parsing (all as syntax errors).
bool isParseFailure(const Error& e) {
  return dynamic_cast<const MathParserSyntaxError*>(&e) || dynamic_cast<const ArithmeticError*>(&e) ||
         dynamic_cast<const RangeError*>(&e);
}

}  // namespace

// The pointers are borrowed: the parser deletes none of them, and they must stay valid while it is
// used. Parsing accepts a null mathFun, but evaluating an operator or function needs one.
MathParser::MathParser(MathContext* mathContext, MathFunBase* mathFun, MathOperatorBase* mathOperator,
                       IMathLexer* lexer, ValueTransform valueTransform, IMathTokenFactory* tokenFactory)
    : mathContext_(mathContext),
      mathFun_(mathFun),
      mathOperator_(mathOperator),
      lexer_(lexer),
      valueTransform_(std::move(valueTransform)),
      tokenFactory_(tokenFactory ? tokenFactory : &ownFactory_) {}

namespace {

// A record made by the call dies with a failure, so the error raised must not point at it.
template <class Call>
void withoutLocalRecord(Call&& call) {
  try {
    call();
  } catch (const MathParserError& e) {
    // Message and index survive; only the pointer to the record is dropped. Other exception types
    // pass through untouched.
    throw MathParserError(nullptr, e.message(), e.index());
  }
}

}  // namespace

MathExpression MathParser::parse(const ExpressionSource& source) {
  MathExpression record;
  withoutLocalRecord([&] { parse(source, record); });
  return record;
}

MathExpression& MathParser::parse(const ExpressionSource& source, MathExpression& record) {
  record.reset(source, this);
  parseInto(record);
  return record;
}

MathExpression MathParser::eval(const ExpressionSource& source, bool keepRPN) {
  MathExpression record;
  // Hands the spare form to the new record before parsing, where parseInto picks it up through
  // takeFreeForm.
  if (spareForm_) record.keepFreeForm(std::move(spareForm_));
  withoutLocalRecord([&] { eval(source, keepRPN, record); });
  // The record is new and handed out: nobody parses into it again, so its released postfix
  // form goes now rather than with the record, to serve the next record made here.
  std::shared_ptr<MathExpression::PostfixForm> spare = record.releaseFreeForm();
  if (spare && spare->tokens.capacity() <= SPARE_FORM_LIMIT) spareForm_ = std::move(spare);
  return record;
}

MathExpression& MathParser::eval(const ExpressionSource& source, bool keepRPN, MathExpression& record) {
  record.reset(source, this);
  try {
    // A failed parse must skip evaluate, which begins by clearing the outcome and would lose the
    // syntax error.
    if (parseInto(record)) evaluate(record);
  } catch (...) {
    if (!keepRPN) record.disposeRPN();
    throw;
  }
  if (!keepRPN) record.disposeRPN();
  return record;
}

// Returns true with the postfix form stored in the record, or false with a syntax error stored
// there. In both cases the operator stack ends up empty.
bool MathParser::parseInto(MathExpression& record) {
  phase_ = PHASE_PARSE;
  tokenStack_.clear();
  current_ = &record;
  if (mathFun_) mathFun_->setMathContext(mathContext_);
  // Set anew for each parse, since the setters may have changed the context, registries or factory
  // in between.
  lexer_->setEnvironment(mathContext_, mathFun_, mathOperator_, tokenFactory_);
  lexer_->setSource(record.source());
  // Runs before the form is taken and any token is read, so a failure here has nothing to hand
  // back.
  if (!lexer_->checkBrackets()) {
    record.setError(MathExpression::SYNTAX_ERROR, lexer_->errorMessage().value_or(""), lexer_->index());
    return false;
  }
  ParseRun run(record, record.takeFreeForm());
  run.lastIndex = lexer_->length() - 1;
  try {
    readTokens(run);
  } catch (const Error& e) {
    // Cleanup comes first on both paths, whether the failure becomes an error record or is raised
    // again. The token index is a plain number in the run and outlives the tokens.
    abandonParse(run);
    if (!isParseFailure(e)) throw;
    record.setError(MathExpression::SYNTAX_ERROR, e.message(), run.tokenIndex);
    return false;
  } catch (...) {
    abandonParse(run);
    throw;
  }
  // readTokens stops at a null token, which does not tell the end of the source from a lexer
  // failure, so this must be asked before the form is accepted.
  if (lexer_->hasError()) {
    abandonParse(run);
    record.setError(MathExpression::SYNTAX_ERROR, lexer_->errorMessage().value_or(""), lexer_->index());
    return false;
  }
  while (!tokenStack_.empty()) popToOutput(run);
  // The form is handed over only after the remaining operators are popped, since popToOutput
  // writes through run.form. If · binds tighter than +, 1 + 2 · 3 leaves + and · stacked here, and
  // popping them gives 1 2 3 · +.
  record.setPostfixForm(std::move(run.form));
  return true;
}

void MathParser::readTokens(ParseRun& run) {
  while ((run.token = lexer_->readToken())) {
    // Kind and index are copied first because handleToken may move the token into the output or
    // back to the factory.
    const int kind = run.token->type();
    run.tokenIndex = run.token->index();
    handleToken(run);
    run.previousKind = kind;
  }
}

void MathParser::handleToken(ParseRun& run) {
  MathToken& token = *run.token;
  const int kind = token.type();
  if (run.listStartPending) {
    if (kind == MathToken::RIGHT_PAREN || kind == MathToken::LIST_SEP) {
      const char* what = token.index() > run.lastIndex    ? "end of expression"
                         : kind == MathToken::RIGHT_PAREN ? "right parenthesis"
                                                          : "comma";
      throw MathParserSyntaxError(std::string("Unexpected ") + what + ".");
    }
    run.listStartPending = false;
  }
  auto& output = run.output();
  const MathTokenClass cls = token.tokenClass();
  if (kind == MathToken::VALUE && cls == MathTokenClass::VALUE) {
    // The hook changes the value inside the token, so evaluation can push it without calling the
    // hook again.
    if (valueTransform_) static_cast<ValueToken&>(token).transformValue(valueTransform_);
    output.push_back(std::move(run.token));
  } else if (kind == MathToken::CONSTANT && cls == MathTokenClass::IDENTIFIER) {
    // Constants are resolved now and stored as values, so a later change to one does not reach a
    // form already parsed. Variables stay as names and are looked up at each evaluation.
    const auto value = mathContext_->getConstant(static_cast<IdentifierToken&>(token).name());
    if (!value) throw MathParserSyntaxError("Undefined constant.");
    const MathValue constant = hooked(*value);
    // The replacement keeps the index of the constant, so errors still point at its place in the
    // source.
    output.push_back(tokenFactory_->createValueToken(constant, token.index()));
    tokenFactory_->disposeToken(std::move(run.token));
  } else if (kind == MathToken::VARIABLE && cls == MathTokenClass::IDENTIFIER) {
    output.push_back(std::move(run.token));
  } else if (kind == MathToken::LEFT_PAREN) {
    // Empty parentheses are allowed only as a function's argument list.
    run.listStartPending = run.previousKind != MathToken::FUN_PAREN;
    tokenStack_.push_back({std::move(run.token), nullptr});
  } else if (kind == MathToken::RIGHT_PAREN) {
    while (!tokenStack_.empty()) {
      // The "(" is dropped rather than written out: a function's list-start marker was already put
      // in the output when the function was stacked.
      if (tokenStack_.back().token->type() == MathToken::LEFT_PAREN) {
        tokenFactory_->disposeToken(std::move(tokenStack_.back().token));
        tokenStack_.pop_back();
        break;
      }
      popToOutput(run);
    }
    tokenFactory_->disposeToken(std::move(run.token));
  } else if (kind == MathToken::LIST_SEP) {
    // Finishes the current argument but leaves the "(" in place, because the following arguments
    // and the ")" still need it.
    while (!tokenStack_.empty() && tokenStack_.back().token->type() != MathToken::LEFT_PAREN)
      popToOutput(run);
    run.listStartPending = true;
    tokenFactory_->disposeToken(std::move(run.token));
  } else {
    handleOperator(run);
  }
}

void MathParser::handleOperator(ParseRun& run) {
  MathToken& token = *run.token;
  const int kind = token.type();
  if (!isOperatorToken(token)) {
    throw MathParserError(current_, "Unknown token type: " + MathToken::getTypeName(kind) + ".",
                          token.index());
  }
  auto& opToken = static_cast<OperatorToken&>(token);
  // The record belongs to the registry and the stack keeps only this pointer, so the registry must
  // not replace records during a parse.
  const OpInfo* info = mathOperator_->getOpInfoByToken(token);
  if (!info) throw MathParserError(current_, unknownSymbolMessage(opToken), token.index());
  if (kind == MathToken::OP_ASSIGN) {
    auto& assign = static_cast<OpAssignToken&>(token);
    // Done before the operator is stacked. A name already in the token is kept, and no target is
    // looked for.
    if (assign.varName().empty()) takeAssignmentTarget(run, assign, *info);
  }
  auto& output = run.output();
  // The operand of a postfix operator is already in the output, so the operator follows it
  // directly and never waits on the stack.
  if (info->isPostfix()) {
    output.push_back(std::move(run.token));
    return;
  }
  // A prefix operator or function skips this loop: its operand is still to come, so the stacked
  // operators cannot be complete yet.
  if (info->isInfix()) {
    while (!tokenStack_.empty()) {
      const OpInfo* top = tokenStack_.back().info;
      if (!top) break;  // a "("
      // Equal precedence is settled by associativity. With a left-associative −, a − b − c pops
      // the first − when the second arrives, giving a b − c −; with a right-associative ^, a ^ b ^
      // c keeps both stacked, giving a b c ^ ^.
      if (top->prec() > info->prec() || (top->prec() == info->prec() && info->isLeftAss())) {
        popToOutput(run);
      } else {
        break;
      }
    }
  }
  const int index = token.index();
  tokenStack_.push_back({std::move(run.token), info});
  // The marker goes out now, ahead of the operands, so that evaluation knows where the argument
  // list begins.
  if (kind == MathToken::FUN_JUXTA || kind == MathToken::FUN_PAREN) {
    output.push_back(tokenFactory_->createMathToken(MathToken::LEFT_PAREN, index));
  }
}

void MathParser::takeAssignmentTarget(ParseRun& run, OpAssignToken& token, const OpInfo& info) {
  // "x = 5" names its target on the left, "5 → x" on the right.
  auto& output = run.output();
  if (info.isRightAss()) {
    if (!output.empty()) {
      // The target is kept in the run, not in a local, so that abandonParse can return it if a
      // check below throws. In a = b = 5 each = removes its own target, leaving 5 as the only
      // operand in the output.
      run.target = std::move(output.back());
      output.pop_back();
    }
  } else {
    // Reads ahead of readTokens, which therefore never sees the target as an operand.
    run.target = lexer_->readToken();
  }
  if (!run.target) {
    throw MathParserSyntaxError("Missing target for assignment operator " + quoted(token.op()) + ".");
  }
  // Rejects "2 = 5", and a constant on the left too, which by now is a value token. The cast below
  // relies on the class check.
  if (run.target->type() != MathToken::VARIABLE || run.target->tokenClass() != MathTokenClass::IDENTIFIER) {
    throw MathParserSyntaxError("Invalid target for assignment operator " + quoted(token.op()) + ".");
  }
  // The name is taken before the target goes back to the factory, which may reuse the token.
  token.setVarName(static_cast<IdentifierToken&>(*run.target).name());
  tokenFactory_->disposeToken(std::move(run.target));
}

// Moves the top of the operator stack to the output. A binary plus or minus whose right
// operand is a percentage (the output ends with "ṗ") becomes the percentage form: a b ṗ +
// is written a b +ṗ, b percent of a added to a.
void MathParser::popToOutput(ParseRun& run) {
  // Every stacked operator that reaches the output passes through here, so the percentage rewrite
  // also applies inside brackets and argument lists.
  MathTokenPtr top = std::move(tokenStack_.back().token);
  tokenStack_.pop_back();
  auto& output = run.output();
  const auto isOperator = [](const MathToken& token, std::string_view symbol) {
    return token.type() == MathToken::OPERATOR && token.tokenClass() == MathTokenClass::OPERATOR &&
           static_cast<const OperatorToken&>(token).op() == symbol;
  };
  const bool plus = isOperator(*top, MathOperator::ADD);
  const bool minus = isOperator(*top, MathOperator::SUBTRACT) || isOperator(*top, MathOperator::SUBTRACT_ALT);
  if ((plus || minus) && !output.empty() && isOperator(*output.back(), MathOperator::PERCENTAGE)) {
    tokenFactory_->disposeToken(std::move(output.back()));
    output.pop_back();
    // The same token is rewritten with its own index, so an error still points at the plus or
    // minus sign.
    static_cast<OperatorToken&>(*top).setOperatorTokenTo(
        MathToken::OPERATOR, plus ? MathOperator::PERCENTAGE_ADD : MathOperator::PERCENTAGE_SUBTRACT,
        top->index());
  }
  output.push_back(std::move(top));
}

// Returns the tokens from the operator stack, the output and the run itself, then leaves the
// emptied form with the record for its next parse. The last two are tested because they are often
// already moved on.
void MathParser::abandonParse(ParseRun& run) {
  while (!tokenStack_.empty()) {
    tokenFactory_->disposeToken(std::move(tokenStack_.back().token));
    tokenStack_.pop_back();
  }
  auto& output = run.output();
  while (!output.empty()) {
    tokenFactory_->disposeToken(std::move(output.back()));
    output.pop_back();
  }
  if (run.token) tokenFactory_->disposeToken(std::move(run.token));
  if (run.target) tokenFactory_->disposeToken(std::move(run.target));
  run.record.keepFreeForm(std::move(run.form));
}

}  // namespace abacor
