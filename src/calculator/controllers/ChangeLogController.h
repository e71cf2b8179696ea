#pragma once

#include <memory>
#include <string>

#include "calculator/data/ChangeLogModel.h"
#include "calculator/data/constants/DataStorageConst.h"
#include "io/DataLoaderControllerBase.h"

namespace abacor {

// Loads the embedded change-log file into the change-log model.
//   initialize: creates the loader (the embedded file as raw bytes), announces "init";
//   load:       loads at once; the bytes are read as UTF-8 JSON text and parsed into the
//               model through the shared object parser, then "load" is passed on with the
//               loader's payload. A JSON syntax error or a malformed change log announces
//               "parseError" (with its message) before that "load"; the model keeps what it
//               had. A file that cannot be loaded announces "loadError" with the error.
class ChangeLogController final : public DataLoaderControllerBase {
 public:
  explicit ChangeLogController(ChangeLogModel& model,
                               std::string dataClass = DataStorageConst::CHANGE_LOG_FILE)
      : model_(model), dataClass_(std::move(dataClass)) {}

  ChangeLogModel& model() { return model_; }

  void initialize();
  void load();

 protected:
  std::unique_ptr<IDataLoader> createDataLoader() override;
  void onLoaderLoad(const Event& event) override;

 private:
  ChangeLogModel& model_;
  std::string dataClass_;
};

}  // namespace abacor
