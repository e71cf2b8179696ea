#pragma once

#include <QSize>
#include <QWidget>
#include <memory>

#include "calculator/controllers/WindowPlacementStore.h"
#include "io/IStorageService.h"
#include "utils/timer/IScheduler.h"

namespace abacor {
class Main;
}

namespace abacor::desktop {

// The top-level window "Abacor" around the root view, which always fills it.
//
// It opens where it was when last closed (the "window" slot), moved onto a screen when no
// screen shows that place any more; without a readable placement it opens at the default size
// for its screen. Closing it (Ctrl+Q closes it too) saves the placement and ends the app.
// While it is minimised or hidden the root view is suspended: nothing is drawn and the caret
// does not blink.
//
// Sizes fit the screen's available area in logical pixels, so at any device pixel ratio:
//   available 1280×1024 (a ratio of 1):  default 480×760, minimum 360×560
//   available  640×512  (1280×1024 at 2): default 291×460, minimum 291×452 (phone-sized)
//   available  640×400:                   default 227×360, minimum 227×352
class AbacorWindow : public QWidget {
 public:
  // Tall enough for the display over both key grids at the design's proportions.
  static constexpr QSize DEFAULT_SIZE{480, 760};
  // Below this the key labels no longer fit their keys at the tablet-sized scale.
  static constexpr QSize MINIMUM_SIZE{360, 560};
  // Where the screen is too small for MINIMUM_SIZE: a window this small counts as a phone
  // (a diagonal below 5 inches) and draws its content at the phone scale, which fits.
  static constexpr QSize PHONE_MINIMUM_SIZE{292, 454};
  // A first window takes at most this share of the available height.
  static constexpr double DEFAULT_HEIGHT_SHARE = 0.9;

  // DEFAULT_SIZE, shrunk in proportion to fit the share of the available height and width.
  static QSize defaultSizeFor(QSize available);
  // MINIMUM_SIZE where it fits the default size, else PHONE_MINIMUM_SIZE shrunk in proportion
  // to fit it.
  static QSize minimumSizeFor(QSize available);

  AbacorWindow(IScheduler& scheduler, std::shared_ptr<IStorageService> storage);
  ~AbacorWindow() override;

  Main& rootView() { return *main_; }
  WindowPlacementStore::Found placementFound() const { return found_; }
  // Where the window is now, as it would be saved.
  WindowPlacement placement() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // While the root view has a modal pop-up no chord of the window runs (Ctrl+Q, the
  // clipboard's), wherever the keyboard focus is.
  bool event(QEvent* event) override;

 private:
  WindowPlacementStore placementStore_;
  WindowPlacementStore::Found found_;
  bool restoreMaximized_ = false;
  bool followingScreen_ = false;
  Main* main_;

  void restorePlacement();
  void placeRootView();
  void updateSuspension();
  void followScreen();
};

}  // namespace abacor::desktop
