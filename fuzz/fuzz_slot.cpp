// Bytes as the content of the "settings" and the "state" slot file, loaded by the settings
// and the state controller of a fresh run.
//
// Input: byte 0 picks how deep the bytes go, the rest are the bytes:
//   0  the whole slot file;
//   1  the payload of a slot file with a valid header and checksum;
//   2  the compressed data of an otherwise valid record;
//   3  the text of a valid record, compressed (reaches the JSON and object parsers);
//   4  the text of a record without compression;
//   5  a JSON text taken as the record itself (any shape of record).
//
// Checks: nothing crashes and nothing escapes; a load ends in exactly one of "load",
// "loadError", or "parseError" followed by "load"; after "loadError" and "parseError" the
// settings are the defaults and the saved-state version is unchanged or 0; the slot file
// is left as it was and nothing is written.
#include <lzma.h>

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/controllers/SettingsController.h"
#include "calculator/controllers/StateController.h"
#include "calculator/data/settings/SettingsModel.h"
#include "debug/LogLevel.h"
#include "debug/Logger.h"
#include "io/CorvaneEventType.h"
#include "io/FileStorageService.h"
#include "io/IFileSystem.h"
#include "io/SlotFile.h"
#include "io/StorageError.h"
#include "support/FuzzCheck.h"
#include "utils/BoundedJson.h"

namespace abacor {
namespace {

// A file system in memory whose every ".slot" file holds the same bytes; it counts every
// change asked of it.
class FuzzFileSystem final : public IFileSystem {
 public:
  explicit FuzzFileSystem(std::string content) : content_(std::move(content)) {}

  std::optional<std::string> readFile(const std::string& path, std::size_t maxSize) override {
    if (path.size() > 5 && path.compare(path.size() - 5, 5, ".slot") == 0) {
      if (content_.size() > maxSize) throw StorageError("The slot file is too large.");
      return content_;
    }
    return std::nullopt;
  }
  std::optional<Stamp> stamp(const std::string&) override { return Stamp{}; }
  void createDirectories(const std::string&) override {}
  Handle createTemporary(const std::string&, const std::string&, std::string& path) override {
    ++changes;
    path = "/fuzz/temporary";
    return 3;
  }
  void write(Handle, const std::string&) override { ++changes; }
  void sync(Handle) override {}
  void close(Handle) override {}
  void rename(const std::string&, const std::string&) override { ++changes; }
  bool keepAs(const std::string&, const std::string&) override {
    ++changes;
    return true;
  }
  void remove(const std::string&) override { ++changes; }
  void syncDirectory(const std::string&) override {}
  std::vector<Entry> list(const std::string&) override { return {}; }
  Handle lock(const std::string&) override { return 4; }
  void unlock(Handle) override {}

  int changes = 0;

 private:
  std::string content_;
};

std::string uint32Bytes(std::uint32_t value) {
  std::string out(4, '\0');
  for (int k = 0; k < 4; ++k) out[k] = static_cast<char>(value >> (8 * k));
  return out;
}

std::string withHeader(std::string_view payload) {
  return "ABACSLT1" + uint32Bytes(static_cast<std::uint32_t>(payload.size())) +
         uint32Bytes(lzma_crc32(reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size(), 0)) +
         std::string(payload);
}

std::vector<std::uint8_t> compressed(std::string_view text) {
  std::vector<std::uint8_t> out(lzma_stream_buffer_bound(text.size()));
  std::size_t size = 0;
  // The fastest preset: decoding does not depend on it, and it keeps each run short.
  lzma_easy_buffer_encode(0, LZMA_CHECK_CRC64, nullptr, reinterpret_cast<const std::uint8_t*>(text.data()),
                          text.size(), out.data(), &size, out.size());
  out.resize(size);
  return out;
}

nlohmann::json record(nlohmann::json data, bool lzma) {
  nlohmann::json r = {{"data", std::move(data)}, {"__dataType", "String"}};
  if (lzma) r["__compression"] = "lzma";
  return r;
}

std::optional<std::string> slotFile(unsigned mode, std::string_view bytes) {
  const auto binary = [](std::vector<std::uint8_t> b) { return nlohmann::json::binary(std::move(b)); };
  switch (mode % 6) {
    case 0:
      return std::string(bytes);
    case 1:
      return withHeader(bytes);
    case 2:
      return SlotFile::encode(record(binary({bytes.begin(), bytes.end()}), true));
    case 3:
      return SlotFile::encode(record(binary(compressed(bytes)), true));
    case 4:
      return SlotFile::encode(record(std::string(bytes), false));
    default: {
      // Only what the program could have written itself: encoding recurses as deep as the
      // value goes. Deep payloads come through mode 1.
      try {
        return SlotFile::encode(BoundedJson::parse(bytes));
      } catch (const std::exception&) {
        return std::nullopt;
      }
    }
  }
}

struct Events {
  std::vector<std::string> names;
  explicit Events(EventDispatcher& source) {
    for (const char* type :
         {CorvaneEventType::LOAD, CorvaneEventType::LOAD_ERROR, CorvaneEventType::PARSE_ERROR,
          CorvaneEventType::SAVE, CorvaneEventType::SAVE_ERROR})
      source.addEventListener(type, [this](const Event& e) { names.push_back(e.type); });
  }
  // "load", "loadError" or "parseError"; fails on any other sequence.
  std::string outcome() const {
    const std::vector<std::string> load{"load"}, loadError{"loadError"}, parseError{"parseError", "load"};
    if (names == load || names == loadError || names == parseError) return names[0];
    std::string seen;
    for (const auto& n : names) seen += n + " ";
    fuzzFail("a load ended in an unexpected sequence of notifications", seen);
  }
};

std::shared_ptr<FileStorageService> service(const std::shared_ptr<FuzzFileSystem>& fs) {
  return std::make_shared<FileStorageService>("/fuzz", fs);
}

const std::string& defaultSettings() {
  static const std::string text = [] {
    SettingsModel model;
    SettingsController controller(model);
    controller.setStorageService(service(std::make_shared<FuzzFileSystem>("")));
    controller.initialize();
    return controller.settingsText();
  }();
  return text;
}

void loadSettings(const std::string& file) {
  auto fs = std::make_shared<FuzzFileSystem>(file);
  SettingsModel model;
  SettingsController controller(model);
  controller.setStorageService(service(fs));
  controller.initialize();
  Events events(controller);
  controller.load();
  const std::string outcome = events.outcome();
  if (outcome != "load")
    fuzzCheck(controller.settingsText() == defaultSettings(), "a failed settings load changed the settings",
              controller.settingsText());
  fuzzCheck(fs->changes == 0, "loading the settings changed the data folder");
}

struct StateModel {
  static constexpr std::int32_t UNSET = -7;
  std::int32_t version = UNSET;
  std::int32_t lastAppVersion() const { return version; }
  void setLastAppVersion(std::int32_t code) { version = code; }
};

void loadState(const std::string& file) {
  auto fs = std::make_shared<FuzzFileSystem>(file);
  StateModel model;
  StateController controller(model);
  controller.setStorageService(service(fs));
  controller.initialize();
  Events events(controller);
  controller.load();
  const std::string outcome = events.outcome();
  if (outcome == "loadError")
    fuzzCheck(model.version == StateModel::UNSET, "a failed state load set the version");
  if (outcome == "parseError") fuzzCheck(model.version == 0, "a state that did not parse gave a version");
  fuzzCheck(fs->changes == 0, "loading the state changed the data folder");
}

}  // namespace
}  // namespace abacor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace abacor;
  static const bool quiet = [] {
    Logger::setSeverityLevels(LogLevel::none());
    return true;
  }();
  (void)quiet;
  if (size == 0) return 0;
  const std::optional<std::string> file =
      slotFile(data[0], std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  if (!file) return 0;
  loadSettings(*file);
  loadState(*file);
  return 0;
}
