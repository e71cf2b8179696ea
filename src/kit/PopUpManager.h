#pragma once

#include <QColor>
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

 signals:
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

  QPointer<QWidget> root_;
  std::vector<Entry> entries_;
};

}  // namespace abacor::kit
