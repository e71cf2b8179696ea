#include "themes/ApplyStylesToTree.h"

#include <QWidget>

#include "kit/Control.h"

namespace abacor::themes {

void applyStylesToTree(QWidget& root) {
  // A copy: a style function may add children.
  const QObjectList children = root.children();
  for (QObject* child : children)
    if (auto* widget = qobject_cast<QWidget*>(child)) applyStylesToTree(*widget);
  if (auto* control = qobject_cast<kit::Control*>(&root)) control->applyStyles();
}

}  // namespace abacor::themes
