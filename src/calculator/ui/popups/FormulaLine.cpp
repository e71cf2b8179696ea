#include "calculator/ui/popups/FormulaLine.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "kit/Label.h"
#include "kit/PopUpManager.h"

namespace abacor {

namespace {

// A frameless QLineEdit starts its text this far inside its left edge; the error under it
// starts there too.
constexpr double FIELD_TEXT_MARGIN = 2;

// The field's cursor position before the character at the column (counted in characters from
// 1, as the reader counts them); the field counts UTF-16 units, two for a character beyond
// the BMP. A column past the end gives the end.
int positionOfColumn(const QString& text, std::size_t column) {
  int position = 0;
  for (std::size_t c = 1; c < column && position < text.size(); ++c)
    position += text.at(position).isHighSurrogate() && position + 1 < text.size() ? 2 : 1;
  return position;
}

}  // namespace

FormulaLine* FormulaLine::open(kit::PopUpManager& popUps, QWidget& anchor, QWidget& area, Insert insert) {
  auto* line = new FormulaLine(popUps, anchor, area, std::move(insert));
  // The veil of the other modal pop-ups (the release notes): the scheme's modal overlay,
  // dark enough to set the panel off over the light scheme as over the dark one.
  popUps.addPopUp(line, /*modal=*/true, /*centered=*/false);
  line->validate();
  return line;
}

FormulaLine::FormulaLine(kit::PopUpManager& popUps, QWidget& anchor, QWidget& area, Insert insert)
    : kit::Control(popUps.root()),
      popUps_(&popUps),
      anchor_(&anchor),
      area_(&area),
      insert_(std::move(insert)),
      field_(new QLineEdit(this)),
      error_(new kit::Label(this)) {
  field_->setFrame(false);
  field_->setPlaceholderText(QString::fromUtf8(PLACEHOLDER));
  // The modal pop-up takes the focus; the field is what holds it.
  setFocusProxy(field_);
  error_->addStyleName(QString::fromLatin1(CHILD_STYLE_NAME_ERROR));
  error_->setWordWrap(true);
  error_->hide();
  connect(field_, &QLineEdit::returnPressed, this, &FormulaLine::submit);
  connect(field_, &QLineEdit::textEdited, this, [this] { setError(QString()); });
  watchAnchor(true);
  popUps.watchTouchesOutside(this);
  connect(&popUps, &kit::PopUpManager::touchedOutside, this, [this](QWidget* popUp, QEvent::Type type) {
    // Later: the press is still on its way to the overlay, which closing takes away.
    if (popUp == this && (type == QEvent::MouseButtonPress || type == QEvent::TouchBegin))
      QMetaObject::invokeMethod(
          this, [this] { finish(false); }, Qt::QueuedConnection);
  });
}

QString FormulaLine::error() const {
  return error_->isHidden() ? QString() : error_->text();
}

void FormulaLine::submit() {
  if (closing_ || !insert_) return;
  if (std::optional<ClipboardText::PasteError> problem = insert_(field_->text().toStdString())) {
    setError(QString::fromStdString(problem->message));
    if (problem->column) field_->setCursorPosition(positionOfColumn(field_->text(), *problem->column));
    return;
  }
  finish(true);
}

void FormulaLine::close() {
  finish(false);
}

void FormulaLine::finish(bool inserted) {
  if (closing_) return;
  closing_ = true;
  watchAnchor(false);
  if (popUps_) {
    popUps_->unwatchTouchesOutside(this);
    popUps_->removePopUp(this, /*dispose=*/true);
  } else {
    hide();
    deleteLater();
  }
  emit closed(inserted);
}

void FormulaLine::setError(const QString& message) {
  if (message == error()) return;
  error_->setText(message);
  error_->setVisible(!message.isEmpty());
  invalidate(INVALIDATION_FLAG_SIZE);
}

void FormulaLine::setPanelColors(const QColor& background, const QColor& frame) {
  background_ = background;
  frame_ = frame;
  invalidate(INVALIDATION_FLAG_SKIN);
}

void FormulaLine::setPadding(const kit::Padding& padding) {
  if (padding == padding_) return;
  padding_ = padding;
  invalidate(INVALIDATION_FLAG_SIZE);
}

void FormulaLine::setFieldTextFormat(const kit::TextFormat& format) {
  if (format == fieldFormat_) return;
  fieldFormat_ = format;
  invalidate(INVALIDATION_FLAG_STYLES | INVALIDATION_FLAG_SIZE);
}

void FormulaLine::setFieldColors(const QColor& selection, const QColor& selectedText,
                                 const QColor& placeholder) {
  selection_ = selection;
  selectedText_ = selectedText;
  placeholder_ = placeholder;
  invalidate(INVALIDATION_FLAG_STYLES);
}

// The field draws itself, so its look goes through its font and a style sheet of its own:
// the root's style sheet (for tooltips and menus) would otherwise lay the application's
// palette over any palette given to the field. Its background is the panel's.
void FormulaLine::applyFieldLook() {
  field_->setFont(fieldFormat_.font);
  auto colour = [](const QColor& c, const char* fallback) {
    return c.isValid() ? c.name() : QString::fromLatin1(fallback);
  };
  const QString sheet = QStringLiteral(
                            "QLineEdit { color: %1; background-color: %2; selection-color: %3; "
                            "selection-background-color: %4; border: none; padding: 0px; }")
                            .arg(colour(fieldFormat_.color, "black"), colour(background_, "white"),
                                 colour(selectedText_, "white"), colour(selection_, "gray"));
  if (field_->styleSheet() != sheet) field_->setStyleSheet(sheet);
  if (placeholder_.isValid()) {
    QPalette palette = field_->palette();
    palette.setColor(QPalette::PlaceholderText, placeholder_);
    field_->setPalette(palette);
  }
}

void FormulaLine::draw() {
  if (isInvalid(INVALIDATION_FLAG_STYLES | INVALIDATION_FLAG_SKIN)) {
    applyFieldLook();
    update();
  }
  const QSize fieldHint = field_->sizeHint();
  const double width = anchor_ ? anchor_->width() : fieldHint.width() + padding_.left + padding_.right;
  const double inner = std::max(0.0, width - padding_.left - padding_.right);
  const double rowHeight =
      std::max<double>(anchor_ ? anchor_->height() : 0, padding_.top + fieldHint.height() + padding_.bottom);
  double height = rowHeight;
  if (!error_->isHidden()) {
    kit::Control::setLayoutSize(error_, inner - FIELD_TEXT_MARGIN, kit::UNSET);
    const double errorHeight = std::ceil(kit::Control::preferredSizeOf(error_).height());
    kit::Control::setLayoutGeometry(
        error_, QRectF(padding_.left + FIELD_TEXT_MARGIN, rowHeight, inner - FIELD_TEXT_MARGIN, errorHeight));
    height += errorHeight + padding_.bottom;
  }
  QWidget* root = parentWidget();
  if (!error_->isHidden() && anchor_ && area_ && root != nullptr) {
    // Down to the area's bottom at least: a panel ending inside it would leave the tops of
    // the rows below the anchor (the result's digits) peeking out under it.
    const int areaBottom = area_->mapTo(root, QPoint(0, area_->height())).y();
    height = std::max<double>(height, areaBottom - anchor_->mapTo(root, QPoint(0, 0)).y());
  }
  // The field is centred in the row, as the formula's cells are.
  const double fieldHeight = std::min<double>(fieldHint.height(), rowHeight);
  field_->setGeometry(QRectF(padding_.left, (rowHeight - fieldHeight) / 2, inner, fieldHeight).toRect());
  saveMeasurements(width, height);
  if (anchor_ && root != nullptr)
    kit::Control::setLayoutGeometry(
        this, QRectF(QPointF(anchor_->mapTo(root, QPoint(0, 0))), QSizeF(width, height)));
}

void FormulaLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (background_.isValid()) painter.fillRect(rect(), background_);
  if (frame_.isValid()) {
    painter.setPen(frame_);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  }
}

bool FormulaLine::event(QEvent* event) {
  // No window shortcut runs while the line has the keyboard; the field takes the chords it
  // knows (Ctrl+V pastes into it) before they get here.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  return kit::Control::event(event);
}

// Keys the field leaves (Escape, F-keys, arrows up and down, chords) end here, not at the
// keypad behind the line.
void FormulaLine::keyPressEvent(QKeyEvent* event) {
  event->accept();
  if (event->key() == Qt::Key_Escape) finish(false);
}

// Tab stays in the field: the line is the only thing that takes keys while it is open.
bool FormulaLine::focusNextPrevChild(bool) {
  return true;
}

// The anchor and its parents up to the root: a move of any of them moves the anchor in the
// root.
void FormulaLine::watchAnchor(bool on) {
  QWidget* root = parentWidget();
  for (QWidget* w = anchor_; w != nullptr && w != root; w = w->parentWidget()) {
    if (on) {
      w->installEventFilter(this);
    } else {
      w->removeEventFilter(this);
    }
  }
}

bool FormulaLine::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize) invalidate(INVALIDATION_FLAG_SIZE);
  return kit::Control::eventFilter(watched, event);
}

// Presses on the panel around the field go nowhere else.
bool FormulaLine::touch(const kit::Touch&) {
  return true;
}

}  // namespace abacor
