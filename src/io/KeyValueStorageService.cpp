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
    try {
      if (auto text = store_->getItem(key_))
        record_ = SlotFile::decode(KeyValueStorageService::fromBase64(*text));
    } catch (const std::exception& e) {
      readError_ = e.what();
      record_ = nlohmann::json::object();
    }
  }

  nlohmann::json& data() override { return record_; }
  std::optional<std::string> readError() const override { return readError_; }
  std::size_t size() const override { return SlotFile::encode(record_).size(); }

  FlushStatus flush(std::int32_t) override {
    const std::string text = KeyValueStorageService::toBase64(SlotFile::encode(record_));
    try {
      if (readError_) {
        if (auto damaged = store_->getItem(key_)) store_->setItem(key_ + ".damaged", *damaged);
      }
      store_->setItem(key_, text);
    } catch (const std::exception& e) {
      throw StorageError("The slot \"" + key_ + "\" was not saved: " + e.what());
    }
    readError_.reset();
    return FlushStatus::FLUSHED;
  }

 private:
  std::shared_ptr<IKeyValueStore> store_;
  std::string key_;
  nlohmann::json record_ = nlohmann::json::object();
  std::optional<std::string> readError_;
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
