/*
 * Checks which screen sizes count as a tablet at a given pixel density, and the default density.
 */
#include <gtest/gtest.h>

#include "kit/DeviceCapabilities.h"

namespace abacor::kit {
namespace {

TEST(DeviceCapabilitiesTest, TabletFromTheDiagonalAtTheDensity) {
  struct Case {
    QSizeF px;
    double dpi;
    bool tablet;
  };
  // For example, 480 x 360 has a 600 px diagonal, 4.8 in at 125 dpi, and is no tablet.
  const Case cases[] = {
      {{1280, 1024}, 125, true}, {{480, 420}, 125, true},  // 5.1 in
      {{480, 360}, 125, false},  {{1536, 2048}, 264, true}, {{640, 1136}, 326, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DeviceCapabilities::isTablet(c.px, c.dpi), c.tablet) << c.px.width() << "x" << c.px.height();
  }
  EXPECT_EQ(DeviceCapabilities::dpi(), DeviceCapabilities::DESKTOP_DPI);
}

}  // namespace
}  // namespace abacor::kit
