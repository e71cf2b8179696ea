#pragma once

#include <memory>
#include <string>

#include "themes/ScreenInfo.h"
#include "utils/EventDispatcher.h"

namespace abacor::kit {
class SkinPixmapCache;
class StyleProviders;
}  // namespace abacor::kit

namespace abacor::themes {

// What the app may ask of a theme. A theme announces "load" when `load` has built it and
// "validate" after each validation that follows a change of its style or colour scheme name,
// or of the screen when the scale follows it.
class ITheme : public EventDispatcher {
 public:
  static constexpr const char* LOAD = "load";
  static constexpr const char* VALIDATE = "validate";

  virtual bool isLoaded() const = 0;
  // Screen pixels per design pixel.
  virtual double scale() const = 0;
  virtual const std::string& styleName() const = 0;
  virtual void setStyleName(const std::string& name) = 0;
  virtual const std::string& colorSchemeName() const = 0;
  virtual void setColorSchemeName(const std::string& name) = 0;
  // The window was resized or moved to another screen. When that changes the scale, the theme
  // re-derives its sizes and announces "validate" before this returns, so the views re-style
  // in the same frame as the resize. A theme of fixed sizes ignores it.
  virtual void setScreen(const ScreenInfo& screen) { (void)screen; }
  // The class slots the theme fills when it loads and empties when it is disposed (the theme
  // manager gives its own before load). A theme given none may keep its own or fill none.
  virtual void setStyleProviders(kit::StyleProviders& providers) { (void)providers; }
  // The cache the theme's skins draw their tinted pixmaps through (the theme manager gives its
  // own before load). A theme given none may keep its own.
  virtual void setSkinPixmaps(std::shared_ptr<kit::SkinPixmapCache> cache) { (void)cache; }
  // Builds the theme; announces "load" when done.
  virtual void load() = 0;
  // Releases the theme's textures and style registrations.
  virtual void dispose() = 0;
};

}  // namespace abacor::themes
