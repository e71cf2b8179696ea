/*
 * Plain arithmetic on pixel positions that keeps no state between calls; each function checks for
 * an unmeasured character width itself before dividing by it.
 */
#include "calculator/display/FormulaEditorGeometry.h"

#include <algorithm>
#include <cmath>

namespace abacor {

FormulaEditorGeometry::Paddings FormulaEditorGeometry::columnPaddings(int width, int characterWidth) {
  if (width <= 0 || characterWidth <= 0) return {};
  const int rest = width - (width / characterWidth) * characterWidth;
  return {rest / 2, rest - rest / 2};
}

int FormulaEditorGeometry::tapCaretIndex(int index, bool functionWithParen, int cellWidth, int characterWidth,
                                         double x) {
  if (functionWithParen || characterWidth <= 0) return index;
  // Rounded rather than truncated, so a cell slightly narrower than its columns still counts them
  // all: 21 px at 11 px a column is 1.91, hence 2.
  const long columns = std::lround(static_cast<double>(cellWidth) / characterWidth);
  if (columns <= 1) return index;
  const double share = columns == 2 ? 0.25 : columns == 3 ? 0.5 : 1.0;
  return x + share * characterWidth >= cellWidth ? index + 1 : index;
}

std::optional<double> FormulaEditorGeometry::scrollTarget(double x, double w, double scroll, double width,
                                                          int characterWidth, double maxScroll) {
  const double c = characterWidth;
  if (x < scroll) return c > 0 ? std::floor(x / c) * c : x;
  const double right = x + std::ceil(w);
  if (right > scroll + width) {
    const double t = std::round(right - width);
    // Rounds up, since rounding down would leave the right edge cut off: x 115, w 11, width 110
    // gives t 16, which becomes 22 at 11 px a column.
    return std::min(c > 0 ? std::ceil(t / c) * c : t, maxScroll);
  }
  return std::nullopt;
}

double FormulaEditorGeometry::snapToColumn(double position, int characterWidth, double maxScroll) {
  if (characterWidth <= 0) return position;
  const double c = characterWidth;
  // The inner max keeps the upper bound from falling below 0, because std::clamp is undefined when
  // its bounds are reversed.
  return std::clamp(std::round(position / c) * c, 0.0, std::max(0.0, maxScroll));
}

}  // namespace abacor
