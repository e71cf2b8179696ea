/*
 * Works out display flags for a formula's tokens from their neighbours, and separately parses the
 * list for its syntax. The flag passes write straight into the caller's tokens. Bracket matching
 * also remembers what it marked, so the next matching can undo just that. Refreshing the flags of
 * a range overwrites bracket marks there as well, so a matching has to run afterwards for them to
 * show. The parser is optional for flags but needed to parse a non-empty formula.
 */
#include "calculator/math/LiveSyntaxChecker.h"

#include <algorithm>
#include <cstdint>

#include "calculator/math/lexers/IFormulaTokenMathTokenProvider.h"
#include "debug/Logger.h"
#include "math/expression/MathOperatorBase.h"
#include "math/expression/MathParser.h"
#include "math/expression/tokens/NumberCharToken.h"
#include "math/expression/tokens/OperatorToken.h"
#include "utils/Errors.h"

namespace abacor {

namespace {

constexpr std::uint32_t BRACKET_FLAGS = FormulaToken::MATCHING_BRACKET | FormulaToken::MISMATCHED_BRACKET;
// U+2212, so an operator spelled with the ASCII "-" does not get UNARY_MINUS.
constexpr std::string_view MINUS_SIGN = "\u2212";

bool isOpening(int type) {
  return type == MathToken::LEFT_PAREN || type == MathToken::LEFT_BRACKET || type == MathToken::LEFT_CURLY;
}
bool isClosing(int type) {
  return type == MathToken::RIGHT_PAREN || type == MathToken::RIGHT_BRACKET || type == MathToken::RIGHT_CURLY;
}
// The partner kind of a bracket kind: LEFT_PAREN ↔ RIGHT_PAREN and so on (the kinds are paired).
int partnerOf(int type) {
  return isOpening(type) ? type + 1 : type - 1;
}

// An item without a token reads as UNKNOWN, which spares the callers a null check.
int typeAt(const FormulaTokenList& tokens, std::size_t i) {
  const MathToken* token = tokens.at(i).token();
  return token ? token->type() : MathToken::UNKNOWN;
}

}  // namespace

// The smallest range covering all marks, including unmarked tokens between them: marks at 1 and 3
// give [1, 4). With no marks, from stays above to and the empty span [0, 0) is returned.
LiveSyntaxChecker::Span LiveSyntaxChecker::spanOf(const std::vector<Marked>& marked) {
  Span span{SIZE_MAX, 0};
  for (const Marked& m : marked) {
    span.from = std::min(span.from, m.index);
    span.to = std::max(span.to, m.index + 1);
  }
  return span.from < span.to ? span : Span{};
}

LiveSyntaxChecker::LiveSyntaxChecker(MathParser* parser, IFormulaTokenMathTokenProvider* provider)
    : mathParser_(parser), mathTokenProvider_(provider) {}

bool LiveSyntaxChecker::isSignPosition(const MathToken* previous) const {
  if (previous == nullptr) return true;
  switch (previous->type()) {
    case MathToken::NUMBER_CHAR:
      return static_cast<const NumberCharToken*>(previous)->value() == "e";
    case MathToken::OPERATOR: {
      // Without a parser there is no record to ask, so a minus after any operator counts as a
      // subtraction.
      const OpInfo* info = mathParser_ ? mathParser_->mathOperator()->getOpInfoByOperator(
                                             static_cast<const OperatorToken*>(previous)->op())
                                       : nullptr;
      // No record (the percentage symbol): treated as a postfix operator, so a subtraction follows.
      return info != nullptr && !info->isPostfix();
    }
    case MathToken::FUN_JUXTA:
    case MathToken::LEFT_PAREN:
    case MathToken::LIST_SEP:
    case MathToken::OP_ASSIGN:
      return true;
    default:
      return false;
  }
}

void LiveSyntaxChecker::updateFlags(FormulaTokenList& tokens, std::size_t from, std::size_t to) const {
  const std::size_t n = tokens.size();
  to = std::min(to, n);
  if (from >= to) return;
  const MathToken* previous = from > 0 ? tokens.at(from - 1).token() : nullptr;
  for (std::size_t i = from; i < to; ++i) {
    FormulaToken& item = tokens.at(i);
    const MathToken* token = item.token();
    std::uint32_t flags = 0;
    if (token != nullptr) {
      int type = token->type();
      if (type == MathToken::OPERATOR && static_cast<const OperatorToken*>(token)->op() == MINUS_SIGN &&
          isSignPosition(previous))
        flags |= FormulaToken::UNARY_MINUS;
      // The look-ahead is bounded by n, not by to, so the last token of a partial range still sees
      // a "(" just outside it.
      if (type == MathToken::FUN_JUXTA && i + 1 < n && typeAt(tokens, i + 1) == MathToken::LEFT_PAREN)
        flags |= FormulaToken::FUN_JUXTA_PAREN;
    }
    item.setFlags(flags);
    previous = token;
  }
}

// Returns whether a bracket stands at position, matched or not. Only brackets of the same kind are
// counted, so "( [ )" pairs the parentheses. In "( ( 1 )" from position 0, the depth goes to 2 at
// 1 and back to 1 at 3, and the end is reached: mismatched.
bool LiveSyntaxChecker::tryBracket(FormulaTokenList& tokens, std::size_t position) const {
  int type = typeAt(tokens, position);
  if (!isOpening(type) && !isClosing(type)) return false;
  const int partner = partnerOf(type);
  const std::ptrdiff_t step = isOpening(type) ? 1 : -1;
  // The backward scan stops at -1, which is why the indexes are signed here.
  const std::ptrdiff_t end = isOpening(type) ? static_cast<std::ptrdiff_t>(tokens.size()) : -1;
  int depth = 1;
  for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(position) + step; i != end; i += step) {
    int t = typeAt(tokens, static_cast<std::size_t>(i));
    if (t == type) {
      ++depth;
    } else if (t == partner && --depth == 0) {
      mark(tokens, static_cast<std::size_t>(i), FormulaToken::MATCHING_BRACKET);
      mark(tokens, position, FormulaToken::MATCHING_BRACKET);
      return true;
    }
  }
  mark(tokens, position, FormulaToken::MISMATCHED_BRACKET);
  return true;
}

void LiveSyntaxChecker::mark(FormulaTokenList& tokens, std::size_t position, std::uint32_t flag) const {
  FormulaToken& token = tokens.at(position);
  token.setFlags(token.flags() | flag);
  // The address is kept only to be compared later, never dereferenced, because the token may be
  // gone by then.
  marked_.push_back({position, &token});
}

LiveSyntaxChecker::Span LiveSyntaxChecker::clearBracketFlags(FormulaTokenList& tokens,
                                                             bool onlyMarked) const {
  // A marked token that moved or went (an edit before it, another formula shown) leaves the
  // whole list to be cleared.
  for (const Marked& m : marked_)
    if (m.index >= tokens.size() || &tokens.at(m.index) != m.token) onlyMarked = false;
  Span cleared{0, tokens.size()};
  if (onlyMarked) {
    // The span must be taken before marked_ is emptied below.
    cleared = spanOf(marked_);
    for (const Marked& m : marked_) {
      FormulaToken& item = tokens.at(m.index);
      // Masking keeps the sign and function flags that updateFlags set.
      item.setFlags(item.flags() & ~BRACKET_FLAGS);
    }
  } else {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      FormulaToken& item = tokens.at(i);
      item.setFlags(item.flags() & ~BRACKET_FLAGS);
    }
  }
  marked_.clear();
  return cleared;
}

// Adds marks without removing old ones, so both callers clear first.
void LiveSyntaxChecker::markBracketsAt(FormulaTokenList& tokens, std::int32_t caretIndex) const {
  // Tested before the cast, which would turn -1 into a huge index.
  if (caretIndex < 0) return;
  const std::size_t c = static_cast<std::size_t>(caretIndex);
  // A bracket right before the caret takes precedence over one right after it.
  if (c > 0 && c - 1 < tokens.size() && tryBracket(tokens, c - 1)) return;
  if (c < tokens.size()) tryBracket(tokens, c);
}

void LiveSyntaxChecker::matchBrackets(FormulaTokenList& tokens, std::int32_t caretIndex) const {
  clearBracketFlags(tokens, false);
  markBracketsAt(tokens, caretIndex);
}

LiveSyntaxChecker::Span LiveSyntaxChecker::rematchBrackets(FormulaTokenList& tokens,
                                                           std::int32_t caretIndex) const {
  Span changed = clearBracketFlags(tokens, true);
  markBracketsAt(tokens, caretIndex);
  const Span marked = spanOf(marked_);
  // An empty span is [0, 0), and merging it would stretch the result to the start of the list: [0,
  // 0) with [4, 7) would give [0, 7).
  if (marked.from >= marked.to) return changed;
  if (changed.from >= changed.to) return marked;
  return {std::min(changed.from, marked.from), std::max(changed.to, marked.to)};
}

const MathExpression& LiveSyntaxChecker::checkSyntax(FormulaTokenList& tokens) {
  // Answered before the check for a parser, so an empty formula needs neither parser nor provider.
  if (tokens.empty()) {
    MathExpression::fromValue(0.0, record_);
    return record_;
  }
  if (!mathParser_ || !mathTokenProvider_) throw Error("The syntax checker has no parser or token source.");
  // The provider is handed a pointer to the caller's list, not a copy. Each call overwrites
  // record_, so a reference returned earlier shows the newest result.
  mathTokenProvider_->setSource(std::any(&tokens));
  mathParser_->parse(ExpressionSource(static_cast<IMathTokenProvider*>(mathTokenProvider_)), record_);
  Logger::info(this, record_);
  record_.disposeRPN();
  return record_;
}

}  // namespace abacor
