#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace abacor {

// The class of a token, for the factories' pools and copies without run-time type lookups.
enum class MathTokenClass { PLAIN, VALUE, NUMBER_CHAR, IDENTIFIER, OPERATOR, OP_ASSIGN, META };

// One token of a formula: a kind code and a position (the index of its source token; -1 = no
// position). Subclasses add a value, a number character, a name, a symbol or meta text.
//
// Kind codes come from a process-wide registry filled once, before any token exists; the
// engine's 18 kinds are the constants below, in registration order:
//   getTypeShortName(BLANK) → "_"   getTypeName(FUN_PAREN) → "function-paren"
// The short names of the brackets and the separator are the characters themselves.
//
// The set…To operations change a token in place; only the engine calls them, on tokens that a
// factory made for it. Shared tokens (a formula's) are only ever reached as `const MathToken*`,
// so the compiler keeps them unchanged.
class MathToken {
 public:
  static constexpr int UNKNOWN = 0;
  static constexpr int VALUE = 1;
  static constexpr int NUMBER_CHAR = 2;
  static constexpr int VARIABLE = 3;
  static constexpr int CONSTANT = 4;
  static constexpr int OPERATOR = 5;
  static constexpr int OP_ASSIGN = 6;
  static constexpr int FUN_JUXTA = 7;
  static constexpr int FUN_PAREN = 8;
  static constexpr int LEFT_PAREN = 9;
  static constexpr int RIGHT_PAREN = 10;
  static constexpr int LEFT_BRACKET = 11;
  static constexpr int RIGHT_BRACKET = 12;
  static constexpr int LEFT_CURLY = 13;
  static constexpr int RIGHT_CURLY = 14;
  static constexpr int LIST_SEP = 15;
  static constexpr int BLANK = 16;
  static constexpr int ERROR = 17;

  // Appends a kind and returns its code (the number of kinds before it).
  static int registerType(std::string_view shortName, std::string_view longName);
  // The names of a kind; an unregistered code gives "".
  static const std::string& getTypeShortName(int type);
  static const std::string& getTypeName(int type);
  // How many kinds are registered.
  static int typeCount();

  explicit MathToken(int type = UNKNOWN, int index = -1) : type_(type), index_(index) {}
  virtual ~MathToken() = default;

  int type() const { return type_; }
  int index() const { return index_; }
  virtual MathTokenClass tokenClass() const { return MathTokenClass::PLAIN; }

  // A new token of the same class with equal fields, the index included.
  virtual std::unique_ptr<MathToken> clone() const;
  // Debug text: "[MathToken type="left-paren" index=3]".
  virtual std::string toString() const;

  // Engine-internal: re-initialise in place.
  MathToken& setMathTokenTo(int type, int index) {
    type_ = type;
    index_ = index;
    return *this;
  }
  MathToken& setIndex(int index) {
    index_ = index;
    return *this;
  }

 protected:
  // Appends "type="…"" after the class name of the debug text.
  void appendTypeText(std::string& out) const;
  // Appends " index=n]".
  void appendIndexText(std::string& out) const;

  int type_;
  int index_;
};

using MathTokenPtr = std::unique_ptr<MathToken>;

}  // namespace abacor
