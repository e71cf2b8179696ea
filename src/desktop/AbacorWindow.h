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
// screen shows that place any more; without a readable placement it opens at DEFAULT_SIZE.
// Closing it saves the placement. While it is minimised or hidden the root view is
// suspended: nothing is drawn and the caret does not blink.
class AbacorWindow : public QWidget {
 public:
  // Tall enough for the display over both key grids at the design's proportions.
  static constexpr QSize DEFAULT_SIZE{480, 760};
  // Below this the key labels no longer fit their keys.
  static constexpr QSize MINIMUM_SIZE{360, 560};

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

 private:
  WindowPlacementStore placementStore_;
  WindowPlacementStore::Found found_;
  bool restoreMaximized_ = false;
  Main* main_;

  void restorePlacement();
  void placeRootView();
  void updateSuspension();
};

}  // namespace abacor::desktop
