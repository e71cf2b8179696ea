#pragma once

#include <string>
#include <string_view>

#include "math/Double.h"
#include "math/supportClasses/SimpleBigDecimal.h"

namespace abacor {

// Exact printing and reading of plain reals, through a pool of two reusable Double objects.
// Every value argument may be a real or a Double; a Double is used directly for printing,
// a real is stored into pool entry 0 (for the second argument of distance, entry 1).
//
//   toExponential(1234.5, 2) → "1.23e+3"   toFixed(1e21, 2) → "1000000000000000000000.00"
//   toGeneral(100, 2) → "1e+2"   toHexFloat(3) → "1.8p+1"   parseNumber("- 2.5e-3") → -0.0025
//   roundToPrecision(2.675, 3) → 2.67 (the double 2.675 lies just below the half)
//
// The append forms write the text into out and allocate nothing once out has room; the
// reading functions never raise (any error gives NaN). Not reentrant.
class NumUtil {
 public:
  static double distance(double x, double y);
  static double distance(const Double& x, const Double& y);
  static double distance(double x, const Double& y);
  static double distance(const Double& x, double y);
  static double next(double x);
  static double next(const Double& x);
  static double prior(double x);
  static double prior(const Double& x);
  static double advance(double x, double steps);
  static double advance(const Double& x, double steps);

  static std::string toExponential(double x, int fractionDigits = 6, bool trailingZeros = true);
  static std::string toExponential(const Double& x, int fractionDigits = 6, bool trailingZeros = true);
  static std::string toFixed(double x, int fractionDigits = 6, bool trailingZeros = true);
  static std::string toFixed(const Double& x, int fractionDigits = 6, bool trailingZeros = true);
  static std::string toGeneral(double x, int precision = 6, bool trailingZeros = false, int fixedMinExponent = -4);
  static std::string toGeneral(const Double& x, int precision = 6, bool trailingZeros = false,
                               int fixedMinExponent = -4);
  static SimpleBigDecimal toBigDecimal(double x, int precision = 17, bool round = true);
  static SimpleBigDecimal toBigDecimal(const Double& x, int precision = 17, bool round = true);
  static std::string toBitString(double x);
  static std::string toBitString(const Double& x);
  static std::string toHexString(double x);
  static std::string toHexString(const Double& x);
  static std::string toHexFloat(double x, bool trailingZeros = false);
  static std::string toHexFloat(const Double& x, bool trailingZeros = false);

  static void appendExponential(std::string& out, double x, int fractionDigits = 6, bool trailingZeros = true);
  static void appendFixed(std::string& out, double x, int fractionDigits = 6, bool trailingZeros = true);
  static void appendGeneral(std::string& out, double x, int precision = 6, bool trailingZeros = false,
                            int fixedMinExponent = -4);
  static void appendHexFloat(std::string& out, double x, bool trailingZeros = false);

  // The real read by parseDouble; NaN when reading fails.
  static double parseNumber(std::string_view text);
  static double parseBitString(std::string_view text);
  static double parseHexString(std::string_view text);
  static double parseHexFloat(std::string_view text);

  // x rounded to precision significant digits, ties away from zero: the reading of
  // toExponential(x, precision - 1). A precision below 1 raises its RangeError.
  static double roundToPrecision(double x, int precision);

 private:
  static Double& entry(int index);
  static Double& load(double x, int index = 0);
  static Double& current();
  static int poolIndex_;
};

}  // namespace abacor
