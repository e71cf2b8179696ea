/*
 * Gives each math library test a new engine and short names for its parts, so a mode or angle unit
 * set on the context holds for later calls through lib in that test alone.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "math/expression/MathEngine.h"
#include "utils/Errors.h"

namespace abacor {

// A library on the default conversions with its own context (the application's tolerances).
class MathLibFixture : public ::testing::Test {
 protected:
  void mathic() { context.setFpMode(FPMode::MATHIC); }

  // Only an exception of type E is turned into its text. Another type escapes and fails the test.
  template <class E = Error, class Fn>
  static std::string messageOf(Fn&& fn) {
    try {
      fn();
    } catch (const E& e) {
      return e.what();
    }
    return "(no error)";
  }

  static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  static constexpr double INF = std::numeric_limits<double>::infinity();

  MathEngine engine;
  // This reference and the two after it point into engine, so engine must stay declared before
  // them.
  TypeConverter& converter = engine.converter();
  MathContext& context = engine.context();
  MathLib& lib = engine.mathLib();
};

}  // namespace abacor
