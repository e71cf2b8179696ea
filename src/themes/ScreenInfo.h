#pragma once

namespace abacor::themes {

// What a theme needs to know about the screen to compute its scale, filled by the app from
// its window. On the desktop the density is fixed at 125 dpi (logical pixels; the device
// pixel ratio is applied when skins are drawn), and a window counts as a tablet-sized screen
// unless it is phone-sized (see isPhoneSized).
struct ScreenInfo {
  static constexpr int DESKTOP_DPI = 125;
  // A window whose shorter side is below this many logical pixels (2.88 inches at 125 dpi)
  // counts as a phone-sized screen.
  static constexpr int PHONE_MAX_SHORT_SIDE = 360;

  // Dots per inch of the platform's screen.
  int dpi = DESKTOP_DPI;
  // The display framework's content scale factor and whether it runs in high-resolution mode.
  double contentScaleFactor = 1;
  bool highResolution = false;
  bool tabletSized = true;

  // A desktop window of that size in logical pixels: 125 dpi, tablet-sized unless
  // isPhoneSized.   forWindow(800, 600).tabletSized → true;  forWindow(320, 600) → false
  static ScreenInfo forWindow(int width, int height);
  static bool isPhoneSized(int width, int height);
};

}  // namespace abacor::themes
