#pragma once

#include <string>

#include "io/IKeyValueStore.h"

namespace abacor {

// What a web session takes from its page: the store of the slot records, the clock, the
// random source and the log. The JavaScript layer passes the functions it was given (or the
// browser's own: localStorage, Date.now, Math.random); tests pass fixed ones.
class WebHost : public IKeyValueStore {
 public:
  // Milliseconds since 1970.
  virtual double now() = 0;
  // A number in [0, 1).
  virtual double random() = 0;
  virtual void log(const std::string& line) = 0;
};

}  // namespace abacor
