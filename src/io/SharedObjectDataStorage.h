#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "io/DataLoaderBase.h"
#include "io/IStorageService.h"

namespace abacor {

// A storage over one slot of the storage service. The slot record holds the data under
// `propertyName` ("data"), its kind under "__dataType" and the compression under
// "__compression"; with a compression set, "data" is a byte array of the compressed bytes:
//   compression "lzma", save("{}") → "data": the .xz bytes of "{}", "__dataType": "String",
//   "__compression": "lzma"; load() → "load" with the text "{}"
//
// The slot is opened on the first operation and again whenever name or path has changed.
// load, save, update and wipe announce their outcome before they return, except when the
// service defers a flush: then nothing is announced until the service reports the flush, whose
// one outcome answers every save and wipe waiting for it ("save" before "wipe"); a refused
// deferred flush gives the error "Permission denied.", and each deferral doubles the space
// asked of the next flush (twice the larger of the slot's size and minDiskSpace).
//
// A slot whose stored record cannot be read announces "loadError" and is left as it is.
class SharedObjectDataStorage final : public DataLoaderBase, public IDataStorage {
 public:
  static constexpr const char* PROPERTY_NAME = "data";
  static constexpr const char* PROPERTY_NAME_DATA_TYPE = "__dataType";
  static constexpr const char* PROPERTY_NAME_COMPRESSION = "__compression";
  static constexpr int FLUSH_SAVE = 1;
  static constexpr int FLUSH_WIPE = 2;

  // The service slots are kept in unless one is set: FileStorageService over the per-user
  // data folder, made on first use. The command line and tests may replace it.
  static std::shared_ptr<IStorageService> defaultService();
  static void setDefaultService(std::shared_ptr<IStorageService> service);

  explicit SharedObjectDataStorage(std::shared_ptr<IStorageService> service = nullptr);
  ~SharedObjectDataStorage() override;

  const std::string& name() const { return name_; }
  void setName(const std::string& name) { name_ = name; }
  const std::optional<std::string>& path() const { return path_; }
  void setPath(std::optional<std::string> path) { path_ = std::move(path); }
  const std::string& propertyName() const { return propertyName_; }
  void setPropertyName(const std::string& name) { propertyName_ = name; }
  bool secure() const { return secure_; }
  void setSecure(bool secure) { secure_ = secure; }
  std::int32_t minDiskSpace() const { return minDiskSpace_; }
  void setMinDiskSpace(std::int32_t bytes) { minDiskSpace_ = bytes; }
  int flushReasons() const { return flushReasons_; }
  // The service this storage opens its slot in (from the next opening on).
  void setService(std::shared_ptr<IStorageService> service) { service_ = std::move(service); }

  void load() override;
  void reload() override;
  void save(const nlohmann::json& data) override;
  // Holds the slot (beginUpdate) from reading the stored data to flushing the change: a
  // stored record that cannot be read is handed over as null, and the flush then treats the
  // file as a save does (kept aside when damaged, left alone when unreadable).
  void update(const Change& change) override;
  void wipe() override;
  // The loaded data could not be used (a newer format, a record that does not parse): the
  // next save keeps a copy of the stored file before writing over it.
  void keepStoredDataAside();

  const ClassInfo& classInfo() const override;
  static const ClassInfo& CLASS_INFO();

 private:
  std::shared_ptr<IStorageService> service_;
  std::string name_;
  std::optional<std::string> path_;
  std::string propertyName_ = PROPERTY_NAME;
  bool secure_ = false;
  std::int32_t minDiskSpace_ = 100000;
  int flushReasons_ = 0;
  std::shared_ptr<IStorageSlot> slot_;
  std::string openedName_;
  std::optional<std::string> openedPath_;
  ListenerId flushListener_ = 0;

  // The stored form of data: its record value and the kind to record.
  struct Stored {
    nlohmann::json value;
    std::string kind;
  };

  void openSlot();
  Stored encode(const nlohmann::json& data) const;
  void store(Stored stored);
  void failUpdate(int reason);
  nlohmann::json readData();
  nlohmann::json bytesToData(const nlohmann::json& stored, const std::optional<std::string>& kind,
                             const std::optional<std::string>& compression) const;
  void flush(int reason);
  void reportFlush(bool success);
};

}  // namespace abacor
