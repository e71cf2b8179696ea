#pragma once

#include <QPointer>
#include <QStringList>
#include <memory>

#include "kit/ButtonGroup.h"
#include "kit/Header.h"
#include "kit/Label.h"
#include "kit/ScrollContainer.h"

namespace abacor::kit {

class PopUpManager;

// A modal message: a header with the title, the message (a wrapped Label that scrolls
// vertically when the alert reaches its maximum height) and a button group, over a background
// skin, drawn from our own widgets inside the window.
//
// Size: as wide as the widest of title, unwrapped message and buttons (plus paddings), at most
// maxWidth; as tall as header + gap + wrapped message + gap + buttons (plus paddings), at most
// maxHeight, where the message area gives way.
//
//   Alert* a = Alert::show(popUps, "Release notes", text, {"OK"});
//   connect(a, &Alert::closed, [](int button) { ... });   // the alert then deletes itself
//
// Keys: the alert takes the keyboard focus (a modal pop-up owns the keyboard) and uses up every
// key; an alert with one button closes on Enter, Return and Space (with that button's index 0)
// and on Escape (index -1).
//
// The parts carry the style names HEADER_STYLE_NAME, MESSAGE_STYLE_NAME and
// BUTTON_GROUP_STYLE_NAME (and the custom names a theme sets) so a theme can style them.
class Alert : public Control {
  Q_OBJECT

 public:
  static inline const QString HEADER_STYLE_NAME = QStringLiteral("kit-alert-header");
  static inline const QString MESSAGE_STYLE_NAME = QStringLiteral("kit-alert-message");
  static inline const QString BUTTON_GROUP_STYLE_NAME = QStringLiteral("kit-alert-button-group");

  explicit Alert(QWidget* parent = nullptr);

  // Makes an alert and adds it to the pop-ups; a button tap closes it with the button's index.
  static Alert* show(PopUpManager& popUps, const QString& title, const QString& message,
                     const QStringList& buttons, bool modal = true, bool centered = true);

  void setTitle(const QString& title) { header_->setTitle(title); }
  QString title() const { return header_->title(); }
  void setMessage(const QString& message) { message_->setText(message); }
  QString message() const { return message_->text(); }
  void setButtons(const QStringList& labels) { buttons_->setButtons(labels); }

  Header* header() const { return header_; }
  Label* messageLabel() const { return message_; }
  ScrollContainer* messageContainer() const { return scroller_; }
  ButtonGroup* buttonGroup() const { return buttons_; }
  void setCustomHeaderStyleName(const QString& name);
  void setCustomButtonGroupStyleName(const QString& name);

  const Padding& padding() const { return padding_; }
  void setPadding(const Padding& padding);
  double gap() const { return gap_; }
  void setGap(double gap);
  void setBackgroundSkin(std::shared_ptr<const ISkin> skin);

  // Removes the alert from its pop-up manager, emits closed(index) and deletes it later.
  void close(int buttonIndex = -1);

 signals:
  void closed(int buttonIndex);

 protected:
  void draw() override;
  void paintEvent(QPaintEvent* event) override;
  bool touch(const Touch& touch) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Header* header_;
  ScrollContainer* scroller_;
  Label* message_;
  ButtonGroup* buttons_;
  QString headerName_;
  QString buttonGroupName_;
  Padding padding_;
  double gap_ = 0;
  std::shared_ptr<const ISkin> background_;
  QPointer<PopUpManager> popUps_;
  bool closing_ = false;
};

}  // namespace abacor::kit
