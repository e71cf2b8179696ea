#pragma once

namespace abacor {

// Notification names of ThemeUISettings. None carries a payload.
class ThemeUISettingsEventType {
 public:
  static constexpr const char* NAME_CHANGE = "nameChange";
  static constexpr const char* STYLE_NAME_CHANGE = "styleNameChange";
  static constexpr const char* COLOR_SCHEME_NAME_CHANGE = "colorSchemeNameChange";
};

}  // namespace abacor
