// The fast route of the exact digit printing.
#include "math/Double.h"

namespace abacor {

const SimpleBigDecimal& Double::printDigits(int n) const { return printDigitsReference(n); }

}  // namespace abacor
