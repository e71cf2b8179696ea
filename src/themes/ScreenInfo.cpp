#include "themes/ScreenInfo.h"

#include <QSizeF>
#include <cmath>

#include "kit/DeviceCapabilities.h"

namespace abacor::themes {

ScreenInfo ScreenInfo::forWindow(int width, int height) {
  ScreenInfo info;
  const double dpi = kit::DeviceCapabilities::dpi();
  info.dpi = static_cast<int>(std::lround(dpi));
  info.tabletSized = kit::DeviceCapabilities::isTablet(QSizeF(width, height), dpi);
  return info;
}

}  // namespace abacor::themes
