#include <gtest/gtest.h>

#include "wasm/WebScreen.h"

namespace abacor {
namespace {

// Phones in either orientation draw from 326 dpi, tablets from 264 and larger than the
// desktop's design window by its window scale.
TEST(WebScreenTest, PhonesTabletsAndLargeWindows) {
  struct Case {
    double width, height;
    bool tablet;
    int density;
    double windowScale;
  };
  const Case cases[] = {
      {320, 568, false, 326, 1},       {390, 844, false, 326, 1},  {844, 390, false, 326, 1},
      {599, 1000, false, 326, 1},      {600, 960, true, 264, 1},   {820, 1180, true, 264, 1.1875},
      {1920, 1080, true, 264, 1.0625}, {8000, 8000, true, 264, 3},
  };
  for (const Case& c : cases) {
    const WebScreen screen = WebScreen::of(c.width, c.height);
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    EXPECT_EQ(screen.tablet, c.tablet);
    EXPECT_EQ(screen.density, c.density);
    EXPECT_DOUBLE_EQ(screen.windowScale, c.windowScale);
    EXPECT_DOUBLE_EQ(screen.scale, WebScreen::CSS_DPI / c.density * c.windowScale);
  }
}

}  // namespace
}  // namespace abacor
