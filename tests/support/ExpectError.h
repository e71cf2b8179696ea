#pragma once

#include <gtest/gtest.h>

#include <string>

namespace abacor {

// Expects the call to raise an E with exactly the message.
template <class E, class F>
void expectError(F&& f, const std::string& message) {
  try {
    f();
    ADD_FAILURE() << "expected: " << message;
  } catch (const E& e) {
    EXPECT_EQ(std::string(e.what()), message);
  }
}

}  // namespace abacor
