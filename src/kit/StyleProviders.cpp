/*
 * Finds and runs the functions that style a control. The lookup has two stages: of() climbs the
 * widget parents to the providers of the tree, then find() climbs the class hierarchy to a slot,
 * whose applyStyles() calls the functions by style name. A theme fills the slots through
 * forClass().
 */
#include "kit/StyleProviders.h"

#include <unordered_map>

#include "kit/Control.h"

namespace abacor::kit {

void StyleNameFunctionStyleProvider::setFunctionForStyleName(const QString& styleName,
                                                             StyleFunction function) {
  if (function) {
    byName_[styleName] = std::move(function);
  } else {
    byName_.remove(styleName);
  }
}

const StyleNameFunctionStyleProvider::StyleFunction* StyleNameFunctionStyleProvider::functionForStyleName(
    const QString& styleName) const {
  auto it = byName_.constFind(styleName);
  // Points into the hash, so it holds only until the functions are next changed.
  return it == byName_.constEnd() ? nullptr : &it.value();
}

void StyleNameFunctionStyleProvider::clearStyleFunctions() {
  defaultFunction_ = nullptr;
  byName_.clear();
}

void StyleNameFunctionStyleProvider::applyStyles(Control& control) {
  // A copy: a style function may add or remove names of the control it styles.
  const QStringList names = control.styleNames();
  bool named = false;
  for (const QString& name : names) {
    if (const StyleFunction* f = functionForStyleName(name)) {
      (*f)(control);
      named = true;
    }
  }
  if (!named && defaultFunction_) defaultFunction_(control);
}

StyleProviders::StyleProviders() {
  // The default colours are set only in clear(), so a new object and a cleared one are alike.
  clear();
}
StyleProviders::~StyleProviders() = default;

StyleProviders* StyleProviders::of(const QWidget& widget) {
  for (const QWidget* w = &widget; w != nullptr; w = w->parentWidget()) {
    if (const auto* control = qobject_cast<const Control*>(w)) {
      if (StyleProviders* providers = control->namedStyleProviders()) return providers;
    }
  }
  return nullptr;
}

const StyleProviders& StyleProviders::orDefaults(const QWidget& widget) {
  if (const StyleProviders* providers = of(widget)) return *providers;
  static const StyleProviders defaults;
  return defaults;
}

StyleNameFunctionStyleProvider& StyleProviders::forClass(const QMetaObject& type) {
  auto& slot = classSlots_[&type];
  if (!slot) slot = std::make_unique<StyleNameFunctionStyleProvider>();
  return *slot;
}

// An empty slot counts as found: once forClass() has made one for a class, its base class's slot
// and the global fallback are no longer reached.
IStyleProvider* StyleProviders::find(const QMetaObject& type) const {
  for (const QMetaObject* t = &type; t != nullptr; t = t->superClass()) {
    auto it = classSlots_.find(t);
    if (it != classSlots_.end()) return it->second.get();
  }
  return global_.get();
}

void StyleProviders::setGlobal(std::shared_ptr<IStyleProvider> provider) {
  global_ = std::move(provider);
}

void StyleProviders::clear() {
  classSlots_.clear();
  global_.reset();
  // Alpha 204 of 255 is 0.8, and 102 is 0.4.
  modalOverlay_ = QColor(0, 0, 0, 204);
  calloutOverlay_ = QColor(0, 0, 0, 102);
  calloutStagePadding_ = 0;
}

}  // namespace abacor::kit
