#pragma once

#include <QPointF>
#include <QString>
#include <cstdint>

#include "calculator/display/FormulaTokenCellText.h"
#include "kit/Label.h"

namespace abacor {

class FormulaRenderer;
class FormulaToken;

// One token cell of the formula editor: a label with the text and the one syntax style name
// that FormulaTokenCellText computes for its token, and the tap that places the caret.
//
// A tap is a touch that begins on the cell and ends with the cell (or a child of it) the
// topmost control under its end point; it sends triggered with that point in the cell's own
// coordinates. A disabled or hidden cell forgets the touch it follows.
//
// Cells are made by the token row and reused for other tokens, never given back; relabelling
// a cell takes its text from the row's cache of cell texts, so a warm row allocates nothing.
class FormulaTokenListItemRenderer : public kit::Label {
  Q_OBJECT

 public:
  using CellText = FormulaTokenCellText;
  static constexpr const char* SYNTAX_STYLE_NAME_NUMBER = CellText::SYNTAX_STYLE_NAME_NUMBER;
  static constexpr const char* SYNTAX_STYLE_NAME_VARIABLE = CellText::SYNTAX_STYLE_NAME_VARIABLE;
  static constexpr const char* SYNTAX_STYLE_NAME_CONSTANT = CellText::SYNTAX_STYLE_NAME_CONSTANT;
  static constexpr const char* SYNTAX_STYLE_NAME_OPERATOR = CellText::SYNTAX_STYLE_NAME_OPERATOR;
  static constexpr const char* SYNTAX_STYLE_NAME_OP_ASSIGN = CellText::SYNTAX_STYLE_NAME_OP_ASSIGN;
  static constexpr const char* SYNTAX_STYLE_NAME_FUNCTION = CellText::SYNTAX_STYLE_NAME_FUNCTION;
  static constexpr const char* SYNTAX_STYLE_NAME_MATCHING_BRACKET =
      CellText::SYNTAX_STYLE_NAME_MATCHING_BRACKET;
  static constexpr const char* SYNTAX_STYLE_NAME_MISMATCHED_BRACKET =
      CellText::SYNTAX_STYLE_NAME_MISMATCHED_BRACKET;
  static constexpr const char* SYNTAX_STYLE_NAME_SPECIAL = CellText::SYNTAX_STYLE_NAME_SPECIAL;
  static constexpr const char* SYNTAX_STYLE_NAME_BLANK = CellText::SYNTAX_STYLE_NAME_BLANK;
  static constexpr const char* SYNTAX_STYLE_NAME_ERROR = CellText::SYNTAX_STYLE_NAME_ERROR;

  // What a cell shows, as Qt strings: the text and the style name (empty for none).
  struct Look {
    QString text;
    QString styleName;
  };
  // The look of a token, computed afresh (the row caches it). Fails like
  // FormulaTokenCellText::of for an unsupported assignment operator.
  static Look lookOf(const FormulaToken* token);

  explicit FormulaTokenListItemRenderer(FormulaRenderer* owner = nullptr, QWidget* parent = nullptr);

  // The token shown, or null; setting it relabels the cell at once. The token belongs to the
  // model: read it only while the row shows the model's current tokens.
  const FormulaToken* data() const { return data_; }
  void setData(const FormulaToken* token);
  // Whether the token is a function written with a parenthesis (kept from setData).
  bool isFunctionWithParen() const { return functionWithParen_; }
  std::int32_t index() const { return index_; }
  void setIndex(std::int32_t index) { index_ = index; }
  FormulaRenderer* owner() const { return owner_; }
  // The syntax style name on the cell, or "" for none.
  const QString& syntaxStyleName() const { return styleName_; }

 signals:
  // A tap ended on the cell, at this point of the cell.
  void triggered(QPointF point);

 protected:
  void draw() override;
  bool touch(const kit::Touch& touch) override;
  void changeEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void setLook(const Look& look);

  FormulaRenderer* owner_;
  const FormulaToken* data_ = nullptr;
  bool functionWithParen_ = false;
  std::int32_t index_ = -1;
  QString styleName_;
  int touchId_ = -1;
  // The height of a line of the current font, measured when the font or the styles change.
  double lineHeight_ = -1;
};

}  // namespace abacor
