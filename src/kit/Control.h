#pragma once

#include <QPointer>
#include <QSizeF>
#include <QStringList>
#include <QWidget>
#include <cstddef>
#include <memory>

#include "kit/LayoutData.h"
#include "kit/Touch.h"

namespace abacor::kit {

class IStyleProvider;
class StyleProviders;
class ValidationQueue;

// The base of every control of the kit: a QWidget with style names, a style provider, dirty
// flags and a size it measures itself.
//
// Life of a control:
//   constructor -> invalidate(ALL) -> [next validation pass, parents before children]
//   validate(): initialize() once, then applyStyles() once, then draw() with the dirty flags.
// Setters only store the value and call invalidate(flag); draw() (layout, text measuring, child
// placement) runs in the validation pass, never inside paintEvent. A pass repaints nothing by
// itself: a control whose look changed calls update() from draw() (of the changed rectangle
// where that is cheaper). Moving or resizing a widget repaints it through Qt.
//
// Style: applyStyles() runs the style provider (see StyleProviders for the lookup). A control's
// first validation initialises and styles its whole subtree where that has not happened yet,
// children before parents (the order of applyStylesToTree), so what a parent's look sets on its
// parts is not undone by the parts' own looks. Adding or removing a style name after
// initialisation re-applies the control's styles at the next validation.
//
// Size: the size a control asks for (preferredSize) is its explicit width/height when set, else
// the size draw() measured (saveMeasurements), kept within the minimum and maximum sizes.
// Parents place children with setLayoutGeometry(). A change of the measured size invalidates
// the parent control's layout.
//
// Touches: mouse (left button) and touch-screen events become touch() calls; a control that
// does not handle touches leaves them to its parent (Qt's propagation). The control ancestors
// of a control that handles a touch watch it through interceptTouch() (positions in their own
// coordinates), as touch kits let a scroller see a drag that begins on a child: the first that
// returns true takes the touch over; the control gets Cancelled and the ancestor's touch()
// receives the rest of it. touchBounds() is the control's rectangle grown around its centre to
// the minimum touch size; hitTest() finds the topmost control whose touch bounds contain a
// point.
class Control : public QWidget {
  Q_OBJECT

 public:
  enum InvalidationFlag : unsigned {
    INVALIDATION_FLAG_STATE = 1u << 0,
    INVALIDATION_FLAG_SIZE = 1u << 1,
    INVALIDATION_FLAG_STYLES = 1u << 2,
    INVALIDATION_FLAG_SKIN = 1u << 3,
    INVALIDATION_FLAG_LAYOUT = 1u << 4,
    INVALIDATION_FLAG_DATA = 1u << 5,
    INVALIDATION_FLAG_SCROLL = 1u << 6,
    INVALIDATION_FLAG_SELECTED = 1u << 7,
    INVALIDATION_FLAG_TEXT = 1u << 8,
    INVALIDATION_FLAG_ALL = ~0u,
  };

  explicit Control(QWidget* parent = nullptr);
  ~Control() override;

  // Style names (lower case, hyphenated), in the order they were added; no duplicates.
  const QStringList& styleNames() const { return styleNames_; }
  void addStyleName(const QString& name);
  void removeStyleName(const QString& name);
  bool hasStyleName(const QString& name) const { return styleNames_.contains(name); }

  // A provider for this control only (null: use the class slots). Not owned; it must outlive
  // the control or be unset first.
  void setStyleProvider(IStyleProvider* provider);
  IStyleProvider* styleProvider() const;
  // The class slots for this control and the controls below it (a tree's root names those
  // its theme fills; see StyleProviders::of). Not owned; they must outlive the tree or be
  // unset first.
  void setStyleProviders(StyleProviders* providers);
  StyleProviders* namedStyleProviders() const { return styleProviders_; }
  // Runs the style provider on this control now (no-op without one).
  void applyStyles();

  // Marks parts dirty and queues the control for the next validation pass.
  void invalidate(unsigned flags = INVALIDATION_FLAG_ALL);
  // While draw() runs: whether the pass draws these flags; else whether they are pending.
  bool isInvalid(unsigned flags = INVALIDATION_FLAG_ALL) const;
  // Validates now when dirty (a parent measuring a child calls this); otherwise nothing.
  void validate();
  bool isInitialized() const { return initialized_; }
  // Validations that ran draw() so far (tests count passes with it).
  int drawCount() const { return drawCount_; }

  // The flags that change how every control looks: its state, skin, styles, text, data and
  // size (padding, wrapping). A control that paints itself repaints when draw() sees one.
  static constexpr unsigned LOOK_FLAGS =
      INVALIDATION_FLAG_STATE | INVALIDATION_FLAG_SIZE | INVALIDATION_FLAG_STYLES | INVALIDATION_FLAG_SKIN |
      INVALIDATION_FLAG_DATA | INVALIDATION_FLAG_SELECTED | INVALIDATION_FLAG_TEXT;

  // Sizes in pixels; NaN (UNSET) for "not set". Setting one invalidates SIZE.
  double explicitWidth() const { return explicitWidth_; }
  double explicitHeight() const { return explicitHeight_; }
  void setExplicitWidth(double w);
  void setExplicitHeight(double h);
  void setExplicitSize(double w, double h);
  double minWidth() const { return minWidth_; }
  double minHeight() const { return minHeight_; }
  double maxWidth() const { return maxWidth_; }
  double maxHeight() const { return maxHeight_; }
  void setMinWidth(double w);
  void setMinHeight(double h);
  void setMaxWidth(double w);
  void setMaxHeight(double h);
  // The touch area is at least this big, centred on the control (default 0: the bounds).
  double minTouchWidth() const { return minTouchWidth_; }
  double minTouchHeight() const { return minTouchHeight_; }
  void setMinTouchWidth(double w) { minTouchWidth_ = w; }
  void setMinTouchHeight(double h) { minTouchHeight_ = h; }

  double measuredWidth() const { return measuredWidth_; }
  double measuredHeight() const { return measuredHeight_; }
  // Explicit size, else the measured size, within the minimum and maximum sizes.
  QSizeF preferredSize() const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The size a parent's layout gave this control (NaN until one did); text wraps at that width.
  double layoutWidth() const { return layoutWidth_; }
  double layoutHeight() const { return layoutHeight_; }

  const LayoutData& layoutData() const { return layoutData_; }
  void setLayoutData(const LayoutData& data);
  bool includeInLayout() const { return includeInLayout_; }
  void setIncludeInLayout(bool include);

  QRectF touchBounds() const;
  bool isTouchable() const { return touchable_; }
  // A control that is not touchable lets touches through to what lies below it.
  void setTouchable(bool touchable);

  // True while any control paints (the validation queue waits until it is over).
  static bool isPainting();

  // Places a widget for a parent's layout; a control remembers the size (layoutWidth/Height).
  static void setLayoutGeometry(QWidget* widget, const QRectF& rect);
  // Tells a control, before it is measured, a size its parent's layout will give it (NaN: that
  // dimension stays as it is), so text wraps at a stretched width while the height is measured;
  // no effect on other widgets. setLayoutGeometry then sets both.
  static void setLayoutSize(QWidget* widget, double width, double height);
  // The size a layout should use for a widget: a control validates first and gives its
  // preferred size, any other widget its size hint.
  static QSizeF preferredSizeOf(QWidget* widget);

 protected:
  // Creates children and sets defaults that need the finished object; runs once, at the first
  // validation, before the styles.
  virtual void initialize() {}
  // Measures and lays out; the dirty flags of this pass are readable through isInvalid().
  virtual void draw() {}
  // Handles a touch; return false to leave it to the parent.
  virtual bool touch(const Touch& touch);
  // Sees a touch that a descendant handles; true takes it over from here on (default: never).
  virtual bool interceptTouch(const Touch& touch);
  // Stores what draw() measured; true when it changed (the parent's layout is invalidated).
  bool saveMeasurements(double width, double height, double minWidth = 0, double minHeight = 0);

  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  friend class ValidationQueue;
  void restyle();
  void sizeChanged();
  // Initialises and styles the widget's tree where that has not happened yet, children first.
  static void styleFirstTime(QWidget* widget);
  bool mouseEvent(QEvent* event);
  bool touchScreenEvent(QEvent* event);
  // touch() here, or at the ancestor that took the touch over; offers it to the ancestors.
  bool deliverTouch(const Touch& touch);

  QStringList styleNames_;
  IStyleProvider* ownProvider_ = nullptr;
  StyleProviders* styleProviders_ = nullptr;
  unsigned flags_ = 0;
  unsigned drawingFlags_ = 0;
  bool drawing_ = false;
  bool initialized_ = false;
  bool stylesApplied_ = false;
  bool restyle_ = false;
  // While queued: the queue of its tree and the place in it.
  bool queued_ = false;
  ValidationQueue* queue_ = nullptr;
  std::size_t queueIndex_ = 0;
  int drawCount_ = 0;
  double explicitWidth_ = UNSET;
  double explicitHeight_ = UNSET;
  double minWidth_ = 0;
  double minHeight_ = 0;
  double maxWidth_ = UNSET;
  double maxHeight_ = UNSET;
  double minTouchWidth_ = 0;
  double minTouchHeight_ = 0;
  double measuredWidth_ = 0;
  double measuredHeight_ = 0;
  double measuredMinWidth_ = 0;
  double measuredMinHeight_ = 0;
  double layoutWidth_ = UNSET;
  double layoutHeight_ = UNSET;
  LayoutData layoutData_;
  bool includeInLayout_ = true;
  bool touchable_ = true;
  bool mouseDown_ = false;
  // The ancestor that took over the touch of this id (one at a time).
  QPointer<Control> captor_;
  int captorTouchId_ = -1;
};

// The topmost touchable control under a point of root (root's coordinates) by touch bounds,
// searching visible children from the top of the stacking order; root itself when it is a
// touchable control and nothing above matches; null otherwise.
Control* hitTest(QWidget* root, const QPointF& point);

}  // namespace abacor::kit
