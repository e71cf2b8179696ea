#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "math/AngleUnit.h"
#include "math/FPMode.h"
#include "math/RoundingMode.h"
#include "math/objects/MathValue.h"

namespace abacor {

// The evaluation environment: variables, write-once constants, the names of the variables
// that survive a clear, and the numeric settings the math library reads at every call
// (rounding mode, angle unit, tolerances, floating-point mode, option flags).
//
//   MathContext ctx;                  // HALF_AWAY_FROM_ZERO, DEGREE, 2.2e-322, 1e-14, DIRECT
//   ctx.setVariable("x", 2.0);        // create or replace
//   ctx.protectVariables({"M"});      // M survives unsetAllVariables / clearAllVariables
//   ctx.setConstant("pi", 3.14…);     // a second setConstant("pi", …) fails
//
// Lookups take a string_view and allocate nothing; replacing an existing variable allocates
// nothing either.
class MathContext {
 public:
  static constexpr int USE_INTEGER_FRACTIONS = 1;
  static constexpr int ALLOW_COMPLEX_RESULTS = 2;
  using ValueMap = std::map<std::string, MathValue, std::less<>>;

  // Class-wide defaults taken by a context built with a negative tolerance.
  static double defaultAbsoluteError() { return defaultAbsoluteError_; }
  static void setDefaultAbsoluteError(double value) { defaultAbsoluteError_ = value; }
  static double defaultRelativeError() { return defaultRelativeError_; }
  static void setDefaultRelativeError(double value) { defaultRelativeError_ = value; }

  // A missing (null) mode or unit takes its enumeration's default value; a negative tolerance
  // takes the class default; the two flags come from the option bits.
  explicit MathContext(const RoundingMode* roundingMode = nullptr, const AngleUnit* angleUnit = nullptr,
                       double absoluteError = -1, double relativeError = -1, const FPMode* fpMode = nullptr,
                       int options = 0, ValueMap variables = {}, ValueMap constants = {});

  const RoundingMode& roundingMode() const { return *roundingMode_; }
  void setRoundingMode(const RoundingMode& mode) { roundingMode_ = &mode; }
  const AngleUnit& angleUnit() const { return *angleUnit_; }
  void setAngleUnit(const AngleUnit& unit) { angleUnit_ = &unit; }
  double absoluteError() const { return absoluteError_; }
  void setAbsoluteError(double value) { absoluteError_ = value; }
  double relativeError() const { return relativeError_; }
  void setRelativeError(double value) { relativeError_ = value; }
  const FPMode& fpMode() const { return *fpMode_; }
  void setFpMode(const FPMode& mode) { fpMode_ = &mode; }
  bool useIntegerFractions() const { return useIntegerFractions_; }
  void setUseIntegerFractions(bool value) { useIntegerFractions_ = value; }
  bool allowComplexResults() const { return allowComplexResults_; }
  void setAllowComplexResults(bool value) { allowComplexResults_ = value; }

  const ValueMap& variables() const { return variables_; }
  const ValueMap& constants() const { return constants_; }
  const std::vector<std::string>& protectedVariables() const { return protectedVariables_; }

  std::vector<std::string> varNames() const;
  std::vector<std::string> constNames() const;

  bool hasVariable(std::string_view name) const { return variables_.find(name) != variables_.end(); }
  // The value, or nothing when absent.
  std::optional<MathValue> getVariable(std::string_view name) const;
  // Creates or replaces; protection does not prevent replacing.
  void setVariable(std::string_view name, const MathValue& value);
  // Removes the variable, protected or not.
  void unsetVariable(std::string_view name);
  // Removes every variable that is not protected.
  void unsetAllVariables();
  // Sets every variable that is not protected to 0.
  void clearAllVariables();
  // Appends each name not yet listed, in order.
  void protectVariables(std::initializer_list<std::string_view> names);
  void protectVariables(std::span<const std::string> names);
  void unprotectVariables(std::initializer_list<std::string_view> names);
  void unprotectVariables(std::span<const std::string> names);
  bool isProtectedVariable(std::string_view name) const;

  bool hasConstant(std::string_view name) const { return constants_.find(name) != constants_.end(); }
  std::optional<MathValue> getConstant(std::string_view name) const;
  // Stores a new constant; an existing name fails with `Constant "pi" already exists.` and
  // keeps its old value.
  void setConstant(std::string_view name, const MathValue& value);

  // Debug text: "[MathContext roundingMode=… angleUnit=… relativeError=… absoluteError=…
  // variables={"x": 2} constants={}]".
  std::string toString() const;

 private:
  static inline double defaultAbsoluteError_ = 2.2e-322;
  static inline double defaultRelativeError_ = 1e-14;

  const RoundingMode* roundingMode_;
  const AngleUnit* angleUnit_;
  double absoluteError_;
  double relativeError_;
  const FPMode* fpMode_;
  bool useIntegerFractions_;
  bool allowComplexResults_;
  ValueMap variables_;
  std::vector<std::string> protectedVariables_;
  ValueMap constants_;
};

}  // namespace abacor
