#pragma once

namespace abacor::themes {

// What a theme needs to know about the screen to compute its scale, filled by the app from
// its window. On the desktop the density is the kit's (125 dpi, logical pixels; the device
// pixel ratio is applied when skins are drawn), and a window counts as a tablet-sized screen
// unless the kit's rule (DeviceCapabilities::isTablet: a diagonal below 5 inches) makes it
// phone-sized.
//
// A window larger than the design window (DESIGN_WIDTH × DESIGN_HEIGHT) draws its content
// larger by windowScale: the smaller of the width and height ratios, rounded down to a
// sixteenth and kept within MIN_WINDOW_SCALE … MAX_WINDOW_SCALE, so that a window dragged
// wider only scales when it is also taller, and a drag re-styles at most once per step:
//   forWindow(480, 760).windowScale → 1     forWindow(960, 1520).windowScale → 2
//   forWindow(1280, 1024).windowScale → 1.3125 (1024 ÷ 760 = 1.347)
//   forWindow(360, 560).windowScale → 1     forWindow(4000, 3000).windowScale → 3
struct ScreenInfo {
  static constexpr int DESKTOP_DPI = 125;
  static constexpr int DESIGN_WIDTH = 480;
  static constexpr int DESIGN_HEIGHT = 760;
  static constexpr double MIN_WINDOW_SCALE = 1;
  static constexpr double MAX_WINDOW_SCALE = 3;
  static constexpr double WINDOW_SCALE_STEP = 1.0 / 16;

  // Dots per inch of the platform's screen.
  int dpi = DESKTOP_DPI;
  // The display framework's content scale factor and whether it runs in high-resolution mode.
  double contentScaleFactor = 1;
  bool highResolution = false;
  bool tabletSized = true;
  // Content drawn this much larger than at the design window size.
  double windowScale = 1;

  bool operator==(const ScreenInfo&) const = default;

  // A desktop window of that size in logical pixels:
  //   forWindow(800, 600).tabletSized → true;  forWindow(480, 360).tabletSized → false (4.8 in)
  static ScreenInfo forWindow(int width, int height);
  static double windowScaleFor(int width, int height);
};

}  // namespace abacor::themes
