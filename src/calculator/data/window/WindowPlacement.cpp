/*
 * Writes a window's rectangle and maximized state as JSON, reads it back under strict limits, and
 * fits a saved rectangle to the screens present now. Reading is all or nothing, unlike a partial
 * load. Placing leaves a window alone if one screen shows enough of it, and otherwise moves it to
 * the nearest screen.
 */
#include "calculator/data/window/WindowPlacement.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "utils/BoundedJson.h"

namespace abacor {

namespace {

// None covers a missing key, a value that is no integer, such as 1.5, and one outside the limits,
// which are both inclusive.
std::optional<int> intField(const nlohmann::json& record, const char* key, int minimum, int maximum) {
  auto it = record.find(key);
  if (it == record.end() || !it->is_number_integer()) return std::nullopt;
  std::int64_t value = it->get<std::int64_t>();
  if (value < minimum || value > maximum) return std::nullopt;
  return static_cast<int>(value);
}

// The overlap of two rectangles along one axis.
int overlap(int start1, int length1, int start2, int length2) {
  // The sums are done in 64 bits so they cannot overflow int. A window from 1800, 400 wide, on a
  // screen from 0, 1920 wide, gives 1920 - 1800 = 120; separate spans give a negative number, cut
  // to 0.
  std::int64_t start = std::max<std::int64_t>(start1, start2);
  std::int64_t end = std::min<std::int64_t>(std::int64_t{start1} + length1, std::int64_t{start2} + length2);
  return static_cast<int>(std::max<std::int64_t>(0, end - start));
}

// The top edge must lie on the screen, however much of the rest is visible. The min lets a window
// smaller than the required visible size pass when it shows in full.
bool isShownOn(const ScreenRect& window, const ScreenRect& screen) {
  bool topOnScreen = window.y >= screen.y && window.y < screen.y + screen.height;
  return topOnScreen &&
         overlap(window.x, window.width, screen.x, screen.width) >=
             std::min(window.width, WindowPlacement::MIN_VISIBLE_WIDTH) &&
         overlap(window.y, window.height, screen.y, screen.height) >=
             std::min(window.height, WindowPlacement::MIN_VISIBLE_HEIGHT);
}

// Compares centres in doubled coordinates, which avoids halves: x 0 with width 5 gives 5, not 2.5.
// The result is four times the true square, which is enough for comparing.
std::int64_t distanceSquared(const ScreenRect& a, const ScreenRect& b) {
  std::int64_t dx = (std::int64_t{a.x} * 2 + a.width) - (std::int64_t{b.x} * 2 + b.width);
  std::int64_t dy = (std::int64_t{a.y} * 2 + a.height) - (std::int64_t{b.y} * 2 + b.height);
  return dx * dx + dy * dy;
}

// Shifts a span of `length` starting at `start` into [from, from + room).
int clampInto(int start, int length, int from, int room) {
  // Start 1800, length 400 in a room of 1920 from 0 gives 1520. If the span is longer than the
  // room, max makes the upper bound equal from, which keeps clamp's bounds in order and puts the
  // span at the near edge.
  return std::clamp(start, from, std::max(from, from + room - length));
}

}  // namespace

std::string WindowPlacement::toText() const {
  nlohmann::ordered_json record = {
      {"formatVersion", FORMAT_VERSION}, {"x", rect.x},           {"y", rect.y}, {"width", rect.width},
      {"height", rect.height},           {"maximized", maximized}};
  return record.dump(2);
}

std::optional<WindowPlacement> WindowPlacement::fromText(std::string_view text) {
  nlohmann::json record;
  try {
    record = BoundedJson::parse(text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (!record.is_object()) return std::nullopt;
  // Equal limits accept exactly this version, so older and newer records are both refused.
  auto version = intField(record, "formatVersion", FORMAT_VERSION, FORMAT_VERSION);
  auto x = intField(record, "x", -MAX_SIDE, MAX_SIDE);
  auto y = intField(record, "y", -MAX_SIDE, MAX_SIDE);
  auto width = intField(record, "width", 1, MAX_SIDE);
  auto height = intField(record, "height", 1, MAX_SIDE);
  auto maximized = record.find("maximized");
  if (!version || !x || !y || !width || !height || maximized == record.end() || !maximized->is_boolean())
    return std::nullopt;
  return WindowPlacement{{*x, *y, *width, *height}, maximized->get<bool>()};
}

ScreenRect WindowPlacement::placeOnScreens(const ScreenRect& saved, std::span<const ScreenRect> screens,
                                           int minimumWidth, int minimumHeight) {
  // With no screens there is nothing to fit to.
  if (screens.empty()) return saved;
  for (const ScreenRect& screen : screens) {
    if (isShownOn(saved, screen)) return saved;
  }
  const ScreenRect* nearest = &screens.front();
  for (const ScreenRect& screen : screens) {
    // The strict comparison keeps the earlier screen on a tie.
    if (distanceSquared(saved, screen) < distanceSquared(saved, *nearest)) nearest = &screen;
  }
  ScreenRect placed = saved;
  // The minimum is applied last and wins over the screen: a minimum of 900 on a screen 800 wide
  // gives 900. Sizes come before positions because clampInto needs the final size.
  placed.width = std::max(minimumWidth, std::min(saved.width, nearest->width));
  placed.height = std::max(minimumHeight, std::min(saved.height, nearest->height));
  placed.x = clampInto(saved.x, placed.width, nearest->x, nearest->width);
  placed.y = clampInto(saved.y, placed.height, nearest->y, nearest->height);
  return placed;
}

}  // namespace abacor
