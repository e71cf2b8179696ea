#include "wasm/WebScreen.h"

#include <algorithm>
#include <cmath>

namespace abacor {

namespace {

// The desktop's logical pixels (ScreenInfo): 125 dpi, a design window of 480 × 760, its
// window scale in sixteenths within 1 … 3.
constexpr double DESKTOP_DPI = 125;
constexpr double DESIGN_WIDTH = 480;
constexpr double DESIGN_HEIGHT = 760;
constexpr double WINDOW_SCALE_STEP = 1.0 / 16;
constexpr double MAX_WINDOW_SCALE = 3;

double windowScaleFor(double width, double height) {
  const double toDesktop = DESKTOP_DPI / WebScreen::CSS_DPI;
  const double ratio = std::min(width * toDesktop / DESIGN_WIDTH, height * toDesktop / DESIGN_HEIGHT);
  if (!(ratio > 1)) return 1;
  return std::min(MAX_WINDOW_SCALE, std::floor(ratio / WINDOW_SCALE_STEP) * WINDOW_SCALE_STEP);
}

}  // namespace

WebScreen WebScreen::of(double width, double height) {
  WebScreen screen;
  screen.tablet = std::min(width, height) >= TABLET_MINIMUM_SIDE;
  screen.density = screen.tablet ? TABLET_DENSITY : PHONE_DENSITY;
  screen.windowScale = windowScaleFor(width, height);
  screen.scale = CSS_DPI / screen.density * screen.windowScale;
  return screen;
}

}  // namespace abacor
