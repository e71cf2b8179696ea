#include "kit/StyleProviders.h"

#include <unordered_map>

#include "kit/Control.h"

namespace abacor::kit {

namespace {

struct Registry {
  std::unordered_map<const QMetaObject*, std::unique_ptr<StyleNameFunctionStyleProvider>> classSlots;
  std::shared_ptr<IStyleProvider> global;
  QColor modalOverlay{0, 0, 0, 204};
  QColor calloutOverlay{0, 0, 0, 102};
  int calloutStagePadding = 0;
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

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

StyleNameFunctionStyleProvider& StyleProviders::forClass(const QMetaObject& type) {
  auto& slot = registry().classSlots[&type];
  if (!slot) slot = std::make_unique<StyleNameFunctionStyleProvider>();
  return *slot;
}

IStyleProvider* StyleProviders::find(const QMetaObject& type) {
  const auto& classSlots = registry().classSlots;
  for (const QMetaObject* t = &type; t != nullptr; t = t->superClass()) {
    auto it = classSlots.find(t);
    if (it != classSlots.end()) return it->second.get();
  }
  return registry().global.get();
}

void StyleProviders::setGlobal(std::shared_ptr<IStyleProvider> provider) {
  registry().global = std::move(provider);
}
IStyleProvider* StyleProviders::global() {
  return registry().global.get();
}

QColor StyleProviders::modalOverlayColor() {
  return registry().modalOverlay;
}
void StyleProviders::setModalOverlayColor(const QColor& c) {
  registry().modalOverlay = c;
}
QColor StyleProviders::calloutOverlayColor() {
  return registry().calloutOverlay;
}
void StyleProviders::setCalloutOverlayColor(const QColor& c) {
  registry().calloutOverlay = c;
}
int StyleProviders::calloutStagePadding() {
  return registry().calloutStagePadding;
}
void StyleProviders::setCalloutStagePadding(int pixels) {
  registry().calloutStagePadding = pixels;
}

void StyleProviders::reset() {
  registry() = Registry{};
}

}  // namespace abacor::kit
