/*
 * Shows a wrapped text under another widget and keeps it within the window's width. Opening moves
 * the callout into the origin's window, and each later draw places it again. Closing also
 * schedules its deletion, so one callout serves one opening.
 */
#include "calculator/ui/popups/ErrorCallout.h"

#include <algorithm>
#include <cmath>

#include "kit/Label.h"
#include "kit/LinearLayout.h"

namespace abacor {

ErrorCallout::ErrorCallout(QWidget* parent) : kit::LayoutGroup(parent), label_(new kit::Label()) {
  auto layout = std::make_shared<kit::VerticalLayout>();
  layout->setPadding(kit::Padding::symmetric(4, 8));
  setLayout(layout);
  label_->setWordWrap(true);
  label_->addStyleName(QString::fromLatin1(CHILD_STYLE_NAME_LABEL));
  addChild(label_);
  hide();
}

QString ErrorCallout::text() const { return label_->text(); }

void ErrorCallout::setText(const QString& text) { label_->setText(text); }

void ErrorCallout::open(QWidget* origin) {
  origin_ = origin;
  QWidget* root = origin->window();
  // place() works in the parent's coordinates, so the parent must be the window. setParent hides a
  // widget, hence show() comes after it.
  if (parentWidget() != root) setParent(root);
  open_ = true;
  show();
  raise();
  validate();
  place();
}

void ErrorCallout::close() {
  if (!open_) return;
  // Cleared before the signal, so a handler that calls close() again returns at once.
  open_ = false;
  hide();
  emit closed();
  deleteLater();
}

void ErrorCallout::draw() {
  kit::LayoutGroup::draw();
  place();
}

// Below the origin, its left edge at the origin's, moved left as far as the window needs; at
// most the window's width.
void ErrorCallout::place() {
  QWidget* root = parentWidget();
  if (!origin_ || root == nullptr || !open_) return;
  label_->setMaxWidth(std::max(0.0, root->width() - 16.0));
  const QSizeF size = preferredSize();
  const double width = std::min(size.width(), static_cast<double>(root->width()));
  const QRect at(origin_->mapTo(root, QPoint(0, 0)), origin_->size());
  // In a window 400 wide, a callout 150 wide with its origin at 300 lands at 250.
  const double x = std::clamp(static_cast<double>(at.left()), 0.0, std::max(0.0, root->width() - width));
  setLayoutGeometry(this, QRectF(x, at.bottom() + 1, width, size.height()));
}

}  // namespace abacor
