#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "utils/Errors.h"
#include "utils/enum/IEnum.h"

namespace abacor {

class EnumBase;

// The private key of one enumeration: only code that can name its lock may create values.
struct EnumLock {};

// The description of one enumeration class: its name, its lock and the list of its tagged
// values (the class constants), in declaration order. Ordinals are given at registration.
struct EnumType {
  const char* name;
  const EnumLock* lock;
  std::span<const EnumBase* const> (*tagged)();

  // The class's text form, as messages print it: "[class AngleUnit]".
  std::string toString() const { return std::string("[class ") + name + "]"; }
};

// A named singleton value of an enumeration. Values are class constants, constructed with
// their enumeration's lock; any other lock fails with "Illegal enum constructor access.".
// The constructor is constexpr, so values are initialised before any code runs and are
// safe to use from other static initialisers. Values are compared by address.
//
//   class AngleUnit : public EnumBase { static const AngleUnit DEGREE; … };
//   EnumUtil::getValueByName(AngleUnit::TYPE, "RADIAN") → &AngleUnit::RADIAN
class EnumBase : public IEnum {
 public:
  constexpr EnumBase(const EnumLock& lock, const EnumType& type, const char* name, int declaredOrdinal = -1)
      : type_(&type), name_(name), declaredOrdinal_(declaredOrdinal) {
    // The class constants are constant-initialised before their enumeration's EnumType can
    // be read in a constant expression (it is no constexpr variable), so only values made at
    // run time are checked here; the constants pass their own class's private lock.
    if (!std::is_constant_evaluated() && &lock != type.lock)
      throw EnumError("Illegal enum constructor access.");
  }
  EnumBase(const EnumBase&) = delete;
  EnumBase& operator=(const EnumBase&) = delete;

  const EnumType& enumType() const { return *type_; }
  std::string_view name() const { return name_; }
  // The declared ordinal, or −1 when the value takes its ordinal from its name's order.
  int declaredOrdinal() const { return declaredOrdinal_; }
  // The ordinal; registers the enumeration on first use.
  int ordinal() const;

  std::string toString() const override { return std::string(name_); }
  std::string toJSON(const std::string& = "") const override { return std::string(name_); }
  double valueOf() const override { return ordinal(); }

 protected:
  ~EnumBase() = default;

 private:
  const EnumType* type_;
  const char* name_;
  int declaredOrdinal_;
};

}  // namespace abacor
