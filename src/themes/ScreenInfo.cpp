#include "themes/ScreenInfo.h"

#include <algorithm>

namespace abacor::themes {

bool ScreenInfo::isPhoneSized(int width, int height) {
  return std::min(width, height) < PHONE_MAX_SHORT_SIDE;
}

ScreenInfo ScreenInfo::forWindow(int width, int height) {
  ScreenInfo info;
  info.tabletSized = !isPhoneSized(width, height);
  return info;
}

}  // namespace abacor::themes
