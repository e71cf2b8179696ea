#pragma once

#include <string>

#include "io/DataLoaderBase.h"

namespace abacor {

// Loads one data file embedded in the application (resources/, EmbeddedResources): its raw
// bytes, checked against the declared data type, are the payload of "load".
//   dataClass "changelog/changeLog.json", data type "ByteArray" → "load" with its bytes
// A file that is not embedded, or a declared type other than "ByteArray" (the content is
// bytes), gives "loadError".
class EmbedDataLoader final : public DataLoaderBase {
 public:
  explicit EmbedDataLoader(std::string dataClass = "") : dataClass_(std::move(dataClass)) {}

  const std::string& dataClass() const { return dataClass_; }
  void setDataClass(const std::string& dataClass) { dataClass_ = dataClass; }

  void load() override;

  const ClassInfo& classInfo() const override;
  static const ClassInfo& CLASS_INFO();

 private:
  std::string dataClass_;
};

}  // namespace abacor
