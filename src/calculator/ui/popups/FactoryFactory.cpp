/*
 * Returns closures that each create a new, styled pop-up per call.
 */
#include "calculator/ui/popups/FactoryFactory.h"

#include "kit/Alert.h"
#include "kit/TextCallout.h"

namespace abacor {

FactoryFactory::AlertFactory FactoryFactory::createAlertFactory(const QString& styleName) {
  // The style name is captured by value, so the factory can outlive the argument it was made from.
  return [styleName] {
    auto* alert = new kit::Alert();
    alert->addStyleName(styleName);
    return alert;
  };
}

FactoryFactory::TextCalloutFactory FactoryFactory::createTextCalloutFactory(const QString& styleName) {
  return [styleName] {
    auto* callout = new kit::TextCallout();
    callout->addStyleName(styleName);
    return callout;
  };
}

}  // namespace abacor
