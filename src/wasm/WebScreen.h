#pragma once

namespace abacor {

// The web's rule for the theme's scale, from the page's viewport in CSS pixels. A CSS pixel is
// taken as the platform's density-independent pixel, CSS_DPI dots per inch. A viewport whose
// shorter side is at least TABLET_MINIMUM_SIDE is tablet-sized and the design is drawn from
// 264 dpi, otherwise from 326 (a phone in either orientation). A viewport larger than the
// desktop's design window (480 × 760 at 125 dpi, the same physical size) draws larger by the
// desktop's window scale, in sixteenths from 1 to 3:
//   of(390, 844)  → phone,  density 326, scale 160 ÷ 326 = 0.491
//   of(844, 390)  → phone,  density 326, scale 0.491
//   of(820, 1180) → tablet, density 264, window scale 1.1875, scale 0.720
struct WebScreen {
  static constexpr double CSS_DPI = 160;
  static constexpr double TABLET_MINIMUM_SIDE = 600;
  static constexpr int PHONE_DENSITY = 326;
  static constexpr int TABLET_DENSITY = 264;

  bool tablet = false;
  int density = PHONE_DENSITY;
  double windowScale = 1;
  // CSS pixels per design pixel.
  double scale = CSS_DPI / PHONE_DENSITY;

  static WebScreen of(double width, double height);
};

}  // namespace abacor
