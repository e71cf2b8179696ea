#pragma once

#include <QTimer>

#include "calculator/ui/ViewStyleNames.h"
#include "kit/Label.h"

namespace abacor {

// The caret of the formula editor: a label over the token row at the caret index, which
// ignores touches. Its text and font come from the theme by its mode style name:
// "abacor-caret-insert" (the theme's "▏") or "abacor-caret-replace" ("_"); exactly one is on
// the caret at a time, insert for a new caret.
//
// It is solid after every move (updateBlink) and then blinks: every blinkRate ms it toggles
// between fully transparent and fully opaque (500 ms shown, 500 ms hidden by default). A
// hidden caret, one not yet initialised, or a blinkRate of 0 stays solid and runs no timer.
class Caret : public kit::Label {
  Q_OBJECT

 public:
  static constexpr const char* STYLE_NAME_INSERT = ViewStyleNames::CARET_INSERT;
  static constexpr const char* STYLE_NAME_REPLACE = ViewStyleNames::CARET_REPLACE;
  static constexpr int DEFAULT_BLINK_RATE = 500;

  explicit Caret(QWidget* parent = nullptr);

  bool insertMode() const { return insertMode_; }
  void setInsertMode(bool insertMode);
  int blinkRate() const { return blinkRate_; }
  void setBlinkRate(int milliseconds);
  // Shows the caret solid and restarts the blink.
  void updateBlink();
  // Whether the caret is drawn now (false in the hidden half of a blink).
  bool isOpaque() const { return opaque_; }
  bool isBlinking() const { return timer_ != nullptr && timer_->isActive(); }

  void setVisible(bool visible) override;

 protected:
  void initialize() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void tick();

  bool insertMode_ = true;
  int blinkRate_ = DEFAULT_BLINK_RATE;
  bool opaque_ = true;
  QTimer* timer_ = nullptr;
};

}  // namespace abacor
