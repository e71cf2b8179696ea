/*
 * Converts a window placement to and from text and leaves the storage work to a text slot,
 * remembering from the last load whether saving is allowed.
 */
#include "calculator/controllers/WindowPlacementStore.h"

namespace abacor {

WindowPlacementStore::WindowPlacementStore(std::shared_ptr<IStorageService> service)
    : slot_(SLOT_NAME, std::move(service)) {}

WindowPlacementStore::Found WindowPlacementStore::load() {
  // Cleared first, so a load that finds nothing leaves no earlier placement behind.
  placement_.reset();
  // The cast holds because each enumerator takes its value from the slot's own enum.
  const auto found = static_cast<Found>(slot_.load(
      [this](const std::string& text) {
        placement_ = WindowPlacement::fromText(text);
        return placement_.has_value();
      },
      "window placement"));
  error_ = slot_.error();
  foreign_ = found == Found::FOREIGN;
  return found;
}

bool WindowPlacementStore::save(const WindowPlacement& placement) {
  // The refusal lasts until another load finds something else; error() keeps the load's message.
  if (foreign_) return false;
  const bool saved = slot_.save(placement.toText());
  error_ = slot_.error();
  return saved;
}

}  // namespace abacor
