#pragma once

#include <cstdint>
#include <string>

namespace abacor {

// Zero-filled decimal texts of unsigned integers; longer numbers are written in full.
//   lpad0_2(7) → "07"   lpad0_3(7) → "007"   lpad0_4(12345) → "12345"
class IntUtil {
 public:
  static std::string lpad0_2(std::uint32_t value) { return lpad(value, 2); }
  static std::string lpad0_3(std::uint32_t value) { return lpad(value, 3); }
  static std::string lpad0_4(std::uint32_t value) { return lpad(value, 4); }

 private:
  static std::string lpad(std::uint32_t value, std::size_t width);
};

}  // namespace abacor
