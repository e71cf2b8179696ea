#pragma once

#include <stdexcept>
#include <string>

namespace abacor {

// The root of every error the system raises. Each carries the system's exact message;
// `what()` gives it. The expression engine catches these at its boundary and turns them
// into error records; storage and parsing turn them into notifications.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
  const char* message() const noexcept { return what(); }
};

// An argument of the wrong kind ("The delay argument (-1) must be a non-negative number").
class ArgumentError : public Error {
 public:
  using Error::Error;
};

// An argument outside its allowed range or set ("Expected a non-empty pad.").
class RangeError : public Error {
 public:
  using Error::Error;
};

// A mathematical failure of the numeric library or of the application's value filter
// ("Division by zero."); the evaluator reports it as a math error.
class ArithmeticError : public Error {
 public:
  using Error::Error;
};

// A failed or missing conversion between number kinds; reported as a math error.
class TypeConversionError : public Error {
 public:
  using Error::Error;
};

// No implementation of a dispatched operation fits the argument kinds; the message names
// the function object that failed. Reported as a math error.
class PolyFunBase;
class DispatchError : public Error {
 public:
  using Error::Error;
  DispatchError(const std::string& message, const PolyFunBase* polyFun) : Error(message), polyFun_(polyFun) {}
  // The dispatched function object that found no fitting implementation (null when not given).
  const PolyFunBase* polyFun() const noexcept { return polyFun_; }

 private:
  const PolyFunBase* polyFun_ = nullptr;
};

// A failed enumeration registration or lookup ("The class (X) is not a registered enum class.").
class EnumError : public Error {
 public:
  using Error::Error;
};

// An abstract operation called on its base class.
class AbstractMethodError : public Error {
 public:
  AbstractMethodError() : Error("Illegal abstract method call.") {}
};

}  // namespace abacor
