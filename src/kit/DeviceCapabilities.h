#pragma once

#include <QSizeF>

namespace abacor::kit {

// Screen density and the phone/tablet rule the themes scale by.
//
// The app fixes the density at DESKTOP_DPI (125) on the desktop. A screen counts as
// tablet-sized when its diagonal, at that density, is at least TABLET_MINIMUM_INCHES (5): any
// desktop monitor is (1280 x 1024 px at 125 dpi: 13.1 in); a screen with a diagonal below
// 625 px at 125 dpi (480 x 420 px: 5.1 in, tablet; 480 x 360 px: 4.8 in, phone) is phone-sized. Themes design
// for 264 dpi on tablets and 326 dpi on phones, so the scale is 125/264 or 125/326.
class DeviceCapabilities {
 public:
  static constexpr double DESKTOP_DPI = 125;
  static constexpr double TABLET_MINIMUM_INCHES = 5;

  // The density the kit uses: a constant, so that no window's density can change another's.
  static constexpr double dpi() { return DESKTOP_DPI; }

  // Whether a screen of this size in pixels is tablet-sized at the density.
  static bool isTablet(QSizeF screenPixels, double dpi);
  // The same for the primary screen (tablet-sized when there is none).
  static bool isTablet();
  // Screen inches of the diagonal.
  static double screenInches(QSizeF screenPixels, double dpi);
};

}  // namespace abacor::kit
