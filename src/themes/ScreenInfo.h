#pragma once

namespace abacor::themes {

// What a theme needs to know about the screen to compute its scale, filled by the app from
// its window. On the desktop the density is the kit's (125 dpi, logical pixels; the device
// pixel ratio is applied when skins are drawn), and a window counts as a tablet-sized screen
// unless the kit's rule (DeviceCapabilities::isTablet: a diagonal below 5 inches) makes it
// phone-sized.
struct ScreenInfo {
  static constexpr int DESKTOP_DPI = 125;

  // Dots per inch of the platform's screen.
  int dpi = DESKTOP_DPI;
  // The display framework's content scale factor and whether it runs in high-resolution mode.
  double contentScaleFactor = 1;
  bool highResolution = false;
  bool tabletSized = true;

  // A desktop window of that size in logical pixels:
  //   forWindow(800, 600).tabletSized → true;  forWindow(480, 360).tabletSized → false (4.8 in)
  static ScreenInfo forWindow(int width, int height);
};

}  // namespace abacor::themes
