/*
 * Paints the formula as a row of cells whose widths are whole multiples of one character width,
 * with a blank cell after the last token. Setters and tokensChanged record what may differ; draw()
 * then has updateCells walk the affected cells, refresh their labels and places, and return one
 * rectangle to repaint. Cells point into looks_, a cache of text and format by token and flags, so
 * clearing the cache must null those pointers too. Bounds, painting and hit tests read the places
 * left by the last walk, so layoutCells has to run before they are relied on after a change.
 */
#include "calculator/ui/controls/FormulaRenderer.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "calculator/display/FormulaEditorGeometry.h"
#include "calculator/display/FormulaTokenCellText.h"
#include "calculator/math/tokens/FormulaTokenList.h"
#include "calculator/math/tokens/MathTokenCache.h"
#include "kit/Touch.h"
#include "math/expression/tokens/MathToken.h"

namespace abacor {

namespace {

// Looks are small; the cache only grows with new values shown, and is dropped past this.
constexpr std::size_t MAX_CACHED_LOOKS = 4096;

}  // namespace

FormulaRenderer::FormulaRenderer(QWidget* parent)
    : kit::Control(parent), blank_(MathTokenCache::instance().getMetaToken(MathToken::BLANK, " ")) {
  // The row grows by a cell per key; only the new part needs painting, not the whole row.
  setAttribute(Qt::WA_StaticContents);
  // paintEvent draws text without filling the background, so Qt has to clear the area first or old
  // characters would show through.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

FormulaRenderer::Look FormulaRenderer::lookOfToken(const FormulaToken* token) {
  FormulaTokenCellText cell = FormulaTokenCellText::of(token);
  Look look;
  look.text = QString::fromStdString(cell.text);
  if (cell.styleName != nullptr) look.styleName = QString::fromLatin1(cell.styleName);
  return look;
}

const FormulaRenderer::Look& FormulaRenderer::lookOf(const FormulaToken* token) {
  if (token == nullptr) return noToken_;
  // The flags are part of the key because the same token can look different once it is flagged.
  LookKey key{token->token(), token->flags()};
  auto it = looks_.find(key);
  if (it != looks_.end()) return it->second;
  if (looks_.size() >= MAX_CACHED_LOOKS) {
    // The cells point into the cache: they take their looks again at the next validation.
    looks_.clear();
    for (Cell& c : cells_) c.look = nullptr;
    markAllChanged();
    invalidate(INVALIDATION_FLAG_DATA);
  }
  Look look = lookOfToken(token);
  for (std::size_t i = 0; i < formats_.size(); ++i) {
    // The look stores an index into formats_, which holds because setCellTextFormat empties the
    // cache whenever a format is added or changed.
    if (formats_[i].first == look.styleName) look.format = static_cast<int>(i);
  }
  look.shaped.setText(look.text);
  look.shaped.setTextFormat(Qt::PlainText);
  return looks_.emplace(key, std::move(look)).first->second;
}

void FormulaRenderer::setData(const FormulaTokenList* tokens) {
  // The row keeps just the pointer, so the list must live as long as it is shown.
  data_ = tokens;
  markAllChanged();
  invalidate(INVALIDATION_FLAG_DATA);
}

void FormulaRenderer::markAllChanged() {
  changedFrom_ = 0;
  changedTo_ = SIZE_MAX;
  moved_ = true;
  notifiedSize_ = data_ != nullptr ? data_->size() : 0;
}

void FormulaRenderer::tokensChanged(std::size_t from, std::size_t to) {
  const std::size_t size = data_ != nullptr ? data_->size() : 0;
  if (from < to) {
    // Spans reported before the next walk merge into one that covers them all: [3, 6) and then [8,
    // 10) become [3, 10).
    changedFrom_ = std::min(changedFrom_, from);
    changedTo_ = std::max(changedTo_, to);
  }
  // The size is compared with that of the last notification, not of the last walk. An insertion
  // and a removal elsewhere can leave the count as it was while the cells between them have
  // shifted; moved_ remembers that.
  if (size != notifiedSize_) {
    // A length change without a span (a removal at the end) starts at the new end.
    changedFrom_ = std::min(changedFrom_, std::min(from, size));
    moved_ = true;
  }
  notifiedSize_ = size;
  invalidate(INVALIDATION_FLAG_DATA);
}

void FormulaRenderer::setCellTextFormat(const QString& styleName, const kit::TextFormat& format) {
  if (styleName.isEmpty()) {
    if (format == defaultFormat_) return;
    defaultFormat_ = format;
  } else {
    auto it =
        std::find_if(formats_.begin(), formats_.end(), [&](const auto& f) { return f.first == styleName; });
    if (it != formats_.end() && it->second == format) return;
    if (it != formats_.end()) {
      it->second = format;
    } else {
      formats_.emplace_back(styleName, format);
    }
  }
  // Every look knows its format and its shaped text: all are made again.
  looks_.clear();
  for (Cell& c : cells_) c.look = nullptr;
  invalidate(INVALIDATION_FLAG_TEXT);
}

const kit::TextFormat& FormulaRenderer::cellTextFormat(const QString& styleName) const {
  for (const auto& [name, format] : formats_) {
    if (name == styleName) return format;
  }
  return defaultFormat_;
}

void FormulaRenderer::setCellPadding(const kit::Padding& padding) {
  if (padding == cellPadding_) return;
  cellPadding_ = padding;
  invalidate(INVALIDATION_FLAG_TEXT);
}

void FormulaRenderer::setGap(double gap) {
  if (gap == gap_) return;
  gap_ = gap;
  // The layout mark does not make draw() treat the cells as changed, as a text or style mark does,
  // so the row is marked here. Padding needs no such call because it sets the text mark.
  markAllChanged();
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

std::optional<QRect> FormulaRenderer::getTokenBounds(std::int32_t index) const {
  const Cell* cell = cellAt(index);
  if (cell == nullptr) return std::nullopt;
  return QRect(cell->x, 0, cell->width, std::max(lineHeight_, height()));
}

const FormulaRenderer::Cell* FormulaRenderer::cellAt(std::int32_t index) const {
  // The cast turns a negative index into a huge one (-1 becomes 4294967295), so one comparison
  // rejects both ends. An index equal to tokenCount_ is valid: it is the trailing blank.
  const auto i = static_cast<std::uint32_t>(index);
  if (i > tokenCount_ || i >= cells_.size()) return nullptr;
  return &cells_[i];
}

std::int32_t FormulaRenderer::cellIndexAt(double x) const {
  const std::size_t shown = std::min(tokenCount_ + 1, cells_.size());
  if (shown == 0) return 0;
  // The first cell that ends after x; the trailing cell right of the row.
  auto end = cells_.begin() + static_cast<std::ptrdiff_t>(shown);
  auto it =
      std::upper_bound(cells_.begin(), end, x, [](double px, const Cell& c) { return px < c.x + c.width; });
  // Positions right of the row count as the trailing cell and positions left of it as cell 0. With
  // cells 11 wide and no gap, x = 10 is in cell 0 and x = 11 in cell 1; a position inside a gap
  // belongs to the cell after it.
  if (it == end) --it;
  return static_cast<std::int32_t>(it - cells_.begin());
}

void FormulaRenderer::layoutCells() {
  // Validates now instead of at the next frame, for callers that need the places of the current
  // tokens.
  if (isInvalid()) validate();
}

void FormulaRenderer::measureFormats() {
  const kit::TextFormat& blankFormat = cellTextFormat(lookOf(&blank_).styleName);
  // The blank's advance plus the side paddings, rounded up, is the column width for the whole row:
  // an advance of 8.4 with paddings of 1 and 1 gives 10.4, so 11. Cells in other formats use the
  // same width.
  characterWidth_ =
      static_cast<int>(std::ceil(QFontMetricsF(blankFormat.font).horizontalAdvance(QStringLiteral(" ")) +
                                 cellPadding_.left + cellPadding_.right));
  double line = QFontMetricsF(defaultFormat_.font).height();
  for (const auto& f : formats_) line = std::max(line, QFontMetricsF(f.second.font).height());
  lineHeight_ = static_cast<int>(std::ceil(cellPadding_.top + line + cellPadding_.bottom));
}

void FormulaRenderer::draw() {
  const bool looks = isInvalid(INVALIDATION_FLAG_TEXT | INVALIDATION_FLAG_STYLES);
  if (looks || characterWidth_ == 0) measureFormats();
  // New widths move every cell.
  if (looks) markAllChanged();
  const QRect dirty = updateCells();
  if (looks) {
    update();
  } else if (!dirty.isEmpty()) {
    update(dirty);
  }
  saveMeasurements(rowWidth_, lineHeight_);
}

// One walk over the tokens that may have changed: a cell whose token, flags or place changed
// is relabelled and repainted; the others are left as they are.
QRect FormulaRenderer::updateCells() {
  const std::size_t n = data_ != nullptr ? data_->size() : 0;
  const std::size_t shownBefore = std::min(tokenCount_ + 1, cells_.size());
  // The vector grows but is not cut back here, so cells that leave the row still hold their old
  // places for the repaint at the end.
  if (cells_.size() < n + 1) cells_.resize(n + 1);
  const bool moved = moved_ || n != tokenCount_;
  // The walk resumes after a cell that was in the row and has not changed.
  const std::size_t first = std::min({changedFrom_, n, shownBefore > 0 ? shownBefore - 1 : 0});
  // After a shift the walk must reach the end of the row. Otherwise it may stop at the first
  // unchanged cell at or past changedTo_.
  const std::size_t stopAt = moved ? SIZE_MAX : changedTo_;
  // The marks are cleared before the walk because lookOf may empty the cache during it and mark
  // the whole row again; clearing them afterwards would lose that request.
  changedFrom_ = SIZE_MAX;
  changedTo_ = 0;
  moved_ = false;
  const int h = std::max(lineHeight_, height());
  int left = INT32_MAX;
  int right = INT32_MIN;
  auto touched = [&](int x0, int x1) {
    left = std::min(left, x0);
    right = std::max(right, x1);
  };
  // Take five one-character tokens at c = 11 without a gap, a sixth appended and the span [4, 7).
  // The walk starts at cell 4 with x = 44 and leaves that cell alone. Cell 5, until now the blank,
  // is relabelled and cell 6 becomes the blank, so 55 to 77 is repainted.
  double x = first > 0 ? cells_[first - 1].left + cells_[first - 1].width : 0;
  bool allWalked = true;
  for (std::size_t i = first; i <= n; ++i) {
    if (i > 0) x += gap_;
    const FormulaToken* token = i < n ? &data_->at(i) : &blank_;
    Cell& cell = cells_[i];
    const bool relabel = cell.look == nullptr || cell.token != token->token() || cell.flags != token->flags();
    if (relabel) {
      cell.token = token->token();
      cell.flags = token->flags();
      cell.look = &lookOf(token);
      cell.functionWithParen = cell.token != nullptr && cell.token->type() == MathToken::FUN_PAREN;
    }
    const int w = characterWidth_ * static_cast<int>(cell.look->text.size());
    if (relabel || i >= shownBefore || cell.left != x || cell.width != w) {
      // A cell coming into the row had no place in it before.
      if (i < shownBefore) touched(cell.x, cell.x + cell.width);
      // Painting uses the truncated x, but the exact value is kept in left so that fractions do
      // not pile up. With a gap of 0.5 and c = 11 the cells start at 0, 11.5 and 23; adding to the
      // truncated 11 would put the third at 22.
      const int cx = static_cast<int>(x);
      touched(cx, cx + w);
      cell.x = cx;
      cell.left = x;
      cell.width = w;
    } else if (i >= stopAt) {
      // Past the edit, the same tokens in the same places: the rest of the row stands.
      allWalked = false;
      break;
    }
    x += w;
  }
  // Cells that left the row: their old place is repainted blank.
  for (std::size_t i = n + 1; i <= tokenCount_ && i < cells_.size(); ++i)
    touched(cells_[i].x, cells_[i].x + cells_[i].width);
  tokenCount_ = n;
  // A walk that stopped early found the rest in place, so the stored width still holds.
  if (allWalked) rowWidth_ = static_cast<int>(std::ceil(x));
  if (left >= right) return {};
  return QRect(left, 0, right - left, h);
}

void FormulaRenderer::paintEvent(QPaintEvent* event) {
  const std::size_t shown = std::min(tokenCount_ + 1, cells_.size());
  if (shown == 0) return;
  const QRect area = event->rect();
  QPainter p(this);
  int currentFormat = -2;
  for (std::size_t i = static_cast<std::size_t>(cellIndexAt(area.left())); i < shown; ++i) {
    const Cell& cell = cells_[i];
    // QRect::right() is the last pixel inside the area, hence the + 1 for the exclusive edge.
    if (cell.x >= area.right() + 1) break;
    // A cell without a look lost it when the cache was emptied; it is skipped until the next
    // validation gives it a new one.
    if (cell.look != nullptr) paintCell(p, cell, currentFormat);
  }
}

void FormulaRenderer::paintCell(QPainter& p, const Cell& cell, int& currentFormat) {
  const Look& look = *cell.look;
  if (look.text.isEmpty()) return;
  // Font and pen are set on the painter just where the format changes between neighbouring cells;
  // a negative format means the default one.
  if (look.format != currentFormat) {
    const kit::TextFormat& f =
        look.format >= 0 ? formats_[static_cast<std::size_t>(look.format)].second : defaultFormat_;
    p.setFont(f.font);
    p.setPen(f.color);
    currentFormat = look.format;
  }
  p.drawStaticText(QPointF(cell.x + cellPadding_.left, cellPadding_.top), look.shaped);
}

bool FormulaRenderer::isTapOn(std::int32_t index, const QPointF& point) const {
  if (point.y() < 0 || point.y() >= height() || point.x() < 0 || point.x() >= width()) return false;
  return cellIndexAt(point.x()) == index;
}

bool FormulaRenderer::touch(const kit::Touch& touch) {
  if (!isEnabled()) {
    touchId_ = -1;
    return false;
  }
  switch (touch.phase) {
    case kit::TouchPhase::Began:
      // One touch is followed at a time: a second finger is swallowed and does not replace the
      // first.
      if (touchId_ >= 0) return true;
      // The cells as the current tokens place them, not as the last frame showed them.
      layoutCells();
      touchId_ = touch.id;
      touchCell_ = cellIndexAt(touch.position.x());
      return true;
    case kit::TouchPhase::Moved:
      return touch.id == touchId_;
    case kit::TouchPhase::Cancelled:
      if (touch.id == touchId_) touchId_ = -1;
      return true;
    case kit::TouchPhase::Ended: {
      if (touch.id != touchId_) return false;
      touchId_ = -1;
      // The tokens may have changed since the touch began, so the cells are laid out again and the
      // remembered index is limited to the row's present end.
      layoutCells();
      const std::int32_t index = std::min<std::int32_t>(touchCell_, static_cast<std::int32_t>(tokenCount_));
      QWidget* root = window();
      kit::Control* top = kit::hitTest(root, mapTo(root, touch.position));
      // The tap counts if the release is on the cell where it began and nothing outside the row
      // covers that point. Children are accepted because the caret lies over the cells.
      if ((top == this || isAncestorOf(top)) && isTapOn(index, touch.position)) {
        const Cell& cell = cells_[static_cast<std::size_t>(index)];
        emit triggered(FormulaEditorGeometry::tapCaretIndex(index, cell.functionWithParen, cell.width,
                                                            characterWidth_, touch.position.x() - cell.x));
      }
      return true;
    }
  }
  return false;
}

void FormulaRenderer::changeEvent(QEvent* event) {
  // A touch still remembered here would make touch() swallow later ones as second fingers, so
  // disabling or hiding the row forgets it.
  if (event->type() == QEvent::EnabledChange && !isEnabled()) touchId_ = -1;
  kit::Control::changeEvent(event);
}

void FormulaRenderer::hideEvent(QHideEvent* event) {
  touchId_ = -1;
  kit::Control::hideEvent(event);
}

}  // namespace abacor
