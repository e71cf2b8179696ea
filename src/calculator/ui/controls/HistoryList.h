#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

class QPainter;

namespace abacor {

class Model;
class ViewModel;

// The rows of the history panel, painted by this one widget as records (no widget per row):
// a row shows its item's formula in the token colours on its first line and the result in
// the current format (an error in the error colour) right-aligned on its second, each cut
// with "…" where it would pass the right edge; a thin line parts it from the next. Oldest at the top; the row
// of the history item shown (historyIndex, as ▲/▼ step it) is highlighted.
//
//   rowHeight = 2 × line height of the font + 2 × padding; item i lies at y = i × rowHeight
//
// Only the rows that meet the painted rectangle are made and drawn. A row (its texts shaped
// once) is kept for reuse until the history, the display format or the width changes, so
// scrolling back and forth over rows already seen shapes nothing.
class HistoryList : public QWidget {
  Q_OBJECT

 public:
  // Colours and font of the rows (drawn with full hinting); set by the theme.
  struct Looks {
    QFont font;
    QColor background{Qt::white};
    QColor text{Qt::black};
    QColor error{Qt::red};
    QColor highlight{0, 0, 0, 40};
    QColor divider{0, 0, 0, 30};
    QHash<QString, QColor> syntaxColors;  // by syntax style name
    double padding = 4;
  };

  HistoryList(const Model& model, const ViewModel& viewModel, QWidget* parent = nullptr);

  const Looks& looks() const { return looks_; }
  void setLooks(const Looks& looks);
  double rowHeight() const { return rowHeight_; }
  // The item under y (list coordinates), or -1.
  std::int32_t itemAt(double y) const;
  // Forgets the rows made so far (the history or the display format changed) and repaints.
  void resetRows();
  // Repaints the row of an item (nothing for an index outside the history).
  void updateRow(std::int32_t index);
  // Rows made since the last reset.
  std::size_t rowCount() const { return madeRows_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Run {
    QStaticText text;
    QColor color;
    double x = 0;
  };
  struct Row {
    bool made = false;
    std::vector<Run> formula;
    QStaticText result;
    bool resultCut = false;
    bool isError = false;
  };

  const Model& model_;
  const ViewModel& viewModel_;
  Looks looks_;
  double rowHeight_ = 0;
  double lineHeight_ = 0;
  std::vector<Row> rows_;
  std::size_t madeRows_ = 0;

  const Row& rowOf(std::int32_t index);
  void makeRow(Row& row, std::int32_t index) const;
  void paintRow(QPainter& painter, const Row& row, double top, bool highlighted) const;
};

}  // namespace abacor
