#pragma once

#include <QColor>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

namespace abacor::kit {

// Pop-ups of one root widget (the window's content): each pop-up becomes a child of the root,
// stacked over everything added before it, sized to its preferred size within the root, and
// centred when asked (else it keeps its position; a callout places itself). A modal pop-up gets an overlay
// below it: a child covering the whole root in a colour with alpha (StyleProviders::modalOverlayColor()
// unless given) that takes every touch, so nothing below the pop-up can be touched. Nothing is a top-level
// window.
//
// Keys: a modal pop-up takes the keyboard focus while it is open (the root, or whatever holds
// the root's focus, refuses keys meanwhile: hasModalPopUp()); when the last modal pop-up leaves,
// the focus goes back to the root.
//
// Touches outside: a pop-up that asks for it (watchTouchesOutside) is told of each press and
// release, mouse or touch, in the root but outside the pop-up (touchedOutside); the touch goes on
// to whatever is under it. The manager sees them through its filter on the root and the root's
// widgets while such a pop-up is open.
//
// Pop-ups follow the root's resizes (overlays cover it, centred pop-ups stay centred) and the
// changes of their own preferred size. A pop-up that is deleted leaves with its overlay.
//
//   PopUpManager popUps(&rootView);
//   popUps.addPopUp(alert, /*modal=*/true, /*centered=*/true);
//   popUps.removePopUp(alert, /*dispose=*/true);
class PopUpManager : public QObject {
  Q_OBJECT

 public:
  explicit PopUpManager(QWidget* root);
  ~PopUpManager() override;
  // The root's manager, made on first use, so that everything over one root shares one.
  static PopUpManager* of(QWidget* root);

  QWidget* root() const { return root_; }
  void addPopUp(QWidget* popUp, bool modal = true, bool centered = true,
                std::optional<QColor> overlayColor = std::nullopt);
  // Takes the pop-up and its overlay away; dispose deletes the pop-up (later, so a pop-up may
  // remove itself from one of its own handlers), else it is hidden and unparented from the root.
  void removePopUp(QWidget* popUp, bool dispose = false);
  bool isPopUp(const QWidget* popUp) const;
  bool isTopLevelPopUp(const QWidget* popUp) const;
  int popUpCount() const;
  bool hasModalPopUp() const;
  // Sizes the pop-up to its preferred size within the root and centres it.
  void centerPopUp(QWidget* popUp);
  // The overlay widget below a modal pop-up (null when it has none).
  QWidget* overlayOf(const QWidget* popUp) const;
  void watchTouchesOutside(QWidget* popUp);
  void unwatchTouchesOutside(QWidget* popUp);

 signals:
  // A press or release (QEvent::MouseButtonPress, TouchBegin, MouseButtonRelease, TouchEnd)
  // outside the pop-up.
  void touchedOutside(QWidget* popUp, QEvent::Type type);

  void popUpRemoved(QWidget* popUp);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Entry {
    QPointer<QWidget> popUp;
    QPointer<QWidget> overlay;
    bool centered;
  };
  void relayout();
  // Sizes the pop-up to its preferred size within the root; centres it when asked.
  void fit(const Entry& entry);
  void forget(QObject* popUp);
  void restoreFocus();
  // Every widget of the root gets the filter while a pop-up watches touches outside.
  void filterRootWidgets(bool on);
  void tellTouchOutside(QEvent* event);

  QPointer<QWidget> root_;
  std::vector<Entry> entries_;
  std::vector<QPointer<QWidget>> outsideWatchers_;
};

}  // namespace abacor::kit
