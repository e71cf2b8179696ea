/*
 * Checks slots kept as text in a key-value store, using a map in memory that tests can fill,
 * inspect and make fail. A record goes through the slot file encoding and then Base64 into one
 * item, whose key is built from path and name; opening goes the other way. Text that does not
 * decode is copied to a ".damaged" key when the slot is next flushed. Two services on one map
 * stand for two pages sharing a store.
 */
#include <gtest/gtest.h>

#include <map>

#include "io/KeyValueStorageService.h"
#include "io/SlotFile.h"
#include "io/StorageError.h"

namespace abacor {
namespace {

// A store like localStorage; `full` makes every write fail as a full quota does.
class MapStore final : public IKeyValueStore {
 public:
  std::map<std::string, std::string> items;
  bool full = false;

  std::optional<std::string> getItem(const std::string& key) override {
    auto it = items.find(key);
    return it == items.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  // Throws before it touches the map, so a refused write leaves the earlier text under the key.
  void setItem(const std::string& key, const std::string& text) override {
    if (full) throw StorageError("quota exceeded");
    items[key] = text;
  }
  void removeItem(const std::string& key) override { items.erase(key); }
};

TEST(KeyValueStorageService, Base64OfEveryLengthRoundTripsAndForeignTextIsRefused) {
  EXPECT_EQ(KeyValueStorageService::toBase64(""), "");
  EXPECT_EQ(KeyValueStorageService::toBase64("f"), "Zg==");
  EXPECT_EQ(KeyValueStorageService::toBase64("fo"), "Zm8=");
  EXPECT_EQ(KeyValueStorageService::toBase64("foo"), "Zm9v");
  EXPECT_EQ(KeyValueStorageService::toBase64("foobar"), "Zm9vYmFy");
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  // Steps of 17 give lengths 0, 17, 34 and so on up to 255, whose remainders by 3 are 0, 2, 1 in
  // turn, so each form of padding occurs.
  for (std::size_t n = 0; n <= bytes.size(); n += 17)
    EXPECT_EQ(KeyValueStorageService::fromBase64(KeyValueStorageService::toBase64(bytes.substr(0, n))),
              bytes.substr(0, n));
  // In order: a length that is no multiple of four, too much padding, padding before a character,
  // a foreign character, padding in front, and data after the padding.
  for (const char* bad : {"Zg=", "Z===", "Zm=v", "Zm9v!A==", "=Zm9", "Zg==Zg=="})
    EXPECT_THROW(KeyValueStorageService::fromBase64(bad), StorageError) << bad;
}

TEST(KeyValueStorageService, SlotsAreBase64SlotFilesUnderTheirKeys) {
  auto store = std::make_shared<MapStore>();
  KeyValueStorageService service(store);
  auto slot = service.open("state", std::nullopt, false);
  EXPECT_EQ(service.open("state", std::nullopt, false), slot) << "one slot per name";
  slot->data()["x"] = 1;
  slot->flush(0);
  // An ASSERT, since the operator[] below would quietly add an empty item if the key were missing.
  ASSERT_EQ(store->items.count("abacor/state.slot"), 1u);
  EXPECT_EQ(SlotFile::decode(KeyValueStorageService::fromBase64(store->items["abacor/state.slot"])),
            nlohmann::json({{"x", 1}}));
  EXPECT_EQ(KeyValueStorageService::keyOf("a", "p/q"), "abacor/p/q/a.slot");
  EXPECT_THROW(service.open("../x", std::nullopt, false), StorageError);

  // A second service has no slot in memory, so its data has to come from the stored text.
  KeyValueStorageService again(store);
  EXPECT_EQ(again.open("state", std::nullopt, false)->data(), nlohmann::json({{"x", 1}}));
}

TEST(KeyValueStorageService, ADamagedItemIsKeptAsideAtTheNextSaveAndAFailedSaveKeepsTheOldRecord) {
  auto store = std::make_shared<MapStore>();
  // Planted before the slot is opened, because opening is when the item is read.
  store->items["abacor/settings.slot"] = "not a slot";
  KeyValueStorageService service(store);
  auto slot = service.open("settings", std::nullopt, false);
  EXPECT_TRUE(slot->readError().has_value());
  EXPECT_EQ(slot->data(), nlohmann::json::object());
  EXPECT_EQ(store->items["abacor/settings.slot"], "not a slot") << "left as it is until a save";
  slot->data()["y"] = 2;
  slot->flush(0);
  EXPECT_EQ(store->items["abacor/settings.slot.damaged"], "not a slot");
  // The save replaced the damaged item, so the slot no longer has an error to report.
  EXPECT_FALSE(slot->readError().has_value());
  const std::string saved = store->items["abacor/settings.slot"];

  store->full = true;
  slot->data()["y"] = 3;
  EXPECT_THROW(slot->flush(0), StorageError);
  EXPECT_EQ(store->items["abacor/settings.slot"], saved);
}

TEST(KeyValueStorageService, OlderCopiesAreNeverWrittenOverAndTheNewestFiveStay) {
  auto store = std::make_shared<MapStore>();
  KeyValueStorageService service(store);
  const std::string key = "abacor/state.slot";
  // Gives the key of the nth copy: copy(1) ends in ".damaged", copy(3) in ".damaged.3".
  const auto copy = [&](int n) {
    std::string name = key + ".damaged";
    if (n > 1) name.append(1, '.').append(std::to_string(n));
    return name;
  };
  for (int damage = 1; damage <= 7; ++damage) {
    store->items[key] = "damage " + std::to_string(damage);
    auto slot = service.open("state", std::nullopt, false);
    // The service hands out the same slot in each round, so only beginUpdate() makes it notice the
    // damaged text planted since.
    slot->beginUpdate();
    ASSERT_TRUE(slot->readError().has_value());
    slot->flush(0);
    slot->beginUpdate();
    slot->flush(0);  // a sound record replaces a sound record: nothing more is kept
  }
  // Here the numbers stay 1 to 5 and the texts move down: after seven rounds "damage 1" and
  // "damage 2" are gone, the first key holds "damage 3" and the fifth "damage 7".
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(store->items[copy(n)], "damage " + std::to_string(n + 2)) << n;
  EXPECT_EQ(store->items.count(copy(6)), 0u);
}

TEST(KeyValueStorageService, ARecordTheProgramCouldNotUseIsKeptOnceBeforeItIsReplaced) {
  auto store = std::make_shared<MapStore>();
  KeyValueStorageService service(store);
  auto slot = service.open("settings", std::nullopt, false);
  slot->data()["v"] = 9;
  slot->flush(0);
  const std::string newer = store->items["abacor/settings.slot"];
  // Asks for a copy of a record that decodes well, which a flush would otherwise replace without a
  // trace.
  slot->keepStoredRecordAside();
  store->full = true;
  EXPECT_THROW(slot->flush(0), StorageError);
  store->full = false;
  // The request outlives the failed flush: the copy is made now, and only once.
  slot->flush(0);
  EXPECT_EQ(store->items["abacor/settings.slot.damaged"], newer);
  EXPECT_EQ(store->items.count("abacor/settings.slot.damaged.2"), 0u) << "the same text is kept once";
}

TEST(KeyValueStorageService, AnUpdateStartsFromWhatAnotherPageStoredMeanwhile) {
  auto store = std::make_shared<MapStore>();
  KeyValueStorageService mine(store);
  KeyValueStorageService theirs(store);
  auto slot = mine.open("settings", std::nullopt, false);
  auto other = theirs.open("settings", std::nullopt, false);
  other->data()["scheme"] = "light";
  other->flush(0);
  EXPECT_EQ(slot->data(), nlohmann::json::object()) << "read once, when opened";
  slot->beginUpdate();
  EXPECT_EQ(slot->data(), nlohmann::json({{"scheme", "light"}}));
  slot->data()["digits"] = 4;
  slot->flush(0);
  other->beginUpdate();
  EXPECT_EQ(other->data(), nlohmann::json({{"scheme", "light"}, {"digits", 4}}));
  // Each flush replaced a sound record, so there was nothing to keep aside.
  EXPECT_EQ(store->items.count("abacor/settings.slot.damaged"), 0u);
}

}  // namespace
}  // namespace abacor
