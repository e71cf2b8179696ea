/*
 * Tests the two controller bases that create a storage or a loader and pass its notifications on.
 * A derived controller overrides the factory method, setup calls it, and the resulting object then
 * reports through the controller. Events are recorded as text lines, so one comparison covers
 * their order, data and error messages. A memory-backed service stands behind the storage, while
 * the loader reads data embedded in the program.
 */
#include <gtest/gtest.h>

#include "calculator/data/constants/DataStorageConst.h"
#include "io/DataLoaderControllerBase.h"
#include "io/DataStorageControllerBase.h"
#include "io/DataType.h"
#include "io/EmbeddedResources.h"
#include "io/MemoryStorageService.h"
#include "io/support/DataEvents.h"

namespace abacor {
namespace {

using nlohmann::json;

// Controllers that expose the factory steps.
struct StorageController : DataStorageControllerBase {
  using DataStorageControllerBase::_createDataStorage;
  using DataStorageControllerBase::createDataStorage;
  using DataStorageControllerBase::setupDataStorage;
};

// Supplies the factory step that the base class refuses to do, which setup needs to obtain a
// storage.
struct ConfiguredStorageController : StorageController {
  std::unique_ptr<IDataStorage> createDataStorage() override {
    return _createDataStorage(DataStorageConst::STATE_CLASS(), DataStorageConst::STATE_PROPERTIES());
  }
};

struct LoaderController : DataLoaderControllerBase {
  using DataLoaderControllerBase::_createDataLoader;
  // The qualified call bypasses the override below, so the base version's refusal can still be
  // reached from a test.
  std::unique_ptr<IDataLoader> baseCreateDataLoader() { return DataLoaderControllerBase::createDataLoader(); }
  std::unique_ptr<IDataLoader> createDataLoader() override {
    auto loader =
        _createDataLoader(DataStorageConst::CHANGE_LOG_CLASS(), DataStorageConst::CHANGE_LOG_PROPERTIES());
    // Set before the loader is handed out, so the first load already delivers raw bytes instead of
    // text.
    loader->setDataType(DataType::BYTE_ARRAY);
    return loader;
  }
  void setup() { setupDataLoader(); }
};

// Turns a thrown exception into its message. A call that does not throw yields "no error", so a
// failed comparison says plainly what happened.
std::string errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no error";
}

TEST(DataControllerBase, FactoryStepsCheckTheClassAndCopyTheConfiguration) {
  StorageController storages;
  EXPECT_EQ(errorOf([&] { storages.createDataStorage(); }), "Illegal abstract method call.");
  EXPECT_EQ(errorOf([&] { storages._createDataStorage(EmbedDataLoader::CLASS_INFO(), json::object()); }),
            "Class abacor::EmbedDataLoader is not an IDataStorage.");
  EXPECT_EQ(errorOf([&] {
              // A key that matches no property must raise an error and not be silently dropped.
              storages._createDataStorage(SharedObjectDataStorage::CLASS_INFO(), {{"nmae", "x"}});
            }),
            "Property doesn't exist.");
  auto storage =
      storages._createDataStorage(SharedObjectDataStorage::CLASS_INFO(),
                                  {{"name", "state"}, {"compression", "lzma"}, {"minDiskSpace", 5}});
  auto& shared = dynamic_cast<SharedObjectDataStorage&>(*storage);
  EXPECT_EQ(shared.name(), "state");
  EXPECT_EQ(shared.compression(), "lzma");
  EXPECT_EQ(shared.minDiskSpace(), 5);
  // The configuration does not mention this property, so it keeps its default.
  EXPECT_EQ(shared.propertyName(), "data");

  LoaderController loaders;
  EXPECT_EQ(errorOf([&] { loaders.baseCreateDataLoader(); }), "Illegal abstract method call.");
  auto loader = loaders._createDataLoader(SharedObjectDataStorage::CLASS_INFO(), json::object());
  EXPECT_NE(loader, nullptr) << "a storage is a loader too";
}

TEST(DataControllerBase, StorageNotificationsArePassedOnWithTheStoragesError) {
  auto service = std::make_shared<MemoryStorageService>();
  ConfiguredStorageController controller;
  controller.setStorageService(service);
  controller.setupDataStorage();
  // The recorder listens to the controller and not to the storage, so each recorded line proves
  // that the event was passed on.
  DataEvents events(controller);
  controller.dataStorage()->setDataType(DataType::STRING);
  controller.dataStorage()->save("text");
  controller.dataStorage()->load();
  // The data type is STRING, so a number is refused with an error event and no exception reaches
  // the caller.
  controller.dataStorage()->save(1);
  controller.dataStorage()->wipe();
  // From here the service rejects flushes, so the same wipe that just succeeded now reports an
  // error.
  service->setFailFlushes(true);
  controller.dataStorage()->wipe();
  EXPECT_EQ(events.take(), (Lines{"save", "load: text", "saveError: The data argument (1) is not a String.",
                                  "wipe", "wipeError: The storage refused the flush."}));
  EXPECT_TRUE(service->stored("state"));
}

TEST(DataControllerBase, TheChangeLogIsEmbeddedAsAnArrayOfReleases) {
  LoaderController controller;
  controller.setup();
  DataEvents events(controller);
  controller.dataLoader()->load();
  Lines seen = events.take();
  ASSERT_EQ(seen.size(), 1u);
  // 91 is the character code of "[", the start of a JSON array; searching backwards from position
  // 0 makes this a prefix test.
  EXPECT_EQ(seen[0].rfind("load: {\"bytes\":[91,", 0), 0u) << "the raw bytes of a JSON array";

  json log = json::parse(EmbeddedResources::get(DataStorageConst::CHANGE_LOG_FILE).value());
  ASSERT_TRUE(log.is_array());
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front()["version"], "0.3.9.94") << "newest first, ending at the app's own version";
  for (const json& entry : log) {
    EXPECT_TRUE(entry["version"].is_string() || entry["version"].is_number_integer());
    for (const char* list : {"features", "bugfixes"})
      if (entry.contains(list)) {
        for (const json& line : entry[list]) EXPECT_TRUE(line.is_string());
      }
  }

  controller.dataLoader()->setDataType(DataType::STRING);
  // The embedded data stays a byte array, and asking for a string does not convert it: the load
  // fails with a type error.
  controller.dataLoader()->load();
  seen = events.take();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], "loadError: The data argument ([object ByteArray]) is not a String.");
  // This loader has no controller around it, so its events are recorded directly and the message
  // is read from the loader's own error.
  EmbedDataLoader missing("nowhere.json");
  DataEvents missingEvents(missing);
  missing.load();
  EXPECT_EQ(missingEvents.take(), Lines{"loadError"});
  EXPECT_STREQ(missing.error()->what(), "No embedded data file nowhere.json.");
}

}  // namespace
}  // namespace abacor
