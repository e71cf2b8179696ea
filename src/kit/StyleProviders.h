#pragma once

#include <QColor>
#include <QMetaObject>
#include <QWidget>
#include <functional>
#include <memory>
#include <unordered_map>

#include "kit/StyleProvider.h"

namespace abacor::kit {

// The class-level style provider slots of one widget tree: one slot per control class (keyed by
// its QMetaObject), plus a global fallback for classes without a slot. An object: the theme
// manager owns the one its themes fill, and the root view of a tree names it
// (Control::setStyleProviders), so every control of that tree finds it; a test makes its own.
//
// Lookup (Control::styleProvider): the control's own provider if one was set; else, in the
// providers of its tree, the slot of the control's class, else of its nearest base class that
// has one; else the global fallback; else none (the control keeps the look it was given in
// code).
//
// Beside the slots it keeps the theme's global factories, which pop-ups read when they open:
// the colour of the layer behind modal pop-ups and behind modal callouts, and the distance that
// callouts keep from the top and bottom of the root view.
class StyleProviders {
 public:
  StyleProviders();
  ~StyleProviders();
  StyleProviders(const StyleProviders&) = delete;
  StyleProviders& operator=(const StyleProviders&) = delete;

  // The providers of the tree the widget is in: those named by the widget or its nearest
  // ancestor control that names some; null when none does.
  static StyleProviders* of(const QWidget& widget);
  // The same, or empty providers with the default factories when none is named.
  static const StyleProviders& orDefaults(const QWidget& widget);

  // The slot of class T (created empty on first use).
  template <class T>
  StyleNameFunctionStyleProvider& forClass() {
    return forClass(T::staticMetaObject);
  }
  StyleNameFunctionStyleProvider& forClass(const QMetaObject& type);
  // The provider for a control of this class: its slot or that of the nearest base class with
  // one, else the global fallback; null when there is none.
  IStyleProvider* find(const QMetaObject& type) const;
  void setGlobal(std::shared_ptr<IStyleProvider> provider);
  IStyleProvider* global() const { return global_.get(); }

  // Global factories (defaults: black at 0.8, black at 0.4, 0 px).
  QColor modalOverlayColor() const { return modalOverlay_; }
  void setModalOverlayColor(const QColor& colorWithAlpha) { modalOverlay_ = colorWithAlpha; }
  QColor calloutOverlayColor() const { return calloutOverlay_; }
  void setCalloutOverlayColor(const QColor& colorWithAlpha) { calloutOverlay_ = colorWithAlpha; }
  int calloutStagePadding() const { return calloutStagePadding_; }
  void setCalloutStagePadding(int pixels) { calloutStagePadding_ = pixels; }

  // Drops every slot, the global fallback and the global factories' values (a disposed theme).
  void clear();

 private:
  std::unordered_map<const QMetaObject*, std::unique_ptr<StyleNameFunctionStyleProvider>> classSlots_;
  std::shared_ptr<IStyleProvider> global_;
  QColor modalOverlay_;
  QColor calloutOverlay_;
  int calloutStagePadding_ = 0;
};

}  // namespace abacor::kit
