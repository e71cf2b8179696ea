/*
 * Builds five number formatters once and hands each out by reference after bringing its settings
 * up to date. An accessor changes the stored formatter itself, so a reference kept from an earlier
 * call sees the new digits as well. The exponent width is written on each call, which undoes a
 * width set through such a reference.
 */
#include "math/supportClasses/ResultFormatters.h"

#include <cstdio>
#include <cstdlib>

namespace abacor {

namespace {

// 10^-digits read from its decimal text, so that the bound is the very double 0.001 for 3.
double negativePowerOfTen(int digits) {
  char text[16];
  // For 3 the text is "1e-3"; having no decimal point, it reads the same under any locale's point
  // character.
  std::snprintf(text, sizeof text, "1e%d", -digits);
  return std::strtod(text, nullptr);
}

}  // namespace

ResultFormatters::ResultFormatters(int normal1Digits, int fixedDigits, int scientificDigits,
                                   int engineeringDigits)
    : normal1_(NumberFormatter::createNormalNumberFormatter(MAX_DIGITS, negativePowerOfTen(normal1Digits))),
      normal2_(NumberFormatter::createNormalNumberFormatter(MAX_DIGITS)),
      fixed_(NumberFormatter::createFixedNumberFormatter(MAX_DIGITS, fixedDigits)),
      scientific_(NumberFormatter::createScientificNumberFormatter(scientificDigits)),
      engineering_(NumberFormatter::createEngineeringNumberFormatter(engineeringDigits)) {
  for (NumberFormatter* formatter : {&normal1_, &normal2_, &fixed_, &scientific_, &engineering_}) {
    formatter->setExponentWidth(EXPONENT_WIDTH);
  }
}

NumberFormatter& ResultFormatters::normal1(int digits) {
  normal1_.setNormalLower(negativePowerOfTen(digits));
  normal1_.setExponentWidth(EXPONENT_WIDTH);
  return normal1_;
}

NumberFormatter& ResultFormatters::normal2() {
  normal2_.setExponentWidth(EXPONENT_WIDTH);
  return normal2_;
}

NumberFormatter& ResultFormatters::fixed(int digits) {
  // Only the digits after the point vary here; the total stays at the MAX_DIGITS given in the
  // constructor.
  fixed_.setFractionDigits(digits);
  fixed_.setExponentWidth(EXPONENT_WIDTH);
  return fixed_;
}

NumberFormatter& ResultFormatters::scientific(int digits) {
  scientific_.setMaxDigits(digits);
  scientific_.setExponentWidth(EXPONENT_WIDTH);
  return scientific_;
}

NumberFormatter& ResultFormatters::engineering(int digits) {
  engineering_.setMaxDigits(digits);
  engineering_.setExponentWidth(EXPONENT_WIDTH);
  return engineering_;
}

}  // namespace abacor
