#include "desktop/AbacorWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <vector>

#include "calculator/ui/Main.h"
#include "debug/Logger.h"

namespace abacor::desktop {

AbacorWindow::AbacorWindow(IScheduler& scheduler, std::shared_ptr<IStorageService> storage)
    : placementStore_(storage), found_(placementStore_.load()), main_(new Main(scheduler, storage, this)) {
  setWindowTitle("Abacor");
  setWindowIcon(QIcon(":/icons/abacor.png"));
  setMinimumSize(MINIMUM_SIZE);
  restorePlacement();
  placeRootView();
  main_->setFocus();
}

AbacorWindow::~AbacorWindow() = default;

void AbacorWindow::restorePlacement() {
  if (found_ == WindowPlacementStore::Found::DAMAGED)
    Logger::error(this, "Failed to load window placement:", placementStore_.error());
  if (found_ == WindowPlacementStore::Found::FOREIGN)
    Logger::warn(this, "Window placement not read:", placementStore_.error());
  const auto& saved = placementStore_.placement();
  if (!saved) {
    resize(DEFAULT_SIZE);
    return;
  }
  std::vector<ScreenRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) {
    QRect area = screen->availableGeometry();
    screens.push_back({area.x(), area.y(), area.width(), area.height()});
  }
  ScreenRect place =
      WindowPlacement::placeOnScreens(saved->rect, screens, MINIMUM_SIZE.width(), MINIMUM_SIZE.height());
  setGeometry(place.x, place.y, std::max(place.width, MINIMUM_SIZE.width()),
              std::max(place.height, MINIMUM_SIZE.height()));
  restoreMaximized_ = saved->maximized;
  if (restoreMaximized_) setWindowState(windowState() | Qt::WindowMaximized);
}

WindowPlacement AbacorWindow::placement() const {
  QRect area = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
  if (!area.isValid()) area = geometry();
  return {{area.x(), area.y(), area.width(), area.height()}, isMaximized()};
}

void AbacorWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeRootView();
}

// The root view is laid out at the window's size, so its layout fills the window.
void AbacorWindow::placeRootView() {
  kit::Control::setLayoutGeometry(main_, QRectF(rect()));
}

void AbacorWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) updateSuspension();
}

void AbacorWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  updateSuspension();
}

void AbacorWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  updateSuspension();
}

void AbacorWindow::updateSuspension() {
  main_->setSuspended(!isVisible() || isMinimized());
}

void AbacorWindow::closeEvent(QCloseEvent* event) {
  main_->closeSession();
  if (!placementStore_.save(placement()) && found_ != WindowPlacementStore::Found::FOREIGN)
    Logger::error(this, "Failed to save window placement:", placementStore_.error());
  QWidget::closeEvent(event);
}

}  // namespace abacor::desktop
