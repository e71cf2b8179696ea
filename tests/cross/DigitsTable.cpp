// abacor_digits_table: the same formulas evaluated by the whole calculator on any target, one
// line each, so that two builds (native and WebAssembly) can be compared line by line:
//
//   formula TAB display TAB value
//
// display is what the result display shows (the digits, "×10^" and the exponent, or the
// error's name and callout) and must be the same on every target; value is the result's
// full-precision text, where the targets' math libraries may differ in the last bits.
//
//   abacor_digits_table COUNT   COUNT generated formulas after the fixed ones
//
// The formulas come from a fixed 64-bit Mersenne twister read through its raw output only
// (the standard distributions may differ between standard libraries), so every target
// makes the same ones. Each line first selects a display format by its key, in turn.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "calculator/math/FormulaTextError.h"
#include "calculator/session/CalculatorSession.h"
#include "io/MemoryStorageService.h"

namespace {

using namespace abacor;

// Rows of the engine's and the formatter's tables, and texts that once read differently
// across targets.
const std::vector<std::string> FIXED = {
    "2+3*4",
    "sqrt(2)",
    "sin(30)",
    "cos(60)",
    "tan(45)",
    "1/3",
    "2/3",
    "10/7",
    "2^0.5",
    "2^-1074",
    "1e308*10",
    "0.1+0.2",
    "1-0.9",
    "5!",
    "20!",
    "170!",
    "171!",
    "ln(2)",
    "lg(2)",
    "exp(1)",
    "pi",
    "e",
    "sin(3.959e21)",
    "cos(1e22)",
    "9007199254740993",
    "123456789012345678",
    "1.7976931348623157e308",
    "4.9e-324",
    "2.2250738585072014e-308",
    "0.000001234",
    "1234567.891",
    "asin(0.5)",
    "acos(-1)",
    "atan(1e10)",
    "sinh(1)",
    "cosh(2)",
    "tanh(0.5)",
    "mod(17,5)",
    "-7 mod 3",
    "max(3,7)",
    "min(-1,2)",
    "1/0",
    "sqrt(-1)",
    "ln(0)",
    "(1+2",
    "3^3^3",
    "2^62",
    "2^63",
    "2^64",
    "1/9*9",
    "0.1*3",
    "100*(1+0.05)^10",
    "9.81*12.5^2/2",
};

const char* const FORMAT_KEYS[] = {"", "<F6>", "<F7>", "<F8>", "<F5>"};
const char* const FUNCTIONS[] = {"sin",  "cos", "tan", "asin", "acos", "atan",  "sinh", "cosh",
                                 "tanh", "ln",  "lg",  "sqrt", "expE", "exp10", "curt", "abs"};
const char* const OPERATORS[] = {"+", "-", "*", "/", "^"};

class FormulaMaker {
 public:
  explicit FormulaMaker(std::uint64_t seed) : engine_(seed) {}

  std::string formula() { return expression(3); }

 private:
  std::mt19937_64 engine_;

  std::uint64_t below(std::uint64_t n) { return engine_() % n; }

  std::string number() {
    std::string out;
    switch (below(4)) {
      case 0:
        return std::to_string(below(100));
      case 1:
        out = std::to_string(below(1000));
        out += '.';
        out += std::to_string(below(100000));
        return out;
      case 2:
        out = std::to_string(1 + below(9));
        out += '.';
        out += std::to_string(below(1000));
        out += 'e';
        if (below(2) != 0) out += '-';
        out += std::to_string(below(30));
        return out;
      default:
        out = "0.";
        out.append(below(4), '0');
        out += std::to_string(1 + below(99999));
        return out;
    }
  }

  // Each draw is its own statement: the order of the draws must not be left to the compiler.
  std::string expression(int depth) {
    if (depth == 0 || below(3) == 0) return number();
    std::string out;
    switch (below(4)) {
      case 0:
        out = FUNCTIONS[below(std::size(FUNCTIONS))];
        out += '(';
        out += expression(depth - 1);
        out += ')';
        return out;
      case 1:
        out += '(';
        out += expression(depth - 1);
        out += ')';
        return out;
      default: {
        const std::string op = OPERATORS[below(std::size(OPERATORS))];
        out = expression(depth - 1);
        out += op;
        // Powers stay small, so that most results are finite.
        out += op == "^" ? std::to_string(below(7)) : expression(depth - 1);
        return out;
      }
    }
  }
};

void printLine(CalculatorSession& session, const std::string& formula) {
  const DisplaySnapshot s = session.snapshot();
  std::string display;
  if (s.errorMessage) {
    display = s.errorName + ": " + (s.callout ? *s.callout : *s.errorMessage);
  } else {
    display = s.display.digits;
    if (s.display.exponent) display += "\u00D710^" + *s.display.exponent;
  }
  std::cout << formula << '\t' << display << '\t' << s.value.value_or("") << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 0;
  CalculatorSession session(std::make_shared<MemoryStorageService>());
  if (!session.start()) {
    std::cerr << "abacor_digits_table: the calculator did not start\n";
    return 1;
  }
  std::vector<std::string> formulas = FIXED;
  FormulaMaker maker(20260101);
  for (long i = 0; i < count; ++i) formulas.push_back(maker.formula());
  for (std::size_t i = 0; i < formulas.size(); ++i) {
    const std::string line = FORMAT_KEYS[i % std::size(FORMAT_KEYS)] + formulas[i];
    try {
      session.typeText(line);
      printLine(session, line);
    } catch (const FormulaTextError& e) {
      std::cout << line << '\t' << "unreadable: " << e.what() << "\t\n";
    }
  }
  return 0;
}
