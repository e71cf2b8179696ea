/*
 * Turns a window's logical size into the density, tablet flag and window scale a theme computes
 * its own scale from; the content scale factor and resolution mode keep their defaults.
 */
#include "themes/ScreenInfo.h"

#include <QSizeF>
#include <algorithm>
#include <cmath>

#include "kit/DeviceCapabilities.h"

namespace abacor::themes {

ScreenInfo ScreenInfo::forWindow(int width, int height) {
  ScreenInfo info;
  const double dpi = kit::DeviceCapabilities::dpi();
  info.dpi = static_cast<int>(std::lround(dpi));
  info.tabletSized = kit::DeviceCapabilities::isTablet(QSizeF(width, height), dpi);
  info.windowScale = windowScaleFor(width, height);
  return info;
}

double ScreenInfo::windowScaleFor(int width, int height) {
  const double ratio =
      std::min(static_cast<double>(width) / DESIGN_WIDTH, static_cast<double>(height) / DESIGN_HEIGHT);
  // Zero and negative sizes end here too, so the result is at least 1.
  if (!(ratio > MIN_WINDOW_SCALE)) return MIN_WINDOW_SCALE;
  return std::min(MAX_WINDOW_SCALE, std::floor(ratio / WINDOW_SCALE_STEP) * WINDOW_SCALE_STEP);
}

}  // namespace abacor::themes
