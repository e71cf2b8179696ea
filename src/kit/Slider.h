#pragma once

#include <QString>

#include "kit/Button.h"
#include "kit/Control.h"

namespace abacor::kit {

enum class TrackInteractionMode { ToValue, ByPage };

// A value between minimum and maximum, snapped to step, chosen by dragging a thumb along a
// track split into a minimum part (from the minimum end to the thumb) and a maximum part.
// Vertical (default): the minimum is at the bottom. The thumb and the two track parts are
// Buttons without labels, styled with THUMB_STYLE_NAME, MINIMUM_TRACK_STYLE_NAME and
// MAXIMUM_TRACK_STYLE_NAME plus the custom names a theme sets; they take no touches themselves.
//
// A touch on the thumb drags it; a touch on the track jumps to the value under it (ToValue,
// the default) or moves one page toward it (ByPage), then drags. valueChanged() follows each
// change, also from code.
//
//   Slider s; s.setRange(0, 20); s.setStep(1); s.setValue(10);   // 10; 10.4 snaps to 10
class Slider : public Control {
  Q_OBJECT

 public:
  static inline const QString THUMB_STYLE_NAME = QStringLiteral("kit-slider-thumb");
  static inline const QString MINIMUM_TRACK_STYLE_NAME = QStringLiteral("kit-slider-minimum-track");
  static inline const QString MAXIMUM_TRACK_STYLE_NAME = QStringLiteral("kit-slider-maximum-track");

  explicit Slider(QWidget* parent = nullptr);

  Qt::Orientation direction() const { return direction_; }
  void setDirection(Qt::Orientation direction);
  double minimum() const { return minimum_; }
  double maximum() const { return maximum_; }
  void setRange(double minimum, double maximum);
  double step() const { return step_; }
  // 0: no snapping.
  void setStep(double step);
  double page() const { return page_ > 0 ? page_ : step_; }
  void setPage(double page) { page_ = page; }
  double value() const { return value_; }
  // Clamped to the range and snapped to the step (from the minimum).
  void setValue(double value);
  TrackInteractionMode trackInteractionMode() const { return trackMode_; }
  void setTrackInteractionMode(TrackInteractionMode mode) { trackMode_ = mode; }

  Button* thumb() const { return thumb_; }
  Button* minimumTrack() const { return minimumTrack_; }
  Button* maximumTrack() const { return maximumTrack_; }
  void setCustomThumbStyleName(const QString& name);
  void setCustomMinimumTrackStyleName(const QString& name);
  void setCustomMaximumTrackStyleName(const QString& name);

  // The value at a point of the slider (clamped, snapped).
  double valueAt(QPointF point) const;

 signals:
  void valueChanged(double value);

 protected:
  void draw() override;
  bool touch(const Touch& touch) override;
  void changeEvent(QEvent* event) override;

 private:
  double snap(double v) const;
  void swapName(Button* b, QString& current, const QString& next);

  Qt::Orientation direction_ = Qt::Vertical;
  double minimum_ = 0;
  double maximum_ = 1;
  double step_ = 0;
  double page_ = 0;
  double value_ = 0;
  TrackInteractionMode trackMode_ = TrackInteractionMode::ToValue;
  Button* thumb_;
  Button* minimumTrack_;
  Button* maximumTrack_;
  QString thumbName_;
  QString minTrackName_;
  QString maxTrackName_;
  int touchId_ = -1;
  double grabOffset_ = 0;
};

}  // namespace abacor::kit
