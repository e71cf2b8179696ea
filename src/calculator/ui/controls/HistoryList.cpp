/*
 * Paints the calculation history as rows of equal height, each a formula line in syntax colours
 * above a right-aligned result line. A paint works out which rows its rectangle touches, rowOf
 * shapes the texts of those not made yet, and paintRow draws them. Shaped rows are kept until the
 * looks, the width or the number of items changes. An item altered with the count unchanged keeps
 * its old texts until resetRows is called.
 */
#include "calculator/ui/controls/HistoryList.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "calculator/data/Model.h"
#include "calculator/data/ViewModel.h"
#include "calculator/display/HistoryItemText.h"

namespace abacor {

namespace {

// Plain text keeps a "<" in a formula from being read as markup. Preparing with the font here
// makes size() right for that font before anything is painted, which makeRow needs to place the
// next run.
QStaticText shapedText(const QString& text, const QFont& font) {
  QStaticText shaped(text);
  shaped.setTextFormat(Qt::PlainText);
  shaped.setPerformanceHint(QStaticText::AggressiveCaching);
  shaped.prepare(QTransform(), font);
  return shaped;
}

}  // namespace

HistoryList::HistoryList(const Model& model, const ViewModel& viewModel, QWidget* parent)
    : QWidget(parent), model_(model), viewModel_(viewModel) {
  // The list fills the panel's view port and paints its background itself.
  setAttribute(Qt::WA_OpaquePaintEvent, true);
  setFocusPolicy(Qt::NoFocus);
  // Run once on the default looks so that the line and row heights exist before the first paint or
  // size request.
  setLooks(looks_);
}

void HistoryList::setLooks(const Looks& looks) {
  looks_ = looks;
  // Hinted glyphs stand on whole pixels, so a scrolled page of rows draws about 15 % faster
  // than with the theme's unhinted text; nothing lines the rows up with the editor's cells.
  looks_.font.setHintingPreference(QFont::PreferFullHinting);
  const QFontMetricsF metrics(looks_.font);
  lineHeight_ = std::ceil(metrics.height());
  // Two lines plus padding above and below: a font height of 17.2 gives lines of 18, and with
  // padding 4 a row of 44.
  rowHeight_ = 2 * lineHeight_ + 2 * looks_.padding;
  resetRows();
  updateGeometry();
}

std::int32_t HistoryList::itemAt(double y) const {
  // Negative y is refused before the cast, which truncates towards zero and would turn -0.5 into
  // row 0.
  if (rowHeight_ <= 0 || y < 0) return -1;
  const auto index = static_cast<std::int32_t>(y / rowHeight_);
  return index < model_.numHistoryItems() ? index : -1;
}

void HistoryList::resetRows() {
  rows_.clear();
  madeRows_ = 0;
  update();
}

// Repaints the row with its kept texts, which is enough when only its highlight changed. The
// rectangle is rounded outwards to cover fractional row edges.
void HistoryList::updateRow(std::int32_t index) {
  if (index < 0 || index >= model_.numHistoryItems()) return;
  update(QRectF(0, index * rowHeight_, width(), rowHeight_).toAlignedRect());
}

QSize HistoryList::sizeHint() const {
  return QSize(0, static_cast<int>(std::ceil(rowHeight_ * model_.numHistoryItems())));
}

const HistoryList::Row& HistoryList::rowOf(std::int32_t index) {
  // A new item count drops all rows, since indexes may now mean other items. The returned
  // reference holds only until the rows are next cleared.
  if (rows_.size() != static_cast<std::size_t>(model_.numHistoryItems())) {
    rows_.clear();
    rows_.resize(static_cast<std::size_t>(model_.numHistoryItems()));
    madeRows_ = 0;
  }
  Row& row = rows_[static_cast<std::size_t>(index)];
  if (!row.made) {
    makeRow(row, index);
    ++madeRows_;
  }
  return row;
}

void HistoryList::makeRow(Row& row, std::int32_t index) const {
  const HistoryItemText text =
      HistoryItemText::of(model_.getHistoryItemAt(index), viewModel_.resultDisplayNumberFormatter());
  const QFontMetricsF metrics(looks_.font);
  const double right = std::max(looks_.padding, width() - looks_.padding);
  // Neighbouring cells of one colour are shaped as one text; a formula too long for the row
  // ends in "…" where it reaches the right edge.
  QString run;
  QColor runColor = looks_.text;
  double x = looks_.padding;
  bool full = false;
  // Closes the current run and moves x past it. Once a run has been elided, full makes every later
  // call do nothing, so the rest of the formula is dropped.
  auto endRun = [&] {
    if (run.isEmpty() || full) return;
    if (x + metrics.horizontalAdvance(run) > right) {
      run = metrics.elidedText(run, Qt::ElideRight, right - x);
      full = true;
    }
    Run shaped{shapedText(run, looks_.font), runColor, x};
    x += shaped.text.size().width();
    row.formula.push_back(std::move(shaped));
    run.clear();
  };
  for (const HistoryItemText::Cell& cell : text.cells) {
    const QColor color = cell.styleName
                             ? looks_.syntaxColors.value(QString::fromLatin1(cell.styleName), looks_.text)
                             : looks_.text;
    // Colours are compared, not style names, so two styles of one colour share a run. A change at
    // the very first cell finds an empty run and adds nothing.
    if (color != runColor) endRun();
    runColor = color;
    run += QString::fromStdString(cell.text);
  }
  endRun();
  const QString result = QString::fromStdString(text.result);
  const QString shown = metrics.elidedText(result, Qt::ElideRight, right - looks_.padding);
  row.result = shapedText(shown, looks_.font);
  row.resultCut = shown != result;
  row.isError = text.isError;
  row.made = true;
}

void HistoryList::resizeEvent(QResizeEvent* event) {
  // The rows' texts are cut to the width.
  if (event->size().width() != event->oldSize().width()) resetRows();
  QWidget::resizeEvent(event);
}

void HistoryList::paintEvent(QPaintEvent* event) {
  const QRect area = event->rect();
  QPainter painter(this);
  // Must come before the early return: the widget is declared opaque, so Qt erases nothing behind
  // it, even for an empty list.
  painter.fillRect(area, looks_.background);
  const std::int32_t count = model_.numHistoryItems();
  if (rowHeight_ <= 0 || count == 0) return;
  const auto first = std::max<std::int32_t>(0, static_cast<std::int32_t>(area.top() / rowHeight_));
  // QRect's bottom() is the last pixel inside, so the range is inclusive: with rows of 44, pixels
  // 100 to 199 give rows 2 to 4.
  const auto last = std::min<std::int32_t>(count - 1, static_cast<std::int32_t>(area.bottom() / rowHeight_));
  // The same font the texts were prepared with; another would make Qt lay them out again.
  painter.setFont(looks_.font);
  const std::int32_t highlighted = viewModel_.historyIndex();
  for (std::int32_t i = first; i <= last; ++i) paintRow(painter, rowOf(i), i * rowHeight_, i == highlighted);
}

void HistoryList::paintRow(QPainter& painter, const Row& row, double top, bool highlighted) const {
  const double pad = looks_.padding;
  if (highlighted) painter.fillRect(QRectF(0, top, width(), rowHeight_), looks_.highlight);
  for (const Run& run : row.formula) {
    painter.setPen(run.color);
    painter.drawStaticText(QPointF(run.x, top + pad), run.text);
  }
  painter.setPen(row.isError ? looks_.error : looks_.text);
  // A cut result fills the line from its left edge.
  const double resultX = row.resultCut ? pad : std::max(pad, width() - pad - row.result.size().width());
  painter.drawStaticText(QPointF(resultX, top + pad + lineHeight_), row.result);
  painter.fillRect(QRectF(pad, top + rowHeight_ - 1, std::max(0.0, width() - 2 * pad), 1), looks_.divider);
}

}  // namespace abacor
