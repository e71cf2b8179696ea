#pragma once

#include <memory>
#include <optional>
#include <string>

#include "calculator/controllers/TextSlot.h"
#include "calculator/data/window/WindowPlacement.h"
#include "io/IStorageService.h"

namespace abacor {

// Keeps the desktop window's placement in the slot "window" of the storage service, beside
// "settings" and "state" and in the same form (LZMA-compressed UTF-8 JSON text), so the
// settings record does not change for it.
//
//   load: reads the slot; NOTHING when there is none, PLACEMENT with placement() set,
//         DAMAGED when the slot file cannot be read, FOREIGN when it holds something that is
//         not a placement of this format (a later version's, or anything else). The file is
//         never touched by reading.
//   save: writes the placement. After a FOREIGN load it writes nothing and returns false,
//         so another version's record is not overwritten; after a DAMAGED load the storage
//         service keeps the unreadable file aside ("window.slot.damaged") as it writes.
class WindowPlacementStore {
 public:
  static constexpr const char* SLOT_NAME = "window";

  // As the slot's load tells it.
  enum class Found {
    NOTHING = static_cast<int>(TextSlot::Found::NOTHING),
    PLACEMENT = static_cast<int>(TextSlot::Found::RECORD),
    DAMAGED = static_cast<int>(TextSlot::Found::DAMAGED),
    FOREIGN = static_cast<int>(TextSlot::Found::FOREIGN),
  };

  // None: the storage's default service (the per-user data folder).
  explicit WindowPlacementStore(std::shared_ptr<IStorageService> service = nullptr);

  Found load();
  const std::optional<WindowPlacement>& placement() const { return placement_; }
  // Why the last load or save failed, for the log.
  const std::string& error() const { return error_; }

  bool save(const WindowPlacement& placement);

 private:
  TextSlot slot_;
  std::optional<WindowPlacement> placement_;
  std::string error_;
  bool foreign_ = false;
};

}  // namespace abacor
