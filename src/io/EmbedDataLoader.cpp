/*
 * Looks up an embedded file by path and delivers its bytes through events, so a failed load
 * reaches the caller as a notification and a stored error, not as an exception.
 */
#include "io/EmbedDataLoader.h"

#include "io/CorvaneEventType.h"
#include "io/EmbeddedResources.h"
#include "utils/objectParser/PropertyTable.h"

namespace abacor {

void EmbedDataLoader::load() {
  // Clears the error of an earlier load, which error() would otherwise still report after a
  // success.
  error_.reset();
  nlohmann::json content;
  try {
    auto bytes = EmbeddedResources::get(dataClass_);
    if (!bytes) throw Error("No embedded data file " + dataClass_ + ".");
    content = nlohmann::json::binary(std::vector<std::uint8_t>(bytes->begin(), bytes->end()));
    checkDataType(content);
  } catch (...) {
    error_ = captureError(std::current_exception());
    dispatchEvent(CorvaneEventType::LOAD_ERROR);
    return;
  }
  // Dispatched outside the try block, so an exception from a listener is not reported as a failed
  // load.
  dispatchEvent(CorvaneEventType::LOAD, content);
}

const ClassInfo& EmbedDataLoader::CLASS_INFO() {
  using T = EmbedDataLoader;
  static const ClassInfo INFO("EmbedDataLoader", "abacor::EmbedDataLoader",
                              PropertyTable<T>()
                                  .inherit(loaderProperties())
                                  .text("dataClass", &T::dataClass, &T::setDataClass)
                                  .build(),
                              [] { return std::make_unique<EmbedDataLoader>(); });
  return INFO;
}

const ClassInfo& EmbedDataLoader::classInfo() const {
  return CLASS_INFO();
}

}  // namespace abacor
