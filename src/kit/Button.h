#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>

#include "kit/Control.h"
#include "kit/ControlState.h"
#include "kit/ISkin.h"
#include "kit/Padding.h"
#include "kit/TextFormat.h"

namespace abacor::kit {

// A push button: a skin per state (ImageSkin tints one texture per state), a label drawn in a
// text format per state, paddings, and an optional long press.
//
// States: Up; Hover while the mouse is over it; Down while a touch that began on it is over it;
// Disabled. A touch that ends over the button triggers it (signal triggered()); one that ends
// elsewhere does nothing.
//
// Long press (setLongPressEnabled): when a touch stays down for longPressDuration seconds
// (default 0.5; the themes use 0.3) and is still over the button, longPressed() is emitted once
// and the touch's end no longer triggers the button: the long press replaces the tap.
//
// Size: the label's text measured like a Label's (plus paddings), at least the skin's size and
// the minimum width and height; the touch area is at least the minimum touch size.
class Button : public Control {
  Q_OBJECT

 public:
  explicit Button(QWidget* parent = nullptr);
  explicit Button(const QString& label, QWidget* parent = nullptr);

  const QString& label() const { return label_; }
  void setLabel(const QString& label);
  // Hides the label (thumbs and track parts draw only their skin).
  void setHasLabel(bool hasLabel);

  void setDefaultSkin(std::shared_ptr<const ISkin> skin);
  const std::shared_ptr<const ISkin>& defaultSkin() const { return defaultSkin_; }
  // A skin for one state only, over the default skin (none: remove).
  void setSkinForState(ControlState state, std::shared_ptr<const ISkin> skin);
  const ISkin* skinFor(ControlState state) const;

  // Text formats: the one for the state, else (disabled) the disabled format, else (selected)
  // the selected format, else the default.
  void setFontStyles(const TextFormat& format);
  void setDisabledFontStyles(const std::optional<TextFormat>& format);
  void setSelectedFontStyles(const std::optional<TextFormat>& format);
  void setFontStylesForState(ControlState state, const std::optional<TextFormat>& format);
  const TextFormat& fontStylesFor(ControlState state) const;

  const Padding& padding() const { return padding_; }
  void setPadding(const Padding& padding);
  // Room between an icon and the label; kept for themes, no icon is drawn yet.
  double gap() const { return gap_; }
  void setGap(double gap) { gap_ = gap; }
  double minGap() const { return minGap_; }
  void setMinGap(double gap) { minGap_ = gap; }
  // Where the label sits inside the paddings (default: centred both ways).
  void setHorizontalAlign(Qt::Alignment a);
  void setVerticalAlign(Qt::Alignment a);

  bool isLongPressEnabled() const { return longPressEnabled_; }
  void setLongPressEnabled(bool enabled) { longPressEnabled_ = enabled; }
  double longPressDuration() const { return longPressDuration_; }
  void setLongPressDuration(double seconds) { longPressDuration_ = seconds; }

  ControlState currentState() const;
  bool isDown() const { return down_; }
  bool isHovered() const { return hover_; }

 signals:
  void triggered();
  void longPressed();
  void stateChanged();

 protected:
  // What a tap does; a toggle button changes its selection here before triggered() is emitted.
  virtual void trigger();
  virtual bool isSelectedForState() const { return false; }
  void draw() override;
  void paintEvent(QPaintEvent* event) override;
  bool touch(const Touch& touch) override;
  bool event(QEvent* event) override;

 private:
  void setDown(bool down);
  void setHover(bool hover);
  void onLongPressTimer();
  bool isInside(const QPointF& p) const;

  QString label_;
  bool hasLabel_ = true;
  std::shared_ptr<const ISkin> defaultSkin_;
  std::array<std::shared_ptr<const ISkin>, CONTROL_STATE_COUNT> skins_{};
  TextFormat fontStyles_;
  std::optional<TextFormat> disabledFontStyles_;
  std::optional<TextFormat> selectedFontStyles_;
  std::array<std::optional<TextFormat>, CONTROL_STATE_COUNT> stateFontStyles_{};
  Padding padding_;
  double gap_ = 0;
  double minGap_ = 0;
  Qt::Alignment horizontalAlign_ = Qt::AlignHCenter;
  Qt::Alignment verticalAlign_ = Qt::AlignVCenter;
  bool longPressEnabled_ = false;
  double longPressDuration_ = 0.5;
  bool longPressFired_ = false;
  QTimer longPressTimer_;
  int touchId_ = -1;
  bool down_ = false;
  bool hover_ = false;
};

}  // namespace abacor::kit
