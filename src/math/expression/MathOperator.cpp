/*
 * Fills the operator table with priority, associativity and position, and passes the alternative
 * signs on to the function registry.
 */
#include "math/expression/MathOperator.h"

namespace abacor {

void MathOperator::initOperators() {
  // Functions are keyed by token kind instead of by name, so one entry covers them all.
  const std::string funParen = kindKey(MathToken::FUN_PAREN);
  const std::string funJuxta = kindKey(MathToken::FUN_JUXTA);
  setOpInfo(OpInfo(13, OpInfo::RIGHT, OpInfo::PREFIX), {funParen});
  setOpInfo(OpInfo(12, OpInfo::LEFT, OpInfo::POSTFIX), {FACTORIAL, RECIPROCAL, SQUARE, CUBE, PERCENTAGE});
  setOpInfo(OpInfo(11, OpInfo::RIGHT), {EXPONENTIATE, NTH_ROOT});
  setOpInfo(OpInfo(10, OpInfo::RIGHT), {FRACTION});
  setOpInfo(OpInfo(9), {MULTIPLY_IMPLICIT_VAR});
  setOpInfo(OpInfo(8, OpInfo::RIGHT, OpInfo::PREFIX), {funJuxta});
  setOpInfo(OpInfo(7), {MULTIPLY_IMPLICIT});
  setOpInfo(OpInfo(6), {NCR, NPR});
  setOpInfo(OpInfo(4), {MULTIPLY, DIVIDE, INT_DIVIDE, MODULO});
  setOpInfo(OpInfo(3), {ADD, SUBTRACT, PERCENTAGE_ADD, PERCENTAGE_SUBTRACT});
  // Right association reads a = b = 3 as a = (b = 3); the arrows below group left, so 3 → a → b is
  // (3 → a) → b.
  setOpInfo(OpInfo(0, OpInfo::RIGHT, OpInfo::INFIX, true),
            {ASSIGN, ASSIGN_ADD, ASSIGN_SUBTRACT, ASSIGN_MULTIPLY, ASSIGN_DIVIDE, ASSIGN_INT_DIVIDE,
             ASSIGN_MODULO, ASSIGN_EXPONENTIATE});
  setOpInfo(OpInfo(0, OpInfo::LEFT, OpInfo::INFIX, true),
            {RASSIGN, RASSIGN_ADD, RASSIGN_SUBTRACT, RASSIGN_MULTIPLY, RASSIGN_DIVIDE, RASSIGN_INT_DIVIDE,
             RASSIGN_MODULO, RASSIGN_EXPONENTIATE});
  // Comes last because aliases copy records already set.
  addAliases(MULTIPLY, {MULTIPLY_ALT});
  addAliases(DIVIDE, {DIVIDE_ALT});
  addAliases(SUBTRACT, {SUBTRACT_ALT});
}

}  // namespace abacor
