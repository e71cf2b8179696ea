#pragma once

#include <QRect>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "calculator/math/tokens/FormulaToken.h"
#include "calculator/ui/controls/FormulaTokenListItemRenderer.h"
#include "kit/LayoutGroup.h"

namespace abacor {

class FormulaTokenList;

// The token row of the formula editor: one cell per token of data, then the trailing blank
// cell (the caret's place after the last token and a touch target), in one line of whole
// character columns.
//
//   data = 2 + sin⁻¹ → cells "2" "+" "sin⁻¹ " " ", widths 1, 1, 6 and 1 × characterWidth
//
// Cells are made on demand and reused, never removed: setting data relabels cells 0 … n and
// hides the surplus ones (they take no room). characterWidth is measured once, at the first
// validation, from a cell showing the blank token, so the theme's font must be in place then.
//
// A tap on a cell sends triggered with the caret index (FormulaEditorGeometry::tapCaretIndex):
// after the token on the last part of its last column, else before it.
class FormulaRenderer : public kit::LayoutGroup {
  Q_OBJECT

 public:
  using Cell = FormulaTokenListItemRenderer;

  explicit FormulaRenderer(QWidget* parent = nullptr);

  const FormulaTokenList* data() const { return data_; }
  // Relabels every cell at once (the list is read, not kept beyond the next call).
  void setData(const FormulaTokenList* tokens);
  // The width of one character in whole pixels; 0 before the first validation.
  int characterWidth() const { return characterWidth_; }

  // The cell's bounds in the row, or none when index > the number of tokens (a negative
  // index, read unsigned, too).
  std::optional<QRect> getTokenBounds(std::int32_t index) const;
  Cell* getRendererAt(std::int32_t index) const;
  // Cells made so far (visible or not).
  std::size_t cellCount() const { return cells_.size(); }
  std::size_t tokenCount() const { return tokenCount_; }
  // The height the cells take (at least their own); NaN: their own.
  void setRowHeight(double height);
  // Lays the visible cells out now (the caret needs current bounds).
  void layoutCells();

  // A cell's look for a token, from the row's cache (the token cache's tokens are shared and
  // never change, so a look depends on the token and its flags only).
  const Cell::Look& lookOf(const FormulaToken* token);

 signals:
  void triggered(std::int32_t caretIndex);

 protected:
  void initialize() override;
  void draw() override;
  void resizeEvent(QResizeEvent* event) override;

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

  void placeCells();
  void measureColumn();
  Cell* cellAt(std::size_t i);
  void fill(Cell& cell, const FormulaToken* token, std::int32_t index);
  void onCellTriggered(Cell* cell, QPointF point);

  const FormulaTokenList* data_ = nullptr;
  std::size_t tokenCount_ = 0;
  std::vector<Cell*> cells_;
  int characterWidth_ = 0;
  // The cells' font that characterWidth_ was measured in.
  QFont columnFont_;
  double rowHeight_ = kit::UNSET;
  FormulaToken blank_;
  std::unordered_map<LookKey, Cell::Look, LookKeyHash> looks_;
  Cell::Look noToken_;
};

}  // namespace abacor
