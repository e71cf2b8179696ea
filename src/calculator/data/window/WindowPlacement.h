#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace abacor {

// A rectangle in screen pixels: the window's inner area, or a screen's usable area.
struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const ScreenRect&) const = default;
};

// Where the desktop window was when it closed, as kept in the "window" slot:
//   {"formatVersion": 1, "x": 40, "y": 60, "width": 420, "height": 720, "maximized": false}
//
// fromText refuses anything else with no value: text that is not JSON, another format
// version, a missing or non-integer field, a size below 1 or above MAX_SIDE, a position
// beyond ±MAX_SIDE. Such a record is foreign, and the caller keeps the default size.
struct WindowPlacement {
  static constexpr int FORMAT_VERSION = 1;
  static constexpr int MAX_SIDE = 100000;

  ScreenRect rect;
  bool maximized = false;

  bool operator==(const WindowPlacement&) const = default;

  std::string toText() const;
  static std::optional<WindowPlacement> fromText(std::string_view text);

  // The least part of a window that must lie on one screen for it to count as shown there:
  // enough of its top to grab it and to see what it is.
  static constexpr int MIN_VISIBLE_WIDTH = 64;
  static constexpr int MIN_VISIBLE_HEIGHT = 32;

  // The rectangle to open a saved window at, given the screens' usable areas:
  // - a window whose top edge lies on a screen with at least MIN_VISIBLE_WIDTH ×
  //   MIN_VISIBLE_HEIGHT of it on that screen stays where it was (a window partly off the
  //   edge is the user's choice);
  // - any other is moved onto the screen nearest to its centre: made no larger than that
  //   screen (nor smaller than `minimum`) and shifted until it lies wholly on it.
  //   Two screens side by side, 0,0 1920×1080 and 1920,0 1280×1024; a window saved at
  //   4000,300 480×700 opens at 2720,300 480×700 (on the right screen, at its right edge).
  // Without screens the saved rectangle is kept.
  static ScreenRect placeOnScreens(const ScreenRect& saved, std::span<const ScreenRect> screens,
                                   int minimumWidth, int minimumHeight);
};

}  // namespace abacor
