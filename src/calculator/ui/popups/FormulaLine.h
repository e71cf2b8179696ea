#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "calculator/display/ClipboardText.h"
#include "kit/Control.h"
#include "kit/Padding.h"
#include "kit/TextFormat.h"

class QLineEdit;

namespace abacor {

namespace kit {
class ISkin;
class Label;
class PopUpManager;
}  // namespace kit

// A one-line text field over the formula row, for a formula typed as text the way desktop
// users type it ("sqrt(2)^2"), where each letter on the keypad would be a key of its own ("s"
// is the sine). A modal pop-up: while it is open every key goes to the field ("s" types s)
// and none reaches the keypad or the window's shortcuts.
//   Enter   hands the text to the insert function (the formula text reader, at the caret, as
//           one edit) and closes the line; when the text cannot be read the function's error
//           ("Unknown name \"sine\" at column 3.") shows under the field, the formula stays
//           as it was and the line stays open with the text, for mending, its cursor at the
//           column the error names ("2+sine(30)": before the "s")
//   Escape  closes the line and changes nothing; so does a press outside it
// Editing the text takes the error away.
//
// Place: the field covers the anchor (the formula row) at its position and width, at least
// as tall as the anchor; the error adds a wrapped line below it, and the panel then reaches
// down to the bottom of the area (the display, which holds the anchor) at least, so that no
// part of a row below the anchor shows under it. It follows the anchor and the area when they
// move or resize.
//
// Look (the theme's): the panel colour, its frame colour and padding; the field's text format
// (font and colour), its selection colours and the colour of the hint shown while it is
// empty; the error is a Label with CHILD_STYLE_NAME_ERROR.
class FormulaLine : public kit::Control {
  Q_OBJECT

 public:
  static constexpr const char* CHILD_STYLE_NAME_ERROR = "abacor-formula-line-error";
  // Shown in the empty field.
  static constexpr const char* PLACEHOLDER = "sqrt(2)^2, then Enter";

  // The error of a text that could not be inserted, or none when it was.
  using Insert = std::function<std::optional<ClipboardText::PasteError>(const std::string& text)>;

  // Opens a line over the anchor among the pop-ups of the anchor's window, with the keyboard;
  // the area is the anchor or a widget that holds it.
  static FormulaLine* open(kit::PopUpManager& popUps, QWidget& anchor, QWidget& area, Insert insert);

  QLineEdit* field() const { return field_; }
  kit::Label* errorLabel() const { return error_; }
  // The error shown under the field ("" while none is).
  QString error() const;

  // What Enter does.
  void submit();
  // Takes the line away; it is deleted later.
  void close();

  void setPanelColors(const QColor& background, const QColor& frame);
  void setPadding(const kit::Padding& padding);
  void setFieldTextFormat(const kit::TextFormat& format);
  void setFieldColors(const QColor& selection, const QColor& selectedText, const QColor& placeholder);
  const kit::TextFormat& fieldTextFormat() const { return fieldFormat_; }

 signals:
  // inserted: the text went into the formula (Enter); false after Escape or a press outside.
  void closed(bool inserted);

 protected:
  void draw() override;
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool touch(const kit::Touch& touch) override;

 private:
  FormulaLine(kit::PopUpManager& popUps, QWidget& anchor, QWidget& area, Insert insert);
  void setError(const QString& message);
  void applyFieldLook();
  void watchAnchor(bool on);
  void finish(bool inserted);

  QPointer<kit::PopUpManager> popUps_;
  QPointer<QWidget> anchor_;
  QPointer<QWidget> area_;
  Insert insert_;
  QLineEdit* field_;
  kit::Label* error_;
  QColor background_;
  QColor frame_;
  kit::Padding padding_;
  kit::TextFormat fieldFormat_;
  QColor selection_;
  QColor selectedText_;
  QColor placeholder_;
  bool closing_ = false;
};

}  // namespace abacor
