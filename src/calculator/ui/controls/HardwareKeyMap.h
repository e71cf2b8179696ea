#pragma once

#include <QString>
#include <Qt>
#include <optional>

class QKeyEvent;

namespace abacor {

// Key-downs of the window as the keypad's shortcut codes (KeyCode): the common virtual key
// code of the physical key, or'ed with the Ctrl, Alt and Shift bits held.
//
// The shortcuts name keys by their place on a US keyboard (Shift+8 is "×" whatever the
// layout prints on that key), so the physical key decides where the platform reports it:
//   - a key of the numeric keypad (Qt's KeypadModifier) by what it types now: digits and
//     operators are the numeric-keypad codes 96 … 111, and with Num Lock off its arrows,
//     Home, End, Insert and Delete are those keys;
//   - with scan codes of XKB (X11 and Wayland: the evdev code + 8), the key at that place;
//   - otherwise (no scan code: the offscreen platform, synthesized events) the key of the
//     US layout that types Qt's key, with the Shift it needs there:
//       Key_Plus → Shift+"=" (1024 | 187)    Key_A with Shift → 1024 | 65    Key_F5 → 116
// Keys without a code (modifiers alone, dead keys, letters outside ASCII) give none.
class HardwareKeyMap {
 public:
  enum class ScanCodes { NONE, XKB };

  // The scan codes the platform of that name reports: "xcb" and "wayland…" report XKB.
  static ScanCodes scanCodesOf(const QString& platformName);

  explicit HardwareKeyMap(ScanCodes scanCodes) : scanCodes_(scanCodes) {}
  // The scan codes of the running application's platform.
  HardwareKeyMap();

  std::optional<int> shortcutCode(const QKeyEvent& event) const;

  // The pieces, each without the modifier bits.
  static std::optional<int> keypadKeyCode(int qtKey);
  static std::optional<int> xkbKeyCode(quint32 nativeScanCode);
  // Including the Shift bit where the US layout needs Shift for the key's character.
  static std::optional<int> usKeyCode(int qtKey);
  static int modifierBits(Qt::KeyboardModifiers modifiers);

 private:
  ScanCodes scanCodes_;
};

}  // namespace abacor
