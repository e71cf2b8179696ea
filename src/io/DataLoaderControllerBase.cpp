/*
 * Builds a loader from a class record and a configuration, owns it and passes its notifications
 * on. A subclass supplies createDataLoader() and then calls setupDataLoader(), which needs the
 * subclass already constructed because it makes a virtual call.
 */
#include "io/DataLoaderControllerBase.h"

#include "io/CorvaneEventType.h"

namespace abacor {

DataLoaderControllerBase::~DataLoaderControllerBase() = default;

std::unique_ptr<IDataLoader> DataLoaderControllerBase::createDataLoader() {
  throw AbstractMethodError();
}

std::unique_ptr<IDataLoader> DataLoaderControllerBase::_createDataLoader(const ClassInfo& type,
                                                                         const nlohmann::json& config) {
  std::unique_ptr<ITypedObject> object = type.create();
  auto* loader = dynamic_cast<IDataLoader*>(object.get());
  if (loader == nullptr) throw ArgumentError("Class " + type.fullName() + " is not an IDataLoader.");
  ObjectParser(true).parseObjectTo(config, *object);
  // Ownership moves only after parsing; until here a throw still destroys the object.
  object.release();
  return std::unique_ptr<IDataLoader>(loader);
}

void DataLoaderControllerBase::setupDataLoader() {
  loader_ = createDataLoader();
  loader_->addEventListener(CorvaneEventType::LOAD, [this](const Event& e) { onLoaderLoad(e); });
  // The error is read from the loader when the event arrives, so the event's own payload is not
  // used.
  loader_->addEventListener(CorvaneEventType::LOAD_ERROR,
                            [this](const Event& e) { dispatchEvent(e.type, loader_->error()); });
}

void DataLoaderControllerBase::onLoaderLoad(const Event& event) {
  dispatchEvent(event.type, event.payload);
}

}  // namespace abacor
