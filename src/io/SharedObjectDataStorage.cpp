/*
 * Keeps one data value of a program in a slot of a storage service and reports the outcome of each
 * operation as events. An operation first opens the slot if needed; save, update and wipe then
 * hold it with beginUpdate, change the record in memory and pass it to flush. The bits in
 * flushReasons_ remember which outcomes are still owed, and reportFlush turns them into events,
 * either at once or when the slot's flush listener fires for a deferred flush. Data passes through
 * encode and store on the way in, and through readData and bytesToData on the way out.
 */
#include "io/SharedObjectDataStorage.h"

#include "debug/Logger.h"
#include "io/CorvaneEventType.h"
#include "io/DataType.h"
#include "io/FileStorageService.h"
#include "io/StorageError.h"
#include "utils/BinUtil.h"
#include "utils/BoundedJson.h"
#include "utils/objectParser/PropertyTable.h"

namespace abacor {

namespace {

// Returned by reference so that the getter and the setter below work on the same pointer. Setting
// it to null makes defaultService() create a new FileStorageService on its next call.
std::shared_ptr<IStorageService>& sharedService() {
  static std::shared_ptr<IStorageService> service;
  return service;
}

// A missing key and a value that is no string both give nullopt, so a record with an odd kind or
// compression entry reads as one without it.
std::optional<std::string> textAt(const nlohmann::json& record, const char* key) {
  auto it = record.find(key);
  if (it == record.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace

std::shared_ptr<IStorageService> SharedObjectDataStorage::defaultService() {
  auto& service = sharedService();
  if (!service) service = std::make_shared<FileStorageService>();
  return service;
}

void SharedObjectDataStorage::setDefaultService(std::shared_ptr<IStorageService> service) {
  sharedService() = std::move(service);
}

SharedObjectDataStorage::SharedObjectDataStorage(std::shared_ptr<IStorageService> service)
    : service_(std::move(service)) {}

SharedObjectDataStorage::~SharedObjectDataStorage() {
  // The listener captures this, and the slot may outlive this storage, so it must not stay
  // registered.
  if (slot_) slot_->removeEventListener(flushListener_);
}

void SharedObjectDataStorage::openSlot() {
  // Only name and path are compared; a changed secure flag or service counts from the next opening
  // on.
  if (slot_ && openedName_ == name_ && openedPath_ == path_) return;
  if (!service_) service_ = defaultService();
  // Opened before the old slot is let go: if this throws, the old slot, its listener and the
  // opened names stay as they were, and the next operation tries again.
  auto slot = service_->open(name_, path_, secure_);
  if (slot_) slot_->removeEventListener(flushListener_);
  slot_ = std::move(slot);
  openedName_ = name_;
  openedPath_ = path_;
  flushListener_ = slot_->addEventListener(IStorageSlot::FLUSH_STATUS, [this](const Event& e) {
    // The slot may be shared: a storage with nothing waiting has nothing to answer.
    if (flushReasons_ == 0) return;
    // The pointer form of any_cast gives null instead of throwing when the payload is no bool;
    // that counts as a refusal.
    const bool* written = std::any_cast<bool>(&e.payload);
    if (written == nullptr || !*written) error_ = std::make_shared<StorageError>("Permission denied.");
    reportFlush(written != nullptr && *written);
  });
}

void SharedObjectDataStorage::load() {
  error_.reset();
  nlohmann::json data;
  try {
    data = readData();
  } catch (...) {
    error_ = captureError(std::current_exception());
    dispatchEvent(CorvaneEventType::LOAD_ERROR);
    return;
  }
  // Outside the try block, so an exception thrown by a listener is not reported as a failed load.
  dispatchEvent(CorvaneEventType::LOAD, data);
}

void SharedObjectDataStorage::reload() {
  // An update that changes nothing takes up the record another writer stored meanwhile.
  try {
    openSlot();
    slot_->beginUpdate();
    slot_->endUpdate();
  } catch (...) {
    // The load reports why the slot cannot be read.
  }
  load();
}

// Throws on failure; load() turns that into an event, while update() goes on with null.
nlohmann::json SharedObjectDataStorage::readData() {
  openSlot();
  if (auto problem = slot_->readError()) throw StorageError(*problem);
  const nlohmann::json& record = slot_->data();
  auto it = record.find(propertyName_);
  nlohmann::json value = it == record.end() ? nlohmann::json() : *it;
  std::optional<std::string> kind = textAt(record, PROPERTY_NAME_DATA_TYPE);
  std::optional<std::string> compression = textAt(record, PROPERTY_NAME_COMPRESSION);
  if (value.is_binary()) {
    try {
      // A declared data type wins over the recorded kind when stored bytes are interpreted.
      return bytesToData(value, dataType() ? dataType() : kind, compression);
    } catch (...) {
      // The file itself is sound, so it would be written over at the next save: its
      // payload is all there is of the user's data, so a copy is kept first.
      slot_->keepStoredRecordAside();
      throw;
    }
  }
  // An empty slot stays empty whatever the declared type: "load" then carries no data.
  if (value.is_null()) return value;
  if (dataType() == DataType::BYTE_ARRAY) return nlohmann::json::binary(toBytes(value).bytes);
  // Reached only by values not stored as bytes. A record of kind "String" read with "Object"
  // declared throws here, while a record without a kind passes unchecked.
  if (dataType() && kind && *dataType() != *kind)
    throw Error("Unsupported conversion from " + *kind + " to " + *dataType() + ".");
  return value;
}

nlohmann::json SharedObjectDataStorage::bytesToData(const nlohmann::json& stored,
                                                    const std::optional<std::string>& kind,
                                                    const std::optional<std::string>& compression) const {
  // A copy: the slot's own bytes never change.
  ByteArray bytes{stored.get_binary(), 0};
  // Must come before the kind is looked at, because the kind describes the uncompressed content.
  if (compression) BinUtil::uncompressByteArray(bytes, *compression);
  if (kind == DataType::STRING) return nlohmann::json(bytes.toText());
  if (kind == DataType::OBJECT) return BoundedJson::fromCbor(bytes.bytes);
  // Bytes of another kind, or of none, are handed back as they are.
  return nlohmann::json::binary(std::move(bytes.bytes));
}

SharedObjectDataStorage::Stored SharedObjectDataStorage::encode(const nlohmann::json& data) const {
  // The kind is taken from the data before compression, since afterwards the value is a byte array
  // whatever it was.
  Stored stored{data, checkDataType(data)};
  if (compression()) {
    ByteArray bytes = toBytes(data);
    BinUtil::compressByteArray(bytes, *compression());
    stored.value = nlohmann::json::binary(std::move(bytes.bytes));
  }
  return stored;
}

void SharedObjectDataStorage::store(Stored stored) {
  nlohmann::json& record = slot_->data();
  record[propertyName_] = std::move(stored.value);
  record[PROPERTY_NAME_DATA_TYPE] = std::move(stored.kind);
  // Erasing matters when an earlier save was compressed: a leftover entry would make the next load
  // uncompress plain bytes.
  if (compression())
    record[PROPERTY_NAME_COMPRESSION] = *compression();
  else
    record.erase(PROPERTY_NAME_COMPRESSION);
}

// The slot could not be opened or changed: the update ends, and the operation fails with
// the error being handled.
void SharedObjectDataStorage::failUpdate(int reason) {
  error_ = captureError(std::current_exception());
  if (slot_) slot_->endUpdate();
  flushReasons_ |= reason;
  reportFlush(false);
}

void SharedObjectDataStorage::save(const nlohmann::json& data) {
  error_.reset();
  Stored stored;
  try {
    // Encoded before the slot is touched, so data that cannot be encoded leaves the stored record
    // and its update state alone.
    stored = encode(data);
  } catch (...) {
    // Nothing reached the slot: only this save has failed; a flush still waiting keeps
    // its own outcome.
    error_ = captureError(std::current_exception());
    dispatchEvent(CorvaneEventType::SAVE_ERROR, error_);
    return;
  }
  try {
    openSlot();
    slot_->beginUpdate();
    store(std::move(stored));
  } catch (...) {
    failUpdate(FLUSH_SAVE);
    return;
  }
  flush(FLUSH_SAVE);
}

void SharedObjectDataStorage::update(const Change& change) {
  error_.reset();
  try {
    openSlot();
    slot_->beginUpdate();
  } catch (...) {
    failUpdate(FLUSH_SAVE);
    return;
  }
  nlohmann::json current;
  try {
    current = readData();
  } catch (...) {
    // Nothing usable is stored: the change applies to nothing.
  }
  try {
    // The change and the encoding both finish before store() alters the record, so an exception
    // from either leaves it whole.
    store(encode(change(current)));
  } catch (...) {
    // As for a save whose data does not encode: nothing reached the slot.
    error_ = captureError(std::current_exception());
    slot_->endUpdate();
    dispatchEvent(CorvaneEventType::SAVE_ERROR, error_);
    return;
  }
  flush(FLUSH_SAVE);
}

void SharedObjectDataStorage::wipe() {
  error_.reset();
  try {
    openSlot();
    slot_->beginUpdate();
    nlohmann::json& record = slot_->data();
    // Only these three entries go; others in the record stay. Erasing an absent key does nothing,
    // so wiping an empty slot is still flushed and announced.
    record.erase(propertyName_);
    record.erase(PROPERTY_NAME_DATA_TYPE);
    record.erase(PROPERTY_NAME_COMPRESSION);
  } catch (...) {
    failUpdate(FLUSH_WIPE);
    return;
  }
  flush(FLUSH_WIPE);
}

// A failure here is logged and raises no event.
void SharedObjectDataStorage::keepStoredDataAside() {
  try {
    openSlot();
    slot_->keepStoredRecordAside();
  } catch (const std::exception& e) {
    Logger::warn(this, "The stored data could not be kept aside:", e.what());
  }
}

void SharedObjectDataStorage::flush(int reason) {
  // Added to the bits already waiting, so an immediate result also answers earlier deferred
  // operations.
  flushReasons_ |= reason;
  FlushStatus status;
  try {
    status = slot_->flush(minDiskSpace_);
  } catch (...) {
    error_ = captureError(std::current_exception());
    reportFlush(false);
    return;
  }
  if (status == FlushStatus::FLUSHED) {
    reportFlush(true);
    return;
  }
  // The flush was deferred: the bits stay set for the listener. With a slot of 3,000 bytes and
  // minDiskSpace 100,000 the next request is 200,000, then 400,000. The sum is done in 64 bits and
  // capped, as doubling could overflow an int32.
  std::int64_t larger = std::max<std::int64_t>(static_cast<std::int64_t>(slot_->size()), minDiskSpace_);
  minDiskSpace_ = static_cast<std::int32_t>(std::min<std::int64_t>(2 * larger, INT32_MAX));
}

void SharedObjectDataStorage::reportFlush(bool success) {
  int reasons = flushReasons_;
  // Cleared before any event goes out, so a save started by a listener sets its own bit without
  // having it wiped here. Bits 1 and 2 together (3) give the save event, then the wipe event.
  flushReasons_ = 0;
  if (reasons & FLUSH_SAVE) {
    if (success)
      dispatchEvent(CorvaneEventType::SAVE);
    else
      dispatchEvent(CorvaneEventType::SAVE_ERROR, error_);
  }
  if (reasons & FLUSH_WIPE) {
    if (success)
      dispatchEvent(CorvaneEventType::WIPE);
    else
      dispatchEvent(CorvaneEventType::WIPE_ERROR, error_);
  }
}

const ClassInfo& SharedObjectDataStorage::CLASS_INFO() {
  using T = SharedObjectDataStorage;
  // Built once, on the first call. The factory passes no service, so such a storage takes the
  // default one when it first opens its slot.
  static const ClassInfo INFO("SharedObjectDataStorage", "abacor::SharedObjectDataStorage",
                              PropertyTable<T>()
                                  .inherit(loaderProperties())
                                  .text("name", &T::name, &T::setName)
                                  .optionalText("path", &T::path, &T::setPath)
                                  .text("propertyName", &T::propertyName, &T::setPropertyName)
                                  .boolean("secure", &T::secure, &T::setSecure)
                                  .int32("minDiskSpace", &T::minDiskSpace, &T::setMinDiskSpace)
                                  .build(),
                              [] { return std::make_unique<SharedObjectDataStorage>(); });
  return INFO;
}

const ClassInfo& SharedObjectDataStorage::classInfo() const {
  return CLASS_INFO();
}

}  // namespace abacor
