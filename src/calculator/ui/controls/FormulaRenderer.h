#pragma once

#include <QRect>
#include <QStaticText>
#include <QString>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "calculator/math/tokens/FormulaToken.h"
#include "kit/Control.h"
#include "kit/Padding.h"
#include "kit/TextFormat.h"

class QPainter;

namespace abacor {

class FormulaTokenList;

// The token row of the formula editor: one cell per token of data, then the trailing blank
// cell (the caret's place after the last token and a touch target), in one line of whole
// character columns, painted by this one widget.
//
//   data = 2 + sin⁻¹ → cells "2" "+" "sin⁻¹ " " ", widths 1, 1, 6 and 1 × characterWidth
//
// A cell is a record, not a widget: its token, its look (text, syntax style name and the
// shaped text, shared by every cell of the same token and flags) and its place. Records are
// made on demand and reused, never removed: a new data relabels cells 0 … n and leaves the
// surplus ones out of the row. A validation compares the tokens with the records and repaints
// only the cells that changed or moved; a paint draws only the cells in the rectangle it is
// asked for (those in the editor's view port), shaping a text the first time it is shown.
// Told where an edit was (tokensChanged), a validation starts at the first cell the edit can
// have changed and, when no token came or went, ends at the first cell past the edit that
// stands where it stood, so a key at the end of a long formula costs a few cells:
//
//   5,000 tokens, a digit appended → tokensChanged(4999, 5002) → cells 4999 … 5001 compared
//
// Looks come from the theme through the row: a text format for cells without a syntax style
// name and one per name (FormulaTokenCellText's names), and a cell padding. characterWidth is
// the blank cell's width: a blank in its format plus the paddings, rounded up.
//
// A tap on a cell sends triggered with the caret index (FormulaEditorGeometry::tapCaretIndex):
// after the token on the last part of its last column, else before it. A touch is read
// against the current tokens (the row catches up first), and a tap right of the last cell is
// a tap on the trailing cell: the end.
class FormulaRenderer : public kit::Control {
  Q_OBJECT

 public:
  // What a cell shows, as Qt strings: the text and the style name (empty for none), and its
  // text shaped for painting.
  struct Look {
    QString text;
    QString styleName;
    int format = -1;  // index of the row's text format, -1: the default one
    QStaticText shaped;
  };
  struct Cell {
    const MathToken* token = nullptr;
    std::uint32_t flags = 0;
    const Look* look = nullptr;
    int x = 0;
    int width = 0;
    bool functionWithParen = false;
    // x before rounding down: where the next cell's place is counted from.
    double left = 0;
  };

  explicit FormulaRenderer(QWidget* parent = nullptr);

  const FormulaTokenList* data() const { return data_; }
  // The list to show (read at each validation while set; the owner marks it changed here):
  // the next validation compares every cell with its token.
  void setData(const FormulaTokenList* tokens);
  // The tokens, or only their flags, in [from, to) of the list changed. When the list's length
  // differs from that at the last notification, the tokens after them moved as well.
  void tokensChanged(std::size_t from, std::size_t to);
  // The width of one character in whole pixels; 0 before the first validation.
  int characterWidth() const { return characterWidth_; }

  // The cell's bounds in the row, or none when index > the number of tokens (a negative
  // index, read unsigned, too).
  std::optional<QRect> getTokenBounds(std::int32_t index) const;
  // The cell at an index (0 … tokenCount), or null.
  const Cell* cellAt(std::int32_t index) const;
  // The index of the cell under x (row coordinates): the trailing cell right of the row.
  std::int32_t cellIndexAt(double x) const;
  // Cells made so far (shown or not).
  std::size_t cellCount() const { return cells_.size(); }
  std::size_t tokenCount() const { return tokenCount_; }
  // Brings the cells up to date with the data now (the caret needs current bounds).
  void layoutCells();

  // Set by the theme.
  void setCellTextFormat(const QString& styleName, const kit::TextFormat& format);
  const kit::TextFormat& cellTextFormat(const QString& styleName) const;
  const kit::Padding& cellPadding() const { return cellPadding_; }
  void setCellPadding(const kit::Padding& padding);
  double gap() const { return gap_; }
  void setGap(double gap);

  // A cell's look for a token, from the row's cache (the token cache's tokens are shared and
  // never change, so a look depends on the token and its flags only). Fails like
  // FormulaTokenCellText::of for an unsupported assignment operator.
  const Look& lookOf(const FormulaToken* token);
  // The look computed afresh, without the row's formats.
  static Look lookOfToken(const FormulaToken* token);

 signals:
  void triggered(std::int32_t caretIndex);

 protected:
  void draw() override;
  void paintEvent(QPaintEvent* event) override;
  bool touch(const kit::Touch& touch) override;
  void changeEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  struct LookKey {
    const MathToken* token;
    std::uint32_t flags;
    bool operator==(const LookKey&) const = default;
  };
  struct LookKeyHash {
    std::size_t operator()(const LookKey& k) const {
      return std::hash<const void*>()(k.token) ^ (static_cast<std::size_t>(k.flags) << 1);
    }
  };

  void measureFormats();
  // Every cell is to be compared at the next validation.
  void markAllChanged();
  // Relabels and places the cells that changed (changedFrom_ …); returns the span of the row
  // to repaint (empty: none).
  QRect updateCells();
  void paintCell(QPainter& painter, const Cell& cell, int& currentFormat);
  bool isTapOn(std::int32_t index, const QPointF& point) const;

  const FormulaTokenList* data_ = nullptr;
  std::size_t tokenCount_ = 0;
  std::vector<Cell> cells_;
  int characterWidth_ = 0;
  int lineHeight_ = 0;
  int rowWidth_ = 0;
  double gap_ = 0;
  kit::Padding cellPadding_;
  kit::TextFormat defaultFormat_;
  std::vector<std::pair<QString, kit::TextFormat>> formats_;
  FormulaToken blank_;
  std::unordered_map<LookKey, Look, LookKeyHash> looks_;
  Look noToken_;
  int touchId_ = -1;
  std::int32_t touchCell_ = -1;
  // What changed since the last validation: nothing before changedFrom_; with moved_, any
  // cell from there on, else only those before changedTo_ (the others moved at most).
  std::size_t changedFrom_ = 0;
  std::size_t changedTo_ = SIZE_MAX;
  bool moved_ = true;
  std::size_t notifiedSize_ = 0;
};

}  // namespace abacor
