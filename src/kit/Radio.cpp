/*
 * Selects an unselected toggle before running the ordinary button trigger.
 */
#include "kit/Radio.h"

namespace abacor::kit {

void Radio::trigger() {
  if (isToggle() && !isSelected()) setSelected(true);
  Button::trigger();
}

}  // namespace abacor::kit
