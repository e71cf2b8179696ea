#pragma once

#include <string>

namespace abacor {

// The record of one precedence group of operators, shared by every symbol of the group:
// precedence (larger binds tighter), associativity, position, and whether it assigns.
//   OpInfo(4)                              * / \ %: left-associative infix
//   OpInfo(12, OpInfo::LEFT, OpInfo::POSTFIX)   ! ⁻¹ ² ³
class OpInfo {
 public:
  static constexpr int LEFT = -1;
  static constexpr int RIGHT = 1;
  static constexpr int PREFIX = -1;
  static constexpr int INFIX = 0;
  static constexpr int POSTFIX = 1;

  explicit constexpr OpInfo(int prec, int ass = LEFT, int pos = INFIX, bool isAssign = false)
      : prec_(prec), ass_(ass), pos_(pos), isAssign_(isAssign) {}

  int prec() const { return prec_; }
  int ass() const { return ass_; }
  int pos() const { return pos_; }
  bool isAssign() const { return isAssign_; }

  bool isPrefix() const { return pos_ == PREFIX; }
  bool isInfix() const { return pos_ == INFIX; }
  bool isPostfix() const { return pos_ == POSTFIX; }
  bool isUnary() const { return pos_ != INFIX; }
  bool isBinary() const { return pos_ == INFIX; }
  bool isLeftAss() const { return ass_ == LEFT; }
  bool isRightAss() const { return ass_ == RIGHT; }

  // "[OpInfo prec=4 ass=-1 pos=0 isAssign=false]"
  std::string toString() const {
    return "[OpInfo prec=" + std::to_string(prec_) + " ass=" + std::to_string(ass_) +
           " pos=" + std::to_string(pos_) + " isAssign=" + (isAssign_ ? "true" : "false") + "]";
  }

 private:
  int prec_;
  int ass_;
  int pos_;
  bool isAssign_;
};

}  // namespace abacor
