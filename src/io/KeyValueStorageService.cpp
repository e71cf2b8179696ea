#include "io/KeyValueStorageService.h"

#include <array>

#include "io/FileStorageService.h"
#include "io/SlotFile.h"
#include "io/StorageError.h"

namespace abacor {

namespace {

constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

class KeyValueSlot final : public IStorageSlot {
 public:
  KeyValueSlot(std::shared_ptr<IKeyValueStore> store, std::string key)
      : store_(std::move(store)), key_(std::move(key)) {
    read();
  }

  nlohmann::json& data() override { return record_; }
  std::optional<std::string> readError() const override { return readError_; }
  std::size_t size() const override { return SlotFile::encode(record_).size(); }

  void beginUpdate() override {
    // Another page of the same site (a second tab) may have saved since this record was
    // read: its record is the one to change, not the stale copy in memory.
    std::optional<std::string> text;
    try {
      text = store_->getItem(key_);
    } catch (const std::exception&) {
      return;  // the flush reports what the store refuses
    }
    if (text != storedText_) read();
  }

  void keepStoredRecordAside() override {
    if (!readError_ && storedText_) keepAside_ = true;
  }

  FlushStatus flush(std::int32_t) override {
    const std::string text = KeyValueStorageService::toBase64(SlotFile::encode(record_));
    try {
      if ((readError_ || keepAside_) && storedText_) keepCopy(*storedText_);
      store_->setItem(key_, text);
    } catch (const std::exception& e) {
      throw StorageError("The slot \"" + key_ + "\" was not saved: " + e.what());
    }
    storedText_ = text;
    readError_.reset();
    keepAside_ = false;
    return FlushStatus::FLUSHED;
  }

 private:
  std::shared_ptr<IKeyValueStore> store_;
  std::string key_;
  nlohmann::json record_ = nlohmann::json::object();
  std::optional<std::string> readError_;
  // The item's text as last read or written; no value when there was none.
  std::optional<std::string> storedText_;
  bool keepAside_ = false;

  void read() {
    record_ = nlohmann::json::object();
    readError_.reset();
    keepAside_ = false;
    try {
      storedText_ = store_->getItem(key_);
      if (storedText_) record_ = SlotFile::decode(KeyValueStorageService::fromBase64(*storedText_));
    } catch (const std::exception& e) {
      readError_ = e.what();
      record_ = nlohmann::json::object();
    }
  }

  std::string copyKey(int number) const {
    std::string key = key_;
    key.append(KeyValueStorageService::DAMAGED_SUFFIX);
    if (number > 1) key.append(1, '.').append(std::to_string(number));
    return key;
  }

  // Keeps the stored text under the first free of "<key>.damaged", "<key>.damaged.2", …;
  // when all KEEP_DAMAGED are taken the oldest ("<key>.damaged") goes and the others move
  // down, so no copy but the oldest is ever written over. A text kept already is not kept
  // twice (a save that failed after keeping it).
  void keepCopy(const std::string& text) {
    std::array<std::optional<std::string>, KeyValueStorageService::KEEP_DAMAGED> copies;
    for (int n = 1; n <= KeyValueStorageService::KEEP_DAMAGED; ++n) {
      copies[n - 1] = store_->getItem(copyKey(n));
      if (copies[n - 1] == text) return;
      if (!copies[n - 1]) {
        store_->setItem(copyKey(n), text);
        return;
      }
    }
    for (int n = 1; n < KeyValueStorageService::KEEP_DAMAGED; ++n) store_->setItem(copyKey(n), *copies[n]);
    store_->setItem(copyKey(KeyValueStorageService::KEEP_DAMAGED), text);
  }
};

}  // namespace

KeyValueStorageService::KeyValueStorageService(std::shared_ptr<IKeyValueStore> store)
    : store_(std::move(store)) {}

std::string KeyValueStorageService::keyOf(const std::string& name, const std::optional<std::string>& path) {
  // The file path below a directory "abacor" is the key: "abacor" + "/state.slot".
  std::string prefix = KEY_PREFIX;
  prefix.pop_back();
  return FileStorageService::slotFilePathIn(prefix, name, path);
}

std::shared_ptr<IStorageSlot> KeyValueStorageService::open(const std::string& name,
                                                           const std::optional<std::string>& path, bool) {
  const std::string key = keyOf(name, path);
  if (auto slot = open_[key].lock()) return slot;
  auto slot = std::make_shared<KeyValueSlot>(store_, key);
  open_[key] = slot;
  return slot;
}

std::string KeyValueStorageService::toBase64(const std::string& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 3; ++k)
      group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    for (std::size_t k = 0; k < 4; ++k) out += k <= n ? BASE64_DIGITS[(group >> (18 - 6 * k)) & 63] : '=';
  }
  return out;
}

std::string KeyValueStorageService::fromBase64(const std::string& text) {
  std::array<int, 256> value{};
  value.fill(-1);
  for (std::size_t i = 0; i < BASE64_DIGITS.size(); ++i)
    value[static_cast<unsigned char>(BASE64_DIGITS[i])] = static_cast<int>(i);
  if (text.size() % 4 != 0) throw StorageError("The stored slot is not base64 text.");
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    std::uint32_t group = 0;
    int padding = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const char c = text[i + k];
      const bool last = i + 4 == text.size();
      if (c == '=' && last && k >= 2 && (k == 3 || text[i + 3] == '=')) {
        ++padding;
        group <<= 6;
        continue;
      }
      const int v = value[static_cast<unsigned char>(c)];
      if (v < 0 || padding > 0) throw StorageError("The stored slot is not base64 text.");
      group = group << 6 | static_cast<std::uint32_t>(v);
    }
    for (int k = 0; k < 3 - padding; ++k) out += static_cast<char>((group >> (16 - 8 * k)) & 0xFF);
  }
  return out;
}

}  // namespace abacor
