#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "io/DataControllerBase.h"
#include "io/IDataLoader.h"

namespace abacor {

// A controller over one loader, the counterpart of DataStorageControllerBase: "load" is
// announced again with the same payload (subclasses replace onLoaderLoad), "loadError" with
// the loader's error.
class DataLoaderControllerBase : public DataControllerBase {
 public:
  ~DataLoaderControllerBase() override;

  IDataLoader* dataLoader() const { return loader_.get(); }

 protected:
  // Raises "Illegal abstract method call." unless a subclass replaces it.
  virtual std::unique_ptr<IDataLoader> createDataLoader();
  // A class that is no loader raises an ArgumentError "Class X is not an IDataLoader.".
  std::unique_ptr<IDataLoader> _createDataLoader(const ClassInfo& type, const nlohmann::json& config);
  void setupDataLoader();

  virtual void onLoaderLoad(const Event& event);

 private:
  std::unique_ptr<IDataLoader> loader_;
};

}  // namespace abacor
