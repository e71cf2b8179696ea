/*
 * Forwards number printing, reading and stepping to Double objects, so that callers can work with
 * plain reals. A real is first loaded into a static pool of two entries, and the work is then done
 * on that entry; a Double passed for printing is used directly. The reading functions parse into
 * the current pool entry and turn any exception into NaN. Because the pool is shared by these
 * calls, two threads must not use them at the same time.
 */
#include "utils/NumUtil.h"

#include <cmath>

namespace abacor {

int NumUtil::poolIndex_ = 0;

// The pool is a function-local static, so it is built on first use and is ready even when called
// during another file's static initialization. The index must be 0 or 1.
Double& NumUtil::entry(int index) {
  static Double pool[2];
  return pool[index];
}

// The returned reference points into the pool: the next load into the same entry overwrites it, so
// callers take their result before loading again.
Double& NumUtil::load(double x, int index) {
  poolIndex_ = 0;
  Double& d = entry(index);
  d.setNumber(x);
  return d;
}

Double& NumUtil::current() { return entry(poolIndex_); }

double NumUtil::distance(double x, double y) {
  Double& dx = load(x, 0);
  // y goes into entry 1 because entry 0 still holds x; loading both into one entry would compare y
  // with itself.
  return dx.distance(load(y, 1));
}
double NumUtil::distance(const Double& x, const Double& y) {
  poolIndex_ = 0;
  return x.distance(y);
}
double NumUtil::distance(double x, const Double& y) { return load(x, 0).distance(y); }
double NumUtil::distance(const Double& x, double y) { return x.distance(load(y, 1)); }

double NumUtil::next(double x) { return load(x).next().number(); }
double NumUtil::next(const Double& x) { return advance(x, 1); }
double NumUtil::prior(double x) { return load(x).prior().number(); }
double NumUtil::prior(const Double& x) { return advance(x, -1); }
double NumUtil::advance(double x, double steps) { return load(x).advance(steps).number(); }
double NumUtil::advance(const Double& x, double steps) {
  poolIndex_ = 0;
  Double& d = entry(0);
  // x is const, so the steps are taken on a copy in entry 0 and the caller's object keeps its
  // value.
  d.copyFrom(x);
  return d.advance(steps).number();
}

std::string NumUtil::toExponential(double x, int fractionDigits, bool trailingZeros) {
  return load(x).toExponential(fractionDigits, trailingZeros);
}
std::string NumUtil::toExponential(const Double& x, int fractionDigits, bool trailingZeros) {
  poolIndex_ = 0;
  return x.toExponential(fractionDigits, trailingZeros);
}
std::string NumUtil::toFixed(double x, int fractionDigits, bool trailingZeros) {
  return load(x).toFixed(fractionDigits, trailingZeros);
}
std::string NumUtil::toFixed(const Double& x, int fractionDigits, bool trailingZeros) {
  poolIndex_ = 0;
  return x.toFixed(fractionDigits, trailingZeros);
}
std::string NumUtil::toGeneral(double x, int precision, bool trailingZeros, int fixedMinExponent) {
  return load(x).toGeneral(precision, trailingZeros, fixedMinExponent);
}
std::string NumUtil::toGeneral(const Double& x, int precision, bool trailingZeros, int fixedMinExponent) {
  poolIndex_ = 0;
  return x.toGeneral(precision, trailingZeros, fixedMinExponent);
}
SimpleBigDecimal NumUtil::toBigDecimal(double x, int precision, bool round) {
  return load(x).toBigDecimal(precision, round);
}
SimpleBigDecimal NumUtil::toBigDecimal(const Double& x, int precision, bool round) {
  poolIndex_ = 0;
  return x.toBigDecimal(precision, round);
}
std::string NumUtil::toBitString(double x) { return load(x).bitString(); }
std::string NumUtil::toBitString(const Double& x) {
  poolIndex_ = 0;
  return x.bitString();
}
std::string NumUtil::toHexString(double x) { return load(x).hexString(); }
std::string NumUtil::toHexString(const Double& x) {
  poolIndex_ = 0;
  return x.hexString();
}
std::string NumUtil::toHexFloat(double x, bool trailingZeros) { return load(x).toHexFloat(trailingZeros); }
std::string NumUtil::toHexFloat(const Double& x, bool trailingZeros) {
  poolIndex_ = 0;
  return x.toHexFloat(trailingZeros);
}

void NumUtil::appendExponential(std::string& out, double x, int fractionDigits, bool trailingZeros) {
  load(x).appendExponential(out, fractionDigits, trailingZeros);
}
void NumUtil::appendFixed(std::string& out, double x, int fractionDigits, bool trailingZeros) {
  load(x).appendFixed(out, fractionDigits, trailingZeros);
}
void NumUtil::appendGeneral(std::string& out, double x, int precision, bool trailingZeros, int fixedMinExponent) {
  load(x).appendGeneral(out, precision, trailingZeros, fixedMinExponent);
}
void NumUtil::appendHexFloat(std::string& out, double x, bool trailingZeros) {
  load(x).appendHexFloat(out, trailingZeros);
}

// Parsing overwrites the current pool entry, and the number is copied out before returning. The
// catch covers every exception type, so a caller has to test for NaN to notice bad text.
double NumUtil::parseNumber(std::string_view text) {
  try {
    return current().parseDouble(text).number();
  } catch (...) {
    return std::nan("");
  }
}

double NumUtil::parseBitString(std::string_view text) {
  try {
    Double& d = current();
    d.setBitString(text);
    return d.number();
  } catch (...) {
    return std::nan("");
  }
}

double NumUtil::parseHexString(std::string_view text) {
  try {
    Double& d = current();
    d.setHexString(text);
    return d.number();
  } catch (...) {
    return std::nan("");
  }
}

double NumUtil::parseHexFloat(std::string_view text) {
  try {
    Double& d = current();
    d.setHexFloat(text);
    return d.number();
  } catch (...) {
    return std::nan("");
  }
}

// One digit stands before the point, so precision - 1 fraction digits make precision significant
// ones: 1234.5 with precision 2 gives "1.2e+3" and then 1200. The text is a separate string, so
// parsing may reuse the pool entry that printed it. Printing happens outside the try block of
// parseNumber, which is why a bad precision raises an error instead of giving NaN.
double NumUtil::roundToPrecision(double x, int precision) {
  const std::string text = toExponential(x, precision - 1);
  return parseNumber(text);
}

}  // namespace abacor
