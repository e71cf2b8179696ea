/*
 * Pads decimal text on the left with zeros up to a minimum width.
 */
#include "utils/IntUtil.h"

namespace abacor {

std::string IntUtil::lpad(std::uint32_t value, std::size_t width) {
  std::string text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

}  // namespace abacor
