/*
 * Defines the five shared format objects with their starting digit counts, and resets those counts
 * on request.
 */
#include "calculator/data/constants/ResultDisplayFormat.h"

namespace abacor {

constinit const EnumLock ResultDisplayFormat::LOCK{};
constinit const EnumType ResultDisplayFormat::TYPE{"ResultDisplayFormat", &ResultDisplayFormat::LOCK,
                                                   &ResultDisplayFormat::tagged};
// These starting counts are separate from the class-wide default variables: changing a default has
// no effect on a format until resetDigits() runs.
constinit const ResultDisplayFormat ResultDisplayFormat::NORMAL_1{"NORMAL_1", 3};
constinit const ResultDisplayFormat ResultDisplayFormat::NORMAL_2{"NORMAL_2", 0};
constinit const ResultDisplayFormat ResultDisplayFormat::FIXED{"FIXED", 3};
constinit const ResultDisplayFormat ResultDisplayFormat::SCIENTIFIC{"SCIENTIFIC", 7};
constinit const ResultDisplayFormat ResultDisplayFormat::ENGINEERING{"ENGINEERING", 4};

std::span<const EnumBase* const> ResultDisplayFormat::tagged() {
  static const EnumBase* const VALUES[] = {&NORMAL_1, &NORMAL_2, &FIXED, &SCIENTIFIC, &ENGINEERING};
  return VALUES;
}

// Only the counts change and no event is announced here, so a listener to the view model's format
// learns of it when the format is set again.
void ResultDisplayFormat::resetDigits() {
  NORMAL_1.setDigits(defaultDigitsNormal);
  FIXED.setDigits(defaultDigitsFixed);
  SCIENTIFIC.setDigits(defaultDigitsScientific);
  ENGINEERING.setDigits(defaultDigitsEngineering);
}

}  // namespace abacor
