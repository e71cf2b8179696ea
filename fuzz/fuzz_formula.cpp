// Bytes as key actions on a fresh app core: taps, long presses and hardware shortcuts
// through the keypad into the keypad controller, "=" and the memory keys included.
//
// Each byte is one action: below 86 a tap on the action of that index in the action table,
// from 86 to 171 a long press on it (a digits pop-up it opens gets the value of the byte),
// from 172 to 254 a key-down of a shortcut, and 255 a pause that lets the delayed calls run.
//
// Checks: nothing crashes, no exception escapes, and after every action the invariants of
// the models hold (KeypadDriver::brokenInvariant).
#include <cstdint>
#include <exception>
#include <string>
#include <typeinfo>

#include "calculator/keypad/KeyActionTable.h"
#include "calculator/support/KeypadDriver.h"
#include "support/FuzzCheck.h"

namespace {

void act(abacor::KeypadDriver& app, std::uint8_t b) {
  using abacor::KeyActionTable;
  const auto actions = KeyActionTable::actions();
  const auto shortcuts = KeyActionTable::shortcuts();
  const std::size_t n = actions.size();
  if (b < n) {
    app.keypad().tap(actions[b].id);
  } else if (b < 2 * n) {
    if (auto popup = app.keypad().longPress(actions[b - n].id))
      app.keypad().setDigits(popup->minimum + b % (popup->maximum - popup->minimum + 1));
  } else if (b < 255) {
    app.keypad().keyDown(shortcuts[(b - 2 * n) % shortcuts.size()].code);
  } else {
    app.session().settle();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace abacor;
  try {
    KeypadDriver app;
    fuzzCheck(app.started(), "the app core did not start");
    for (std::size_t i = 0; i < size; ++i) {
      act(app, data[i]);
      const std::string broken = app.brokenInvariant();
      fuzzCheck(broken.empty(), "an invariant of the models broke",
                "after action " + std::to_string(i) + ": " + broken);
    }
  } catch (const std::exception& e) {
    fuzzFail("an exception escaped the keypad", std::string(typeid(e).name()) + ": " + e.what());
  }
  return 0;
}
