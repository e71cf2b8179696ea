/*
 * Checks the layer that saves, loads, updates and wipes one value in a slot and answers through
 * events, over a storage service in memory. A value is stored under "data", with its kind in
 * "__dataType" and its compression in "__compression"; loading uses these and the declared type to
 * turn it back. Tests act on the storage, then compare the event lines taken from the recorder,
 * which also empties it. The service can refuse flushes or hold them back, which shows how one
 * flush outcome is passed on to the calls waiting for it.
 */
#include <gtest/gtest.h>

#include "io/DataType.h"
#include "io/MemoryStorageService.h"
#include "io/SharedObjectDataStorage.h"
#include "io/support/DataEvents.h"
#include "utils/BinUtil.h"

namespace abacor {
namespace {

using nlohmann::json;

json bytes(std::string_view text) {
  ByteArray b = ByteArray::fromText(text);
  return json::binary(b.bytes);
}

json lzma(std::string_view text) {
  ByteArray b = ByteArray::fromText(text);
  BinUtil::compressByteArray(b, "lzma");
  return json::binary(b.bytes);
}

// The order of the members matters: the storage is built from the service and the recorder from
// the storage, and they are destroyed in reverse.
struct StorageFixture : ::testing::Test {
  std::shared_ptr<MemoryStorageService> service = std::make_shared<MemoryStorageService>();
  SharedObjectDataStorage storage{service};
  DataEvents events{storage};

  StorageFixture() { storage.setName("settings"); }

  // The slot record as this storage's next flush would store it.
  json& record() { return service->open("settings", std::nullopt, false)->data(); }
  std::string errorText() const { return storage.error() ? storage.error()->what() : "none"; }
};

TEST_F(StorageFixture, ANeverWrittenSlotLoadsWithoutData) {
  storage.setDataType(DataType::STRING);
  storage.load();
  // A slot without data is a normal load with a null value, not an error.
  EXPECT_EQ(events.take(), Lines{"load: null"});
}

TEST_F(StorageFixture, CompressedTextIsStoredAsBytesWithItsKindAndReadBack) {
  storage.setDataType(DataType::STRING);
  storage.setCompression("lzma");
  storage.save("{}");
  EXPECT_EQ(events.take(), Lines{"save"});
  json stored = service->stored("settings").value();
  ASSERT_TRUE(stored["data"].is_binary());
  EXPECT_EQ(stored["__dataType"], "String");
  EXPECT_EQ(stored["__compression"], "lzma");
  // The position 0 makes the decompression start at the first stored byte.
  ByteArray raw{stored["data"].get_binary(), 0};
  BinUtil::uncompressByteArray(raw, "lzma");
  EXPECT_EQ(raw.toText(), "{}");

  storage.load();
  EXPECT_EQ(events.take(), Lines{"load: {}"});
  EXPECT_EQ(record()["data"], stored["data"]) << "loading never changes the slot's bytes";
}

TEST_F(StorageFixture, StoredKindsAndDeclaredTypes) {
  // A declared type decides what comes out and may need a conversion; without one the stored kind
  // decides, and without either the value stays as it is. In the damaged case the literal is split
  // after "\xfd" because the escape would otherwise take in the 7 as another hex digit.
  struct Case {
    const char* what;
    json record;
    std::optional<std::string> declared;
    std::string expected;
  } cases[] = {
      {"uncompressed text", {{"data", "abc"}, {"__dataType", "String"}}, "String", "load: abc"},
      {"object read as text", {{"data", {{"a", 1}}}, {"__dataType", "Object"}}, "String", "loadError"},
      {"text read as bytes",
       {{"data", "ab"}, {"__dataType", "String"}},
       "ByteArray",
       R"(load: {"bytes":[97,98],"subtype":null})"},
      {"compressed text, no type declared",
       {{"data", lzma("hi")}, {"__dataType", "String"}, {"__compression", "lzma"}},
       std::nullopt,
       "load: hi"},
      {"compressed object",
       {{"data", lzma("\xa1\x61x\x01")}, {"__dataType", "Object"}, {"__compression", "lzma"}},
       std::nullopt,
       R"(load: {"x":1})"},
      {"bytes without a kind",
       {{"data", bytes("ab")}},
       std::nullopt,
       R"(load: {"bytes":[97,98],"subtype":null})"},
      {"damaged compressed bytes",
       {{"data", bytes("\xfd"
                       "7zXZ garbage")},
        {"__dataType", "String"},
        {"__compression", "lzma"}},
       "String",
       "loadError"},
  };
  for (const Case& c : cases) {
    // Writes into the slot's live record, which the storage shares, so no flush is needed before
    // the load.
    record() = c.record;
    storage.setDataType(c.declared);
    storage.load();
    EXPECT_EQ(events.take(), Lines{c.expected}) << c.what;
    EXPECT_EQ(record(), c.record) << c.what;
  }
  // The table only shows that this load fails; the wording is checked here.
  record() = {{"data", {{"a", 1}}}, {"__dataType", "Object"}};
  storage.setDataType(DataType::STRING);
  storage.load();
  EXPECT_EQ(errorText(), "Unsupported conversion from Object to String.");
}

TEST_F(StorageFixture, TheDataKindCheckRefusesWrongKinds) {
  struct Case {
    std::optional<std::string> declared;
    json data;
    std::string error;
  } cases[] = {
      {"String", 42, "The data argument (42) is not a String."},
      {"Object", "text", "The data argument (text) is not an Object."},
      {"ByteArray", json::object(), "The data argument ({}) is not a ByteArray."},
      {std::nullopt, 4.5, "The data argument (4.5) is not a String, Object or a ByteArray."},
      {std::nullopt, true, "The data argument (true) is not a String, Object or a ByteArray."},
  };
  for (const Case& c : cases) {
    storage.setDataType(c.declared);
    storage.save(c.data);
    EXPECT_EQ(events.take(), Lines{"saveError: " + c.error});
    EXPECT_EQ(errorText(), c.error);
    // The kind of error matters too: a wrong argument is told apart from a failure of the storage.
    EXPECT_NE(dynamic_cast<const ArgumentError*>(storage.error().get()), nullptr);
  }
  // The kind is checked before anything is written, so none of the refused saves reached the
  // service.
  EXPECT_FALSE(service->stored("settings"));
  storage.setDataType(DataType::OBJECT);
  // Object is the widest kind: null, bytes and arrays fit it as well as objects.
  for (const json& fits : {json(), json::binary({1}), json::array(), json::object()}) {
    storage.save(fits);
    EXPECT_EQ(events.take(), Lines{"save"}) << fits.dump();
  }
  // Bytes count as Object when that is declared and as ByteArray when nothing is. Null without a
  // declared type counts as Object.
  EXPECT_EQ(storage.checkDataType(json::binary({1})), "Object");
  storage.setDataType(std::nullopt);
  EXPECT_EQ(storage.checkDataType(json::binary({1})), "ByteArray");
  EXPECT_EQ(storage.checkDataType("x"), "String");
  EXPECT_EQ(storage.checkDataType(json()), "Object");
}

TEST_F(StorageFixture, AnUpdateChangesWhatIsStoredAndAFailedChangeStoresNothing) {
  storage.setDataType(DataType::STRING);
  storage.setCompression("lzma");
  std::vector<json> handed;
  // Builds a change that notes what it was handed and adds its text, or starts with the text when
  // nothing usable was stored.
  const auto append = [&handed](std::string text) {
    return [&handed, text](const json& stored) {
      handed.push_back(stored);
      return json(stored.is_string() ? stored.get<std::string>() + text : text);
    };
  };
  storage.update(append("a"));
  storage.update(append("b"));
  EXPECT_EQ(events.take(), (Lines{"save", "save"}));
  // An exception from the change ends as a saveError event instead of reaching the caller; a
  // result of the wrong kind is refused like the argument of a save.
  storage.update([](const json&) -> json { throw ArgumentError("No change."); });
  storage.update([](const json&) { return json(42); });
  EXPECT_EQ(events.take(),
            (Lines{"saveError: No change.", "saveError: The data argument (42) is not a String."}));
  storage.load();
  EXPECT_EQ(events.take(), Lines{"load: ab"});

  // A payload that does not decode is handed over as nothing.
  record()["data"] = bytes("not lzma");
  storage.update(append("c"));
  EXPECT_EQ(events.take(), Lines{"save"});
  // The two failing changes do not note anything, so three entries remain: null for the empty
  // slot, "a" for the second update, and null for the damaged payload.
  EXPECT_EQ(handed, (std::vector<json>{nullptr, "a", nullptr}));
  storage.load();
  EXPECT_EQ(events.take(), Lines{"load: c"});
}

TEST_F(StorageFixture, ADeferredFlushAnswersEveryWaitingSaveAndWipeOnce) {
  storage.setDataType(DataType::STRING);
  service->setDeferFlushes(true);
  storage.save("one");
  storage.wipe();
  EXPECT_TRUE(events.take().empty());
  // The reasons are bits in one number, so a save and a wipe can wait for the same flush.
  EXPECT_EQ(storage.flushReasons(),
            SharedObjectDataStorage::FLUSH_SAVE | SharedObjectDataStorage::FLUSH_WIPE);
  // The first deferral doubles the 100000 bytes asked; the second doubles again.
  EXPECT_EQ(service->minDiskSpaceRequests("settings"), (std::vector<std::int32_t>{100000, 200000}));
  EXPECT_EQ(storage.minDiskSpace(), 400000);
  service->completeDeferredFlushes(true);
  EXPECT_EQ(events.take(), (Lines{"save", "wipe"}));
  EXPECT_EQ(storage.flushReasons(), 0);
  // The wipe emptied the record while the flush was waiting, so "one" is not stored although its
  // save is answered as done.
  EXPECT_EQ(service->stored("settings").value(), json::object());
  service->completeDeferredFlushes(true);
  EXPECT_TRUE(events.take().empty()) << "nothing is answered twice";

  storage.save("two");
  service->completeDeferredFlushes(false);
  // Only the save made since the last answer is told of the failure; the earlier wipe is not
  // answered again.
  EXPECT_EQ(events.take(), Lines{"saveError: Permission denied."});
}

TEST_F(StorageFixture, AWrongKindWhileAFlushIsDeferredLeavesThatFlushItsOwnOutcome) {
  storage.setDataType(DataType::STRING);
  service->setDeferFlushes(true);
  storage.wipe();
  // Fails before it asks for a flush, so it is answered at once and does not join the waiting
  // wipe.
  storage.save(42);
  EXPECT_EQ(events.take(), Lines{"saveError: The data argument (42) is not a String."});
  service->completeDeferredFlushes(true);
  EXPECT_EQ(events.take(), Lines{"wipe"});
}

TEST_F(StorageFixture, RefusedFlushesAndInvalidSlotsAreReported) {
  storage.setDataType(DataType::STRING);
  service->setFailFlushes(true);
  storage.save("x");
  storage.wipe();
  EXPECT_EQ(events.take(), (Lines{"saveError: The storage refused the flush.",
                                  "wipeError: The storage refused the flush."}));
  // Changing the name reports nothing by itself; the slot is opened, and the name refused, at the
  // next load.
  storage.setName("");
  storage.load();
  EXPECT_EQ(events.take(), Lines{"loadError"});
  EXPECT_EQ(errorText(), "Invalid slot name: .");
}

TEST_F(StorageFixture, TheSlotIsOpenedOnceAndAgainWhenNameOrPathChange) {
  storage.setDataType(DataType::STRING);
  storage.save("a");
  storage.load();
  // The save and the load share one opened slot.
  EXPECT_EQ(service->openCount(), 1);
  storage.setName("state");
  storage.load();
  EXPECT_EQ(events.take(), (Lines{"save", "load: a", "load: null"}));
  storage.setPath("/elsewhere");
  storage.save("b");
  // One opening each for the first name, the new name and the new path.
  EXPECT_EQ(service->openCount(), 3);
  EXPECT_EQ(service->stored("state", "/elsewhere").value()["data"], "b");
  EXPECT_EQ(service->stored("settings").value()["data"], "a");
  // A wipe removes only this storage's three properties.
  record()["other"] = 1;
  storage.setPath(std::nullopt);
  storage.setName("settings");
  storage.wipe();
  EXPECT_EQ(service->stored("settings").value(), (json{{"other", 1}}));
}

}  // namespace
}  // namespace abacor
