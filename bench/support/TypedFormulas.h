#pragma once

namespace abacor::bench {

// The formulas of bench_eval's FORMULAS typed on the keyboard as the command line types them: "s" is sin, "c"
// cos, "t" tan, "l" ln, "g" log10, Alt+Q the square root, Ctrl+L expE, "i" then "t" arctan, "x" and "z" max
// and min (which bring their own "("). There is no key for abs, so max(−7,−8) of the same shape stands in for
// abs(−7).
inline constexpr const char* TYPED_FORMULAS[] = {
    "2+3*4",
    "(1+2)*(3+4)",
    "s30",
    "c(60)+s(30)",
    "1/2+1/3+1/4",
    "3.14159*2.5^2",
    "l(10)*g(1000)",
    "<Alt+Q>(2)*<Alt+Q>(8)",
    "x1,5,3)+z4,2)",
    "2^10-1000",
    "t(45)*c(0)",
    "(2+3)*(4-1)/5",
    "1.5e3+2.5e-2",
    "x-7,-8)+0.5",
    "<Ctrl+L>(1)^2",
    "it(1)*4",
    "100*(1+0.05)^10",
    "9.81*12.5^2/2",
    "<Alt+Q>(3^2+4^2)",
    "((1.25+2.75)*3-4/2)^2+s(30)*c(60)-<Alt+Q>(144)+17",
};

}  // namespace abacor::bench
