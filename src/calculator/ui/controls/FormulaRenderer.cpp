#include "calculator/ui/controls/FormulaRenderer.h"

#include <QFontMetricsF>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "calculator/display/FormulaEditorGeometry.h"
#include "calculator/math/tokens/FormulaTokenList.h"
#include "calculator/math/tokens/MathTokenCache.h"
#include "kit/LinearLayout.h"

namespace abacor {

namespace {

// Looks are small; the cache only grows with new values shown, and is dropped past this.
constexpr std::size_t MAX_CACHED_LOOKS = 4096;

}  // namespace

FormulaRenderer::FormulaRenderer(QWidget* parent)
    : kit::LayoutGroup(parent), blank_(MathTokenCache::instance().getMetaToken(MathToken::BLANK, " ")) {
  setLayout(std::make_shared<kit::HorizontalLayout>());
  // The row grows by a cell per key; only the new part needs painting, not the whole row.
  setAttribute(Qt::WA_StaticContents);
}

void FormulaRenderer::initialize() {
  // The first cell measures one character and then waits for the first token.
  Cell* first = cellAt(0);
  first->setData(&blank_);
  first->validate();
  measureColumn();
  first->hide();
  setData(data_);
}

// One column: a character of the cells' monospaced font and a cell's padding, measured again
// when a re-style changes the font (a window drawn at another scale).
void FormulaRenderer::measureColumn() {
  const Cell* first = cells_.front();
  columnFont_ = first->currentTextFormat().font;
  characterWidth_ =
      static_cast<int>(std::ceil(QFontMetricsF(columnFont_).horizontalAdvance(QLatin1Char(' ')) +
                                 first->padding().left + first->padding().right));
}

const FormulaRenderer::Cell::Look& FormulaRenderer::lookOf(const FormulaToken* token) {
  if (token == nullptr) return noToken_;
  LookKey key{token->token(), token->flags()};
  auto it = looks_.find(key);
  if (it != looks_.end()) return it->second;
  if (looks_.size() >= MAX_CACHED_LOOKS) looks_.clear();
  return looks_.emplace(key, Cell::lookOf(token)).first->second;
}

void FormulaRenderer::setData(const FormulaTokenList* tokens) {
  data_ = tokens;
  if (!isInitialized()) return;
  const std::size_t n = tokens != nullptr ? tokens->size() : 0;
  for (std::size_t i = 0; i < n; ++i) fill(*cellAt(i), &tokens->at(i), static_cast<std::int32_t>(i));
  fill(*cellAt(n), &blank_, static_cast<std::int32_t>(n));
  for (std::size_t i = n + 1; i < cells_.size() && !cells_[i]->isHidden(); ++i) cells_[i]->hide();
  tokenCount_ = n;
  // Placed at once rather than in a validation of the row, which would repaint every cell:
  // only the cells that move or change repaint.
  placeCells();
}

FormulaRenderer::Cell* FormulaRenderer::cellAt(std::size_t i) {
  while (cells_.size() <= i) {
    auto* cell = new Cell(this, this);
    connect(cell, &Cell::triggered, this, [this, cell](QPointF point) { onCellTriggered(cell, point); });
    cells_.push_back(cell);
    addChild(cell);
    // The row places its cells itself; none is in the group's own layout, so showing and
    // hiding a cell does not lay out (and repaint) the whole row.
    cell->setIncludeInLayout(false);
  }
  return cells_[i];
}

void FormulaRenderer::fill(Cell& cell, const FormulaToken* token, std::int32_t index) {
  cell.setData(token);
  cell.setIndex(index);
  if (cell.isHidden()) cell.show();
}

std::optional<QRect> FormulaRenderer::getTokenBounds(std::int32_t index) const {
  Cell* cell = getRendererAt(index);
  if (cell == nullptr) return std::nullopt;
  return cell->geometry();
}

FormulaRenderer::Cell* FormulaRenderer::getRendererAt(std::int32_t index) const {
  const auto i = static_cast<std::uint32_t>(index);
  if (i > tokenCount_ || i >= cells_.size()) return nullptr;
  return cells_[i];
}

void FormulaRenderer::setRowHeight(double height) {
  if (height == rowHeight_) return;
  rowHeight_ = height;
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void FormulaRenderer::layoutCells() {
  if (isInvalid()) validate();
}

void FormulaRenderer::draw() {
  placeCells();
}

// The row is resized by every token; the cells need placing again only for a new height (a
// validation would repaint every cell).
void FormulaRenderer::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (event->size().height() != event->oldSize().height()) invalidate(INVALIDATION_FLAG_LAYOUT);
}

void FormulaRenderer::placeCells() {
  // The cells lie in one line of whole columns, so the row places them itself rather than
  // through a general layout: nothing is allocated on the way.
  auto* linear = dynamic_cast<kit::LinearLayout*>(layout());
  const double gap = linear != nullptr ? linear->gap() : 0;
  const kit::Padding padding = linear != nullptr ? linear->padding() : kit::Padding{};
  if (!cells_.empty() && cells_.front()->currentTextFormat().font != columnFont_) measureColumn();
  const std::size_t shown = std::min(tokenCount_ + 1, cells_.size());
  double contentHeight = 0;
  for (std::size_t i = 0; i < shown; ++i)
    contentHeight = std::max(contentHeight, preferredSizeOf(cells_[i]).height());
  const double given = rowHeight_ - padding.top - padding.bottom;
  const double rowHeight = std::isnan(given) ? contentHeight : std::max(contentHeight, given);
  double x = padding.left;
  for (std::size_t i = 0; i < shown; ++i) {
    if (i > 0) x += gap;
    // Each cell as wide as its label's characters (16-bit units) in whole columns.
    const int w = characterWidth_ * static_cast<int>(cells_[i]->text().size());
    const QRect r(static_cast<int>(x), static_cast<int>(padding.top), w, static_cast<int>(rowHeight));
    if (cells_[i]->geometry() != r) cells_[i]->setGeometry(r);
    x += w;
  }
  saveMeasurements(std::ceil(x + padding.right), std::ceil(padding.top + contentHeight + padding.bottom));
}

void FormulaRenderer::onCellTriggered(Cell* cell, QPointF point) {
  const std::int32_t index = cell->index();
  if (index < 0 || static_cast<std::size_t>(index) >= cells_.size() || cells_[index] != cell) return;
  emit triggered(FormulaEditorGeometry::tapCaretIndex(index, cell->isFunctionWithParen(), cell->width(),
                                                      characterWidth_, point.x()));
}

}  // namespace abacor
