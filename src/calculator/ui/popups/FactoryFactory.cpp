#include "calculator/ui/popups/FactoryFactory.h"

#include "calculator/ui/popups/ErrorCallout.h"
#include "kit/Alert.h"

namespace abacor {

FactoryFactory::AlertFactory FactoryFactory::createAlertFactory(const QString& styleName) {
  return [styleName] {
    auto* alert = new kit::Alert();
    alert->addStyleName(styleName);
    return alert;
  };
}

FactoryFactory::TextCalloutFactory FactoryFactory::createTextCalloutFactory(const QString& styleName) {
  return [styleName] {
    auto* callout = new ErrorCallout();
    callout->addStyleName(styleName);
    return callout;
  };
}

}  // namespace abacor
