#pragma once

#include <QPointer>
#include <memory>
#include <unordered_set>
#include <vector>

#include "kit/Control.h"
#include "kit/ILayout.h"
#include "kit/ISkin.h"

namespace abacor::kit {

// A container of child widgets placed by a layout (VerticalLayout, HorizontalLayout,
// AnchorLayout; none: children keep their positions), with an optional background skin.
// Without an explicit or layout-given size it measures to its content; with one, the layout
// works inside it.
//
//   auto* row = new LayoutGroup(grid);
//   auto h = std::make_shared<HorizontalLayout>(); h->setVerticalAlign(VerticalAlign::Justify);
//   row->setLayout(h);
//   row->addChild(new Button("7"));
//
// Children are laid out in the order they were added; widgets that are hidden or excluded with
// setIncludeInLayout(false) are skipped.
class LayoutGroup : public Control {
  Q_OBJECT

 public:
  explicit LayoutGroup(QWidget* parent = nullptr);

  // Reparents the widget to this group (at the end, or at index) and shows it.
  void addChild(QWidget* child);
  void addChildAt(QWidget* child, int index);
  // Takes the widget out of the layout; it stays a child (the caller deletes or reparents it).
  void removeChild(QWidget* child);
  std::vector<QWidget*> items() const;
  int numChildren() const;

  ILayout* layout() const { return layout_.get(); }
  // Shared so a theme can give several groups one layout object; setting one invalidates LAYOUT.
  void setLayout(std::shared_ptr<ILayout> layout);

  void setBackgroundSkin(std::shared_ptr<const ISkin> skin);
  const std::shared_ptr<const ISkin>& backgroundSkin() const { return background_; }
  void setBackgroundDisabledSkin(std::shared_ptr<const ISkin> skin);

 protected:
  void draw() override;
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

  // The inner bounds for the layout (subclasses that reserve room change them).
  virtual LayoutBounds layoutBounds() const;

 private:
  std::vector<QPointer<QWidget>> items_;
  // The widgets in items_, so that adding one needs no search of the list (only moving or
  // removing a member looks for its place).
  std::unordered_set<const QObject*> members_;
  std::vector<QWidget*> laidOut_;
  void forget(const QObject* child);
  std::shared_ptr<ILayout> layout_;
  std::shared_ptr<const ISkin> background_;
  std::shared_ptr<const ISkin> backgroundDisabled_;
};

}  // namespace abacor::kit
