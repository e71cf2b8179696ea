#pragma once

#include <QColor>
#include <QMetaObject>
#include <functional>
#include <memory>

#include "kit/StyleProvider.h"

namespace abacor::kit {

// The class-level style provider slots: one slot per control class (keyed by its QMetaObject),
// plus a global fallback for classes without a slot. This is the kit's one piece of
// process-wide state besides the validation queue; a theme fills it when it initialises and
// calls reset() when it is disposed, and UI tests call reset() between themes.
//
// Lookup (Control::styleProvider): the control's own provider if one was set; else the slot of
// the control's class, else of its nearest base class that has one; else the global fallback;
// else none (the control keeps the look it was given in code).
//
// Beside the slots it keeps the theme's global factories, which pop-ups read when they open:
// the colour of the layer behind modal pop-ups and behind modal callouts, and the distance that
// callouts keep from the top and bottom of the root view.
class StyleProviders {
 public:
  // The slot of class T (created empty on first use).
  template <class T>
  static StyleNameFunctionStyleProvider& forClass() {
    return forClass(T::staticMetaObject);
  }
  static StyleNameFunctionStyleProvider& forClass(const QMetaObject& type);
  // The provider for a control of this class: its slot or that of the nearest base class with
  // one, else the global fallback; null when there is none.
  static IStyleProvider* find(const QMetaObject& type);
  static void setGlobal(std::shared_ptr<IStyleProvider> provider);
  static IStyleProvider* global();

  // Global factories (defaults: black at 0.8, black at 0.4, 0 px).
  static QColor modalOverlayColor();
  static void setModalOverlayColor(const QColor& colorWithAlpha);
  static QColor calloutOverlayColor();
  static void setCalloutOverlayColor(const QColor& colorWithAlpha);
  static int calloutStagePadding();
  static void setCalloutStagePadding(int pixels);

  // Drops every slot, the global fallback and the global factories' values.
  static void reset();
};

}  // namespace abacor::kit
