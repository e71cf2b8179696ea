#pragma once

namespace abacor {

// Key codes of the hardware keyboard (the common virtual key codes) and the modifier bits
// of shortcut codes. A shortcut code is the key code or'ed with the bits of the modifiers
// held, and matches only itself: Ctrl+Shift+S (83 | 256 | 1024) is not Ctrl+S (83 | 256).
struct KeyCode {
  static constexpr int CTRL_KEY = 256;
  static constexpr int ALT_KEY = 512;
  static constexpr int SHIFT_KEY = 1024;

  static constexpr int BACKSPACE = 8;
  static constexpr int ENTER = 13;
  static constexpr int ESCAPE = 27;
  static constexpr int SPACE = 32;
  static constexpr int END = 35;
  static constexpr int HOME = 36;
  static constexpr int LEFT = 37;
  static constexpr int UP = 38;
  static constexpr int RIGHT = 39;
  static constexpr int DOWN = 40;
  static constexpr int INSERT = 45;
  static constexpr int DELETE = 46;
  // "0" … "9" are DIGIT_0 + digit, "A" … "Z" are LETTER_A + letter index.
  static constexpr int DIGIT_0 = 48;
  static constexpr int LETTER_A = 65;
  static constexpr int NUMPAD_0 = 96;
  static constexpr int NUMPAD_MULTIPLY = 106;
  static constexpr int NUMPAD_ADD = 107;
  static constexpr int NUMPAD_ENTER = 108;
  static constexpr int NUMPAD_SUBTRACT = 109;
  // The numeric keypad's decimal separator, whatever it prints ("." or the locale's ",").
  static constexpr int NUMPAD_DECIMAL = 110;
  static constexpr int NUMPAD_DIVIDE = 111;
  // F1 … F12 are F1 + n − 1.
  static constexpr int F1 = 112;
  static constexpr int EQUALS = 187;
  static constexpr int COMMA = 188;
  static constexpr int MINUS = 189;
  static constexpr int PERIOD = 190;
  static constexpr int SLASH = 191;
  static constexpr int BACKSLASH = 220;
  // Punctuation keys of the US layout that no shortcut uses; the keyboard maps need them.
  static constexpr int SEMICOLON = 186;
  static constexpr int BACKQUOTE = 192;
  static constexpr int LEFT_BRACKET = 219;
  static constexpr int RIGHT_BRACKET = 221;
  static constexpr int QUOTE = 222;

  static constexpr int digit(int d) { return DIGIT_0 + d; }
  static constexpr int numpad(int d) { return NUMPAD_0 + d; }
  static constexpr int letter(char upper) { return LETTER_A + (upper - 'A'); }
  static constexpr int function(int n) { return F1 + n - 1; }

  static constexpr int shortcut(int key, bool ctrl = false, bool alt = false, bool shift = false) {
    return key | (ctrl ? CTRL_KEY : 0) | (alt ? ALT_KEY : 0) | (shift ? SHIFT_KEY : 0);
  }
  static constexpr int ctrl(int key) { return key | CTRL_KEY; }
  static constexpr int alt(int key) { return key | ALT_KEY; }
  static constexpr int shift(int key) { return key | SHIFT_KEY; }
};

}  // namespace abacor
