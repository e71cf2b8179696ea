#include <gtest/gtest.h>

#include <QKeyEvent>

#include "calculator/keypad/KeyCode.h"
#include "calculator/ui/controls/HardwareKeyMap.h"

namespace abacor {
namespace {

using K = KeyCode;
using ScanCodes = HardwareKeyMap::ScanCodes;

constexpr Qt::KeyboardModifiers NONE = Qt::NoModifier;
constexpr Qt::KeyboardModifiers SHIFT = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers CTRL = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers ALT = Qt::AltModifier;
constexpr Qt::KeyboardModifiers KEYPAD = Qt::KeypadModifier;

struct Case {
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  quint32 scanCode;  // XKB: the evdev code + 8; 0 for none
  std::optional<int> code;
};

std::optional<int> codeOf(const Case& c, ScanCodes scanCodes) {
  QKeyEvent event(QEvent::KeyPress, c.qtKey, c.modifiers, c.scanCode, 0, 0);
  return HardwareKeyMap(scanCodes).shortcutCode(event);
}

// Without scan codes the character Qt reports decides, as typed on a US layout: the Shift a
// character needs there is part of its code, so "+" is Shift+"=" with or without the
// modifier in the event.
TEST(HardwareKeyMapTest, WithoutScanCodesKeysAreTheUsKeysTypingThem) {
  const Case cases[] = {
      {Qt::Key_7, NONE, 0, K::digit(7)},
      {Qt::Key_S, NONE, 0, K::letter('S')},
      {Qt::Key_S, SHIFT, 0, K::shift(K::letter('S'))},
      {Qt::Key_S, CTRL | SHIFT, 0, K::shortcut(K::letter('S'), true, false, true)},
      {Qt::Key_Equal, NONE, 0, K::EQUALS},
      {Qt::Key_Equal, CTRL, 0, K::ctrl(K::EQUALS)},
      {Qt::Key_Plus, SHIFT, 0, K::shift(K::EQUALS)},
      {Qt::Key_Plus, NONE, 0, K::shift(K::EQUALS)},
      {Qt::Key_Asterisk, SHIFT, 0, K::shift(K::digit(8))},
      {Qt::Key_Percent, SHIFT, 0, K::shift(K::digit(5))},
      {Qt::Key_Percent, ALT | SHIFT, 0, K::shortcut(K::digit(5), false, true, true)},
      {Qt::Key_ParenLeft, NONE, 0, K::shift(K::digit(9))},
      {Qt::Key_Minus, NONE, 0, K::MINUS},
      {Qt::Key_Slash, NONE, 0, K::SLASH},
      {Qt::Key_Backslash, NONE, 0, K::BACKSLASH},
      {Qt::Key_Period, NONE, 0, K::PERIOD},
      {Qt::Key_Comma, NONE, 0, K::COMMA},
      {Qt::Key_Space, NONE, 0, K::SPACE},
      {Qt::Key_Return, NONE, 0, K::ENTER},
      {Qt::Key_Enter, NONE, 0, K::ENTER},
      {Qt::Key_Escape, NONE, 0, K::ESCAPE},
      {Qt::Key_Backspace, NONE, 0, K::BACKSPACE},
      {Qt::Key_Delete, NONE, 0, K::DELETE},
      {Qt::Key_Insert, NONE, 0, K::INSERT},
      {Qt::Key_Home, CTRL, 0, K::ctrl(K::HOME)},
      {Qt::Key_End, NONE, 0, K::END},
      {Qt::Key_Left, NONE, 0, K::LEFT},
      {Qt::Key_Down, NONE, 0, K::DOWN},
      {Qt::Key_F1, NONE, 0, K::function(1)},
      {Qt::Key_F12, NONE, 0, K::function(12)},
      {Qt::Key_Shift, SHIFT, 0, std::nullopt},
      {Qt::Key_Control, CTRL, 0, std::nullopt},
      {Qt::Key_Adiaeresis, NONE, 0, std::nullopt},
      {Qt::Key_Dead_Circumflex, NONE, 0, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(codeOf(c, ScanCodes::NONE), c.code) << std::hex << c.qtKey;
}

// The numeric keypad on any platform: what the key types now decides, so with Num Lock off
// its 8 is the Up key.
TEST(HardwareKeyMapTest, NumericKeypadKeysAreTheirOwnCodes) {
  const Case cases[] = {
      {Qt::Key_0, KEYPAD, 90, K::numpad(0)},
      {Qt::Key_9, KEYPAD, 81, K::numpad(9)},
      {Qt::Key_Asterisk, KEYPAD, 63, K::NUMPAD_MULTIPLY},
      {Qt::Key_Plus, KEYPAD, 86, K::NUMPAD_ADD},
      {Qt::Key_Minus, KEYPAD, 82, K::NUMPAD_SUBTRACT},
      {Qt::Key_Slash, KEYPAD, 106, K::NUMPAD_DIVIDE},
      {Qt::Key_Enter, KEYPAD, 104, K::NUMPAD_ENTER},
      {Qt::Key_Comma, KEYPAD, 91, 110},
      {Qt::Key_Up, KEYPAD, 80, K::UP},
      {Qt::Key_Home, KEYPAD, 79, K::HOME},
      {Qt::Key_Delete, KEYPAD, 91, K::DELETE},
  };
  for (ScanCodes scanCodes : {ScanCodes::NONE, ScanCodes::XKB}) {
    for (const Case& c : cases) EXPECT_EQ(codeOf(c, scanCodes), c.code) << std::hex << c.qtKey;
  }
}

// With XKB scan codes the place of the key decides, whatever the layout prints on it: the
// German layout's Z sits where the US Y is and its "+" where the US "]" is; Shift+8 there
// types "(" but is still Shift+8 ("×"); the French layout's "&" is the US 1 and its A the
// US Q. A scan code outside the table falls back to Qt's key.
TEST(HardwareKeyMapTest, WithScanCodesThePhysicalKeyDecides) {
  constexpr int RIGHT_BRACKET = 221;
  const Case cases[] = {
      {Qt::Key_Z, NONE, 29, K::letter('Y')},
      {Qt::Key_Y, NONE, 52, K::letter('Z')},
      {Qt::Key_ssharp, NONE, 20, K::MINUS},
      {Qt::Key_Plus, NONE, 35, RIGHT_BRACKET},
      {Qt::Key_ParenLeft, SHIFT, 17, K::shift(K::digit(8))},
      {Qt::Key_Ampersand, NONE, 10, K::digit(1)},
      {Qt::Key_A, CTRL, 24, K::ctrl(K::letter('Q'))},
      {Qt::Key_Equal, CTRL, 21, K::ctrl(K::EQUALS)},
      {Qt::Key_Backslash, NONE, 51, K::BACKSLASH},
      {Qt::Key_Return, NONE, 36, K::ENTER},
      {Qt::Key_Delete, NONE, 119, K::DELETE},
      {Qt::Key_Insert, NONE, 118, K::INSERT},
      {Qt::Key_Left, NONE, 113, K::LEFT},
      {Qt::Key_F11, NONE, 95, K::function(11)},
      {Qt::Key_Shift, SHIFT, 50, std::nullopt},
      {Qt::Key_S, NONE, 600, K::letter('S')},
      {Qt::Key_S, NONE, 3, K::letter('S')},
  };
  for (const Case& c : cases) EXPECT_EQ(codeOf(c, ScanCodes::XKB), c.code) << c.scanCode;
  // The same events on a platform without scan codes go by Qt's key.
  EXPECT_EQ(codeOf(cases[0], ScanCodes::NONE), K::letter('Z'));
}

TEST(HardwareKeyMapTest, PlatformsWithXkbScanCodes) {
  EXPECT_EQ(HardwareKeyMap::scanCodesOf("xcb"), ScanCodes::XKB);
  EXPECT_EQ(HardwareKeyMap::scanCodesOf("wayland-egl"), ScanCodes::XKB);
  EXPECT_EQ(HardwareKeyMap::scanCodesOf("offscreen"), ScanCodes::NONE);
  EXPECT_EQ(HardwareKeyMap::scanCodesOf("windows"), ScanCodes::NONE);
}

}  // namespace
}  // namespace abacor
