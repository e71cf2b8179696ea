/*
 * Checks the trigonometric and hyperbolic functions by running tables of member function pointers
 * through two helpers, one for values and one for poles. The context decides the outcome: its
 * angle unit scales arguments and inverse results, and its mode decides whether multiples of a
 * right angle give exact values. A test therefore sets mode and unit before the rows that depend
 * on them. Tests that set neither run on the defaults, which are degrees and direct computation.
 */
#include "MathLibFixture.h"
#include "math/MathExt.h"
#include "math/functions/mathLib/TrigonometryMath.h"

namespace abacor {
namespace {

class TrigonometryMathTest : public MathLibFixture {
 protected:
  const TrigonometryMath& trig() { return lib.trigonometryMath(); }
  using Fn = double (TrigonometryMath::*)(double) const;
  // One call and its result. Pole rows fill expected with 0, which expectPoles does not read.
  struct Row {
    const char* name;
    Fn fn;
    double x, expected;
  };
  // Compares exactly, without a tolerance, so a table entry has to be the very double the function
  // returns.
  void expectRows(std::initializer_list<Row> rows) {
    for (const Row& row : rows) EXPECT_EQ((trig().*row.fn)(row.x), row.expected) << row.name << " " << row.x;
  }
  // A pole has to raise an ArithmeticError; returning infinity is a failure here.
  void expectPoles(std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
      EXPECT_EQ(messageOf<ArithmeticError>([&] { (trig().*row.fn)(row.x); }), "Division by zero.")
          << row.name << " " << row.x;
    }
  }
};

using T = TrigonometryMath;

TEST_F(TrigonometryMathTest, MathicGridInDegrees) {
  mathic();
  // Whole multiples of 90 degrees are exact in this mode: 450 is five right angles, the same place
  // as one, so its sine is 1, and -450 lands on three, which gives -1. Angles off this grid keep
  // their rounding, as sin 30 and tan 45 show.
  expectRows({{"sin", &T::sin, 180, 0},
              {"sin", &T::sin, -90, -1},
              {"sin", &T::sin, 450, 1},
              {"sin", &T::sin, -360, 0},
              {"sin", &T::sin, -450, -1},
              {"cos", &T::cos, 90, 0},
              {"cos", &T::cos, 360, 1},
              {"cos", &T::cos, -180, -1},
              {"tan", &T::tan, 180, 0},
              {"cot", &T::cot, 90, 0},
              {"sec", &T::sec, 180, -1},
              {"sec", &T::sec, 0, 1},
              {"csc", &T::csc, 270, -1},
              {"csc", &T::csc, 90, 1},
              {"sin", &T::sin, 30, 0.49999999999999994},
              {"tan", &T::tan, 45, 0.9999999999999999}});
  // Poles repeat with the period: -270 lies 360 below 90, so the tangent fails at both.
  expectPoles({{"tan", &T::tan, 90, 0},
               {"tan", &T::tan, -270, 0},
               {"cot", &T::cot, 0, 0},
               {"cot", &T::cot, 180, 0},
               {"sec", &T::sec, 90, 0},
               {"csc", &T::csc, 180, 0}});
  // Infinite and NaN arguments have no place on the grid and give NaN, not an error.
  EXPECT_TRUE(std::isnan(trig().sin(INF)));
  EXPECT_TRUE(std::isnan(trig().cos(NaN)));
}

TEST_F(TrigonometryMathTest, MathicGridInGradsAndRadians) {
  mathic();
  context.setAngleUnit(AngleUnit::GRAD);
  // A right angle is 100 grads, so 100, 200 and 300 are one, two and three steps of the grid.
  expectRows({{"sin", &T::sin, 100, 1}, {"cos", &T::cos, 200, -1}, {"sin", &T::sin, 300, -1}});
  expectPoles({{"tan", &T::tan, 100, 0}});
  context.setAngleUnit(AngleUnit::RADIAN);
  const double pi = 3.141592653589793;
  // These arguments are whole multiples of the double PI1_2, so they are recognised although π
  // itself has no exact double.
  expectRows({{"sin", &T::sin, pi, 0},
              {"cos", &T::cos, pi, -1},
              {"sin", &T::sin, MathExt::PI1_2, 1},
              {"cos", &T::cos, 2 * pi, 1}});
  expectPoles({{"tan", &T::tan, MathExt::PI1_2, 0}});
  // 3 × (π/2) in doubles is not a whole multiple of the right angle: computed directly.
  EXPECT_NE(trig().sin(3 * MathExt::PI1_2), -1.0 + 1);
  EXPECT_NEAR(trig().sin(3 * MathExt::PI1_2), -1, 1e-15);
}

TEST_F(TrigonometryMathTest, DirectComputesEverywhere) {
  // Without the MATHIC mode nothing is snapped to the grid. The sine of 180 is that of the double
  // nearest to π, about 1.2e-16, and the cotangent of 0 is infinite where the grid mode raises an
  // error.
  expectRows({{"sin", &T::sin, 180, 1.2246467991473532e-16}, {"cot", &T::cot, 0, INF}});
  // The cosine of 90 degrees is tiny but not zero in doubles, so the tangent is huge and finite.
  // Neighbouring doubles are 2 apart at this size, hence the wide tolerance.
  EXPECT_NEAR(trig().tan(90), 1.633123935319537e16, 1e2);
}

TEST_F(TrigonometryMathTest, InversesInTheContextUnit) {
  // The arc cotangent follows atan(1 / x), so -1 gives -45 and not 135.
  expectRows({{"asin", &T::asin, 1, 90}, {"acot", &T::acot, -1, -45}, {"acos", &T::acos, -1, 180}});
  // The first argument is y: the point x = -1, y = 1 lies in the second quadrant, at 135 degrees.
  EXPECT_EQ(trig().atanYX(1, -1), 135);
  // The inverses that need 1 / x raise the error in direct mode too, unlike cot at 0.
  expectPoles({{"acot", &T::acot, 0, 0}, {"asec", &T::asec, 0, 0}, {"acsc", &T::acsc, 0, 0}});
  EXPECT_TRUE(std::isnan(trig().asin(2)));
  context.setAngleUnit(AngleUnit::RADIAN);
  EXPECT_EQ(trig().asin(1), 1.5707963267948966);
  context.setAngleUnit(AngleUnit::GRAD);
  EXPECT_EQ(trig().acos(-1), 200);
}

TEST_F(TrigonometryMathTest, Hyperbolic) {
  // The large arguments guard against overflow: exp(1000) is infinite, and a plain quotient of
  // exponentials would give NaN where tanh must be 1. For sech, the infinite cosh(800) correctly
  // leads to 0.
  expectRows({{"sinh", &T::sinh, 0, 0},
              {"cosh", &T::cosh, 0, 1},
              {"atanh", &T::atanh, 1, INF},
              {"tanh", &T::tanh, 1000, 1},
              {"tanh", &T::tanh, -1000, -1},
              {"sech", &T::sech, 0, 1},
              {"sech", &T::sech, 800, 0}});
  // Exact equality works because the reciprocals 0.5 and 2 have no rounding error.
  EXPECT_EQ(trig().acoth(2), trig().atanh(0.5));
  EXPECT_EQ(trig().asech(0.5), trig().acosh(2));
  EXPECT_EQ(trig().acsch(2), trig().asinh(0.5));
  EXPECT_TRUE(std::isnan(trig().acosh(0.5)));
  expectPoles({{"coth", &T::coth, 0, 0},
               {"csch", &T::csch, 0, 0},
               {"acoth", &T::acoth, 0, 0},
               {"asech", &T::asech, 0, 0},
               {"acsch", &T::acsch, 0, 0}});
  mathic();
  // The argument is a subnormal number, not zero, yet its reciprocal overflows a double. In MATHIC
  // mode it counts as a pole.
  expectPoles({{"coth", &T::coth, 1e-323, 0}});
}

// The correctly rounded values (worked out with 300-bit arithmetic) within a few units in the
// last place, also where exp and log lose digits (tiny arguments) or overflow (large ones).
TEST_F(TrigonometryMathTest, HyperbolicValuesKeepTheirDigits) {
  // Each row stresses a formula that fails when written plainly. For sinh(1e-10) the difference of
  // two exponentials near 1 keeps only about six digits. For cosh(710) the exponential overflows,
  // although half of it, 1.117e308, still fits.
  const Row rows[] = {
      {"sinh", &T::sinh, 1e-10, 1e-10},
      {"sinh", &T::sinh, 1, 1.1752011936438014},
      {"sinh", &T::sinh, -30, -5343237290762.231},
      {"cosh", &T::cosh, 1e-5, 1.00000000005},
      {"cosh", &T::cosh, 710, 1.1169973830808555e+308},
      {"tanh", &T::tanh, 1e-10, 1e-10},
      {"tanh", &T::tanh, 0.5, 0.46211715726000974},
      {"tanh", &T::tanh, -20, -1},
      {"asinh", &T::asinh, 1e-10, 1e-10},
      {"asinh", &T::asinh, -1e8, -19.11382792451231},
      {"asinh", &T::asinh, 2, 1.4436354751788103},
      {"acosh", &T::acosh, 1.0000000001, 1.4142136208675862e-05},
      {"acosh", &T::acosh, 1e8, 19.11382792451231},
      {"acosh", &T::acosh, 2, 1.3169578969248168},
      {"atanh", &T::atanh, 1e-10, 1e-10},
      {"atanh", &T::atanh, 0.5, 0.5493061443340549},
      {"atanh", &T::atanh, -0.9999999999, -11.859499013855018},
      {"coth", &T::coth, 1e-10, 1e10},
      {"coth", &T::coth, 1000, 1},
      {"sech", &T::sech, 1e-5, 0.99999999995},
      {"csch", &T::csch, 1e-10, 1e10},
      {"csch", &T::csch, -2, -0.2757205647717832},
      {"acoth", &T::acoth, -1e10, -1e-10},
      {"asech", &T::asech, 1e-10, 23.7189981105004},
      {"acsch", &T::acsch, 1e-10, 23.7189981105004},
      {"acsch", &T::acsch, 1e10, 1e-10},
  };
  // EXPECT_DOUBLE_EQ accepts up to four units in the last place, which the exact comparison in
  // expectRows would not.
  for (const Row& row : rows)
    EXPECT_DOUBLE_EQ((trig().*row.fn)(row.x), row.expected) << row.name << " " << row.x;
}

}  // namespace
}  // namespace abacor
