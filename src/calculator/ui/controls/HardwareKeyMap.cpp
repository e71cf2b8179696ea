#include "calculator/ui/controls/HardwareKeyMap.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <array>

#include "calculator/keypad/KeyCode.h"
#include "calculator/keypad/UsKeyboard.h"

namespace abacor {

namespace {

using K = KeyCode;

// Virtual key codes of keys that have no constant in KeyCode (no shortcut uses them).
constexpr int TAB = 9;
constexpr int CLEAR = 12;
constexpr int PAGE_UP = 33;
constexpr int PAGE_DOWN = 34;
constexpr int ISO_EXTRA = 226;  // the key left of Z on ISO keyboards

// Linux evdev key codes (XKB scan codes are these + 8) to virtual key codes; 0 for a key
// without one (the modifiers, Num Lock, Caps Lock).
constexpr std::array<unsigned char, 112> EVDEV{
    0, K::ESCAPE, 49, 50, 51, 52, 53, 54, 55, 56, 57, 48, K::MINUS, K::EQUALS, K::BACKSPACE, TAB,
    // 16: Q W E R T Y U I O P [ ] Enter LeftCtrl
    'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', K::LEFT_BRACKET, K::RIGHT_BRACKET, K::ENTER, 0,
    // 30: A S D F G H J K L ; ' ` LeftShift \  .
    'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', K::SEMICOLON, K::QUOTE, K::BACKQUOTE, 0, K::BACKSLASH,
    // 44: Z X C V B N M , . / RightShift KP* LeftAlt Space CapsLock
    'Z', 'X', 'C', 'V', 'B', 'N', 'M', K::COMMA, K::PERIOD, K::SLASH, 0, K::NUMPAD_MULTIPLY, 0, K::SPACE, 0,
    // 59: F1 … F10, NumLock, ScrollLock
    112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 0, 0,
    // 71: KP7 KP8 KP9 KP- KP4 KP5 KP6 KP+ KP1 KP2 KP3 KP0 KP.
    103, 104, 105, K::NUMPAD_SUBTRACT, 100, 101, 102, K::NUMPAD_ADD, 97, 98, 99, 96, K::NUMPAD_DECIMAL,
    // 84: -, Zenkaku, ISO extra key, F11, F12, 89 … 95
    0, 0, ISO_EXTRA, 122, 123, 0, 0, 0, 0, 0, 0, 0,
    // 96: KPEnter RightCtrl KP/ SysRq RightAlt LineFeed Home Up PageUp Left Right End Down
    //     PageDown Insert Delete
    K::NUMPAD_ENTER, 0, K::NUMPAD_DIVIDE, 0, 0, 0, K::HOME, K::UP, PAGE_UP, K::LEFT, K::RIGHT, K::END,
    K::DOWN, PAGE_DOWN, K::INSERT, K::DELETE};

constexpr quint32 XKB_OFFSET = 8;

// Keys that are the same on every layout and keypad state.
std::optional<int> navigationKeyCode(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Escape:
      return K::ESCAPE;
    case Qt::Key_Tab:
      return TAB;
    case Qt::Key_Backtab:
      return K::shift(TAB);
    case Qt::Key_Backspace:
      return K::BACKSPACE;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return K::ENTER;
    case Qt::Key_Insert:
      return K::INSERT;
    case Qt::Key_Delete:
      return K::DELETE;
    case Qt::Key_Home:
      return K::HOME;
    case Qt::Key_End:
      return K::END;
    case Qt::Key_Left:
      return K::LEFT;
    case Qt::Key_Up:
      return K::UP;
    case Qt::Key_Right:
      return K::RIGHT;
    case Qt::Key_Down:
      return K::DOWN;
    case Qt::Key_PageUp:
      return PAGE_UP;
    case Qt::Key_PageDown:
      return PAGE_DOWN;
    case Qt::Key_Clear:
      return CLEAR;
    default:
      break;
  }
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return K::function(qtKey - Qt::Key_F1 + 1);
  return std::nullopt;
}

}  // namespace

HardwareKeyMap::ScanCodes HardwareKeyMap::scanCodesOf(const QString& platformName) {
  return platformName == QLatin1String("xcb") || platformName.startsWith(QLatin1String("wayland"))
             ? ScanCodes::XKB
             : ScanCodes::NONE;
}

HardwareKeyMap::HardwareKeyMap() : scanCodes_(scanCodesOf(QGuiApplication::platformName())) {}

std::optional<int> HardwareKeyMap::shortcutCode(const QKeyEvent& event) const {
  const int qtKey = event.key();
  std::optional<int> code;
  if (event.modifiers().testFlag(Qt::KeypadModifier)) code = keypadKeyCode(qtKey);
  if (!code && scanCodes_ == ScanCodes::XKB && event.nativeScanCode() != 0)
    code = xkbKeyCode(event.nativeScanCode());
  if (!code) code = usKeyCode(qtKey);
  if (!code) return std::nullopt;
  return *code | modifierBits(event.modifiers());
}

std::optional<int> HardwareKeyMap::keypadKeyCode(int qtKey) {
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return K::numpad(qtKey - Qt::Key_0);
  switch (qtKey) {
    case Qt::Key_Asterisk:
      return K::NUMPAD_MULTIPLY;
    case Qt::Key_Plus:
      return K::NUMPAD_ADD;
    case Qt::Key_Enter:
    case Qt::Key_Return:
      return K::NUMPAD_ENTER;
    case Qt::Key_Minus:
      return K::NUMPAD_SUBTRACT;
    case Qt::Key_Period:
    case Qt::Key_Comma:
      return K::NUMPAD_DECIMAL;
    case Qt::Key_Slash:
      return K::NUMPAD_DIVIDE;
    default:
      return navigationKeyCode(qtKey);
  }
}

std::optional<int> HardwareKeyMap::xkbKeyCode(quint32 nativeScanCode) {
  if (nativeScanCode < XKB_OFFSET || nativeScanCode - XKB_OFFSET >= EVDEV.size()) return std::nullopt;
  const int code = EVDEV[nativeScanCode - XKB_OFFSET];
  return code == 0 ? std::nullopt : std::optional<int>(code);
}

std::optional<int> HardwareKeyMap::usKeyCode(int qtKey) {
  // Qt names a letter key by its capital whatever the Shift state.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return K::letter(static_cast<char>(qtKey));
  if (qtKey >= Qt::Key_Space && qtKey <= Qt::Key_AsciiTilde)
    return UsKeyboard::codeOfChar(static_cast<char>(qtKey));
  return navigationKeyCode(qtKey);
}

int HardwareKeyMap::modifierBits(Qt::KeyboardModifiers modifiers) {
  return (modifiers.testFlag(Qt::ControlModifier) ? K::CTRL_KEY : 0) |
         (modifiers.testFlag(Qt::AltModifier) ? K::ALT_KEY : 0) |
         (modifiers.testFlag(Qt::ShiftModifier) ? K::SHIFT_KEY : 0);
}

}  // namespace abacor
