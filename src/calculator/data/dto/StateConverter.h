#pragma once

#include <cstdint>
#include <functional>

#include "calculator/data/dto/StateDTO.h"

namespace abacor {

// Moves the saved state between its record and the model. The only state kept is the
// model's lastAppVersion; the converter reaches it through a getter and a setter, so any
// model with lastAppVersion() and setLastAppVersion(int32) fits:
//   StateConverter converter(model);
//   converter.saveState().appVersion() → 3009 (the app's own version code)
//   record {"appVersion": 3005} → restoreState → model.lastAppVersion() == 3005
class StateConverter {
 public:
  using Getter = std::function<std::int32_t()>;
  using Setter = std::function<void(std::int32_t)>;

  StateConverter(Getter lastAppVersion, Setter setLastAppVersion)
      : get_(std::move(lastAppVersion)), set_(std::move(setLastAppVersion)) {}

  template <class Model>
  requires requires(Model& m) {
    { m.lastAppVersion() } -> std::convertible_to<std::int32_t>;
    m.setLastAppVersion(std::int32_t{});
  }
  explicit StateConverter(Model& model)
      : StateConverter([&model] { return static_cast<std::int32_t>(model.lastAppVersion()); },
                       [&model](std::int32_t code) { model.setLastAppVersion(code); }) {}

  // Sets the record's appVersion to the app's version code and gives the record back.
  StateDTO& saveState(StateDTO& record) const;
  StateDTO saveState() const;
  // Sets the model's lastAppVersion from the record (the model announces the change).
  void restoreState(const StateDTO& record) const { set_(record.appVersion()); }
  std::int32_t lastAppVersion() const { return get_(); }

 private:
  Getter get_;
  Setter set_;
};

}  // namespace abacor
