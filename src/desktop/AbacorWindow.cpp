#include "desktop/AbacorWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <vector>

#include "calculator/ui/Main.h"
#include "debug/Logger.h"

namespace abacor::desktop {

namespace {

// size shrunk in proportion (never grown) to fit within bounds.
QSize shrunkToFit(QSize size, double maxWidth, double maxHeight) {
  const double f = std::min({1.0, maxWidth / size.width(), maxHeight / size.height()});
  // The tolerance keeps a side that fits exactly from rounding one pixel short.
  auto side = [f](int length) { return static_cast<int>(std::floor(length * f + 1e-9)); };
  return {side(size.width()), side(size.height())};
}

QRect availableAreaAt(QPoint point) {
  QScreen* screen = QGuiApplication::screenAt(point);
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect(QPoint(), AbacorWindow::DEFAULT_SIZE);
}

QPoint centreOf(const ScreenRect& r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// A window larger than its screen's area (saved at another device pixel ratio) is shrunk to
// the area and moved wholly onto it; a smaller one keeps its place.
QRect fittedInto(QRect window, const QRect& area, QSize minimum) {
  if (window.width() <= area.width() && window.height() <= area.height()) return window;
  window.setSize(window.size().boundedTo(area.size()).expandedTo(minimum));
  window.moveLeft(
      std::clamp(window.left(), area.left(), std::max(area.left(), area.right() + 1 - window.width())));
  window.moveTop(
      std::clamp(window.top(), area.top(), std::max(area.top(), area.bottom() + 1 - window.height())));
  return window;
}

}  // namespace

QSize AbacorWindow::defaultSizeFor(QSize available) {
  return shrunkToFit(DEFAULT_SIZE, available.width(), DEFAULT_HEIGHT_SHARE * available.height());
}

QSize AbacorWindow::minimumSizeFor(QSize available) {
  const QSize room = defaultSizeFor(available);
  if (MINIMUM_SIZE.width() <= room.width() && MINIMUM_SIZE.height() <= room.height()) return MINIMUM_SIZE;
  return shrunkToFit(PHONE_MINIMUM_SIZE, room.width(), room.height());
}

AbacorWindow::AbacorWindow(IScheduler& scheduler, std::shared_ptr<IStorageService> storage)
    : placementStore_(storage), found_(placementStore_.load()), main_(new Main(scheduler, storage, this)) {
  setWindowTitle("Abacor");
  setWindowIcon(QIcon(":/icons/abacor.png"));
  restorePlacement();
  placeRootView();
  main_->setFocus();
  // Ctrl+Q quits as in any desktop app, through close(), so that it saves what a close saves.
  auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
  connect(quit, &QShortcut::activated, this, &QWidget::close);
}

AbacorWindow::~AbacorWindow() = default;

void AbacorWindow::restorePlacement() {
  if (found_ == WindowPlacementStore::Found::DAMAGED)
    Logger::error(this, "Failed to load window placement:", placementStore_.error());
  if (found_ == WindowPlacementStore::Found::FOREIGN)
    Logger::warn(this, "Window placement not read:", placementStore_.error());
  const auto& saved = placementStore_.placement();
  if (!saved) {
    const QSize available = availableAreaAt(QPoint()).size();
    setMinimumSize(minimumSizeFor(available));
    resize(defaultSizeFor(available));
    return;
  }
  std::vector<ScreenRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) {
    QRect area = screen->availableGeometry();
    screens.push_back({area.x(), area.y(), area.width(), area.height()});
  }
  QSize minimum = minimumSizeFor(availableAreaAt(centreOf(saved->rect)).size());
  ScreenRect place = WindowPlacement::placeOnScreens(saved->rect, screens, minimum.width(), minimum.height());
  const QRect area = availableAreaAt(centreOf(place));
  minimum = minimumSizeFor(area.size());
  setMinimumSize(minimum);
  QRect window(place.x, place.y, std::max(place.width, minimum.width()),
               std::max(place.height, minimum.height()));
  setGeometry(fittedInto(window, area, minimum));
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
  followScreen();
  updateSuspension();
}

// On another screen (another size or device pixel ratio) the minimum follows that screen.
void AbacorWindow::followScreen() {
  if (followingScreen_ || windowHandle() == nullptr) return;
  followingScreen_ = true;
  connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen* screen) {
    if (screen != nullptr) setMinimumSize(minimumSizeFor(screen->availableGeometry().size()));
  });
}

void AbacorWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  updateSuspension();
}

void AbacorWindow::updateSuspension() {
  main_->setSuspended(!isVisible() || isMinimized());
}

// A shortcut's key goes first to the focus widget and its parents as a ShortcutOverride; the
// window is the last of them, so this holds whether the focus is in the pop-up, in the root
// view or nowhere.
bool AbacorWindow::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && main_->isModalPopUpOpen()) {
    event->accept();
    return true;
  }
  return QWidget::event(event);
}

void AbacorWindow::closeEvent(QCloseEvent* event) {
  main_->closeSession();
  if (!placementStore_.save(placement()) && found_ != WindowPlacementStore::Found::FOREIGN)
    Logger::error(this, "Failed to save window placement:", placementStore_.error());
  QWidget::closeEvent(event);
}

}  // namespace abacor::desktop
