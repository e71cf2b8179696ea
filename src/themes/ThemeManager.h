#pragma once

#include <memory>

#include "kit/SkinPixmapCache.h"
#include "kit/StyleProviders.h"
#include "themes/ITheme.h"

namespace abacor::themes {

// The one place that holds the current theme. It re-announces every "load" and "validate" of
// its theme as its own notification of the same name, so views listen here and never care
// which theme object is installed.
//
//   manager.setTheme(std::make_unique<MyTheme>(…));   // disposes the old theme, loads the new;
//                                                     // a synchronous theme has announced
//                                                     // "load" before this returns
//
// The app owns its manager and passes it to whoever needs it; there is no shared one. The
// manager owns the style providers its themes fill (each theme gets them before it loads, and
// they are emptied when it goes), so the root view names them once for its whole tree, and the
// cache its themes' skins draw their tinted pixmaps through (emptied likewise).
class ThemeManager : public EventDispatcher {
 public:
  ThemeManager() = default;
  ~ThemeManager() override;

  ITheme* theme() const { return theme_.get(); }
  kit::StyleProviders& styleProviders() { return styleProviders_; }
  kit::SkinPixmapCache& skinPixmaps() { return *skinPixmaps_; }
  // Stops listening to the installed theme and disposes it, then installs, listens to and
  // loads the new one (null leaves no theme).
  void setTheme(std::unique_ptr<ITheme> theme);

 private:
  void detach();

  kit::StyleProviders styleProviders_;
  // Shared with the skins, which may outlive the theme that made them.
  std::shared_ptr<kit::SkinPixmapCache> skinPixmaps_ = std::make_shared<kit::SkinPixmapCache>();
  std::unique_ptr<ITheme> theme_;
  ListenerId loadListener_ = 0;
  ListenerId validateListener_ = 0;
};

}  // namespace abacor::themes
