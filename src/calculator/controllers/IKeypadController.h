#pragma once

namespace abacor {

class AngleUnit;
class MathToken;
class ResultDisplayFormat;

// What the keypad and the hardware keyboard ask of the application: every key action ends
// in one of these operations. KeypadController implements them on the model and the view
// model; tests record them.
class IKeypadController {
 public:
  virtual ~IKeypadController() = default;

  // Switches the colour scheme and saves the settings.
  virtual void showSettings() = 0;
  // Inserts or overwrites the token at the caret; the token is a shared one of the cache.
  virtual void inputToken(const MathToken* token) = 0;
  virtual void clearAC() = 0;
  virtual void clearMode() = 0;
  // Clears the memory; the answer variable stays.
  virtual void clearMemory() = 0;
  virtual void clearHistory() = 0;
  // Deletes at the caret, or before it with backspace.
  virtual void deleteToken(bool backspace = false) = 0;
  // The two forms of deleteToken as calls without arguments, for the keypad's table.
  void deleteAtCaret() { deleteToken(false); }
  void deleteBeforeCaret() { deleteToken(true); }
  // The mode setters do nothing when the value is unchanged, which ends the echo between
  // the toggle keys and the view model.
  virtual void setInsertMode(bool value) = 0;
  virtual void setInverseTrigMode(bool value) = 0;
  virtual void setHyperbolicTrigMode(bool value) = 0;
  virtual void inputTokenSin() = 0;
  virtual void inputTokenCos() = 0;
  virtual void inputTokenTan() = 0;
  virtual void moveCaretHome() = 0;
  virtual void moveCaretEnd() = 0;
  virtual void moveCaretLeft() = 0;
  virtual void moveCaretRight() = 0;
  // Sets the format always, also when unchanged, so that new digits are applied.
  virtual void setResultDisplayFormat(const ResultDisplayFormat& format) = 0;
  virtual void setAngleUnitMode(const AngleUnit& unit) = 0;
  virtual void equals() = 0;
  virtual void memClear() = 0;
  virtual void memStore() = 0;
  virtual void memPlus() = 0;
  virtual void memMinus() = 0;
  virtual void memRestore() = 0;
  virtual void gotoHistoryPrev() = 0;
  virtual void gotoHistoryNext() = 0;
  virtual void gotoHistoryFirst() = 0;
  virtual void gotoHistoryLast() = 0;
};

}  // namespace abacor
