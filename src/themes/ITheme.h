#pragma once

#include <string>

#include "utils/EventDispatcher.h"

namespace abacor::themes {

// What the app may ask of a theme. A theme announces "load" when `load` has built it and
// "validate" after each validation that follows a change of its style or colour scheme name.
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
  // Builds the theme; announces "load" when done.
  virtual void load() = 0;
  // Releases the theme's textures and style registrations.
  virtual void dispose() = 0;
};

}  // namespace abacor::themes
