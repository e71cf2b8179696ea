/*
 * Keeps the variables, constants and numeric settings that an evaluation works with. Values live
 * in two ordered maps, while protection is a separate list of names, so a name can be protected
 * before its variable exists and stays protected after the variable is removed. The bulk
 * operations consult that list; setting or unsetting a single variable does not.
 */
#include "math/MathContext.h"

#include <algorithm>

#include "utils/NumText.h"

namespace abacor {

namespace {

// The names come out in the map's sorted order, not in the order of insertion, and are copies that
// later changes to the map do not touch.
std::vector<std::string> keysOf(const MathContext::ValueMap& map) {
  std::vector<std::string> names;
  names.reserve(map.size());
  for (const auto& [name, value] : map) names.push_back(name);
  return names;
}

// The separator goes before each entry but the first, so an empty map gives {} and two entries
// give {"a": 1, "b": 2}.
void appendMap(std::string& out, const MathContext::ValueMap& map) {
  out += '{';
  bool first = true;
  for (const auto& [name, value] : map) {
    if (!first) out += ", ";
    first = false;
    out += '"';
    out += name;
    out += "\": ";
    appendMathValue(out, value);
  }
  out += '}';
}

}  // namespace

// Class defaults are read once, here, so changing them later does not affect an existing context.
// A tolerance of 0 is kept, since only negative values select the default. Options 3 sets both
// flags. Modes and units are held by address and must outlive the context.
MathContext::MathContext(const RoundingMode* roundingMode, const AngleUnit* angleUnit, double absoluteError,
                         double relativeError, const FPMode* fpMode, int options, ValueMap variables,
                         ValueMap constants)
    : roundingMode_(roundingMode != nullptr ? roundingMode : &RoundingMode::defaultValue()),
      angleUnit_(angleUnit != nullptr ? angleUnit : &AngleUnit::defaultValue()),
      absoluteError_(absoluteError < 0 ? defaultAbsoluteError_ : absoluteError),
      relativeError_(relativeError < 0 ? defaultRelativeError_ : relativeError),
      fpMode_(fpMode != nullptr ? fpMode : &FPMode::defaultValue()),
      useIntegerFractions_((options & USE_INTEGER_FRACTIONS) != 0),
      allowComplexResults_((options & ALLOW_COMPLEX_RESULTS) != 0),
      variables_(std::move(variables)),
      constants_(std::move(constants)) {}

std::vector<std::string> MathContext::varNames() const {
  return keysOf(variables_);
}

std::vector<std::string> MathContext::constNames() const {
  return keysOf(constants_);
}

std::optional<MathValue> MathContext::getVariable(std::string_view name) const {
  auto it = variables_.find(name);
  if (it == variables_.end()) return std::nullopt;
  return it->second;
}

void MathContext::setVariable(std::string_view name, const MathValue& value) {
  auto it = variables_.find(name);
  // A std::string key is built only for a new name; the map's transparent comparator lets the
  // search use the view itself.
  if (it != variables_.end()) {
    it->second = value;
  } else {
    variables_.emplace(std::string(name), value);
  }
}

void MathContext::unsetVariable(std::string_view name) {
  auto it = variables_.find(name);
  if (it != variables_.end()) variables_.erase(it);
}

void MathContext::unsetAllVariables() {
  std::erase_if(variables_, [this](const auto& entry) { return !isProtectedVariable(entry.first); });
}

void MathContext::clearAllVariables() {
  // The entries stay in the map, so hasVariable still finds them afterwards; a value of another
  // type is replaced by the real 0.
  for (auto& [name, value] : variables_) {
    if (!isProtectedVariable(name)) value = 0.0;
  }
}

void MathContext::protectVariables(std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    // Testing before each append also catches repeats within the call: {"M", "M"} adds one entry.
    if (!isProtectedVariable(name)) protectedVariables_.emplace_back(name);
  }
}

void MathContext::unprotectVariables(std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    // A name that is not listed is ignored, and the variable itself is left alone.
    std::erase_if(protectedVariables_, [name](const std::string& listed) { return listed == name; });
  }
}

void MathContext::protectVariables(std::span<const std::string> names) {
  for (const std::string& name : names) {
    if (!isProtectedVariable(name)) protectedVariables_.push_back(name);
  }
}

void MathContext::unprotectVariables(std::span<const std::string> names) {
  for (const std::string& name : names) {
    std::erase_if(protectedVariables_, [&name](const std::string& listed) { return listed == name; });
  }
}

bool MathContext::isProtectedVariable(std::string_view name) const {
  return std::find(protectedVariables_.begin(), protectedVariables_.end(), name) != protectedVariables_.end();
}

std::optional<MathValue> MathContext::getConstant(std::string_view name) const {
  auto it = constants_.find(name);
  if (it == constants_.end()) return std::nullopt;
  return it->second;
}

void MathContext::setConstant(std::string_view name, const MathValue& value) {
  // The test must come first, because emplace on an existing key would keep the old value without
  // reporting anything.
  if (hasConstant(name)) throw Error("Constant \"" + std::string(name) + "\" already exists.");
  constants_.emplace(std::string(name), value);
}

std::string MathContext::toString() const {
  std::string out = "[MathContext roundingMode=";
  out += roundingMode_->name();
  out += " angleUnit=";
  out += angleUnit_->name();
  out += " relativeError=";
  appendNumber(out, relativeError_);
  out += " absoluteError=";
  appendNumber(out, absoluteError_);
  out += " variables=";
  appendMap(out, variables_);
  out += " constants=";
  appendMap(out, constants_);
  out += ']';
  return out;
}

}  // namespace abacor
