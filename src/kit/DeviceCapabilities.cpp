/*
 * Divides a screen's pixel diagonal by its density and compares the inches with the tablet
 * threshold, which is inclusive.
 */
#include "kit/DeviceCapabilities.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace abacor::kit {

double DeviceCapabilities::screenInches(QSizeF px, double dpi) {
  // 600 x 800 px at 125 dpi: 1000 / 125 = 8 in.
  return std::hypot(px.width(), px.height()) / dpi;
}

bool DeviceCapabilities::isTablet(QSizeF px, double dpi) {
  return screenInches(px, dpi) >= TABLET_MINIMUM_INCHES;
}

bool DeviceCapabilities::isTablet() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return true;
  return isTablet(QSizeF(screen->size()), dpi());
}

}  // namespace abacor::kit
