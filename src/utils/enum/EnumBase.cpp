/*
 * Gets a value's ordinal from the registry, kept out of the header because EnumUtil.h includes
 * EnumBase.h.
 */
#include "utils/enum/EnumBase.h"

#include "utils/enum/EnumUtil.h"

namespace abacor {

int EnumBase::ordinal() const { return EnumUtil::getOrdinal(*this); }

}  // namespace abacor
