#pragma once

#include <nlohmann/json.hpp>

#include "io/EmbedDataLoader.h"
#include "io/SharedObjectDataStorage.h"

namespace abacor {

// Where the app keeps its data: the classes and configuration records of its stores.
//   settings: slot "settings", LZMA-compressed; state: slot "state", LZMA-compressed;
//   release notes: the embedded change-log file.
class DataStorageConst {
 public:
  static constexpr const char* COMPRESSION = "lzma";
  static constexpr const char* CHANGE_LOG_FILE = "changelog/changeLog.json";
  static constexpr const char* DEFAULT_SETTINGS_FILE = "settings/defaultSettings.json";

  static const ClassInfo& SETTINGS_CLASS() { return SharedObjectDataStorage::CLASS_INFO(); }
  static const nlohmann::json& SETTINGS_PROPERTIES() {
    static const nlohmann::json PROPERTIES = {{"name", "settings"}, {"compression", COMPRESSION}};
    return PROPERTIES;
  }
  static const ClassInfo& STATE_CLASS() { return SharedObjectDataStorage::CLASS_INFO(); }
  static const nlohmann::json& STATE_PROPERTIES() {
    static const nlohmann::json PROPERTIES = {{"name", "state"}, {"compression", COMPRESSION}};
    return PROPERTIES;
  }
  static const ClassInfo& CHANGE_LOG_CLASS() { return EmbedDataLoader::CLASS_INFO(); }
  static const nlohmann::json& CHANGE_LOG_PROPERTIES() {
    static const nlohmann::json PROPERTIES = {{"dataClass", CHANGE_LOG_FILE}};
    return PROPERTIES;
  }
};

}  // namespace abacor
