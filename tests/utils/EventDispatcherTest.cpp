/*
 * Checks the order in which listeners run, including when they dispatch further events or change
 * the listener list during a delivery. Listeners write to a log, and the log shows that delivery
 * is synchronous.
 */
#include "utils/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace abacor {
namespace {

TEST(EventDispatcher, DeliversInRegistrationOrderWithPayload) {
  EventDispatcher d;
  std::vector<std::string> log;
  d.addEventListener("a", [&](const Event& e) {
    log.push_back(std::string(1, '1').append(std::any_cast<const std::string&>(e.payload)));
  });
  d.addEventListener("b", [&](const Event&) { log.push_back("b"); });
  d.addEventListener("a", [&](const Event& e) {
    EXPECT_EQ(&e.target, &d);
    log.push_back("2");
  });
  // The payload must be wrapped in std::string: any_cast matches the exact stored type, and a bare
  // literal would be stored as a pointer and throw.
  d.dispatchEvent("a", std::string("x"));
  EXPECT_EQ(log, (std::vector<std::string>{"1x", "2"}));
}

TEST(EventDispatcher, NestedDeliveryRunsInsideTheOuterOne) {
  EventDispatcher d;
  std::vector<std::string> log;
  d.addEventListener("outer", [&](const Event&) {
    log.push_back("outer1");
    d.dispatchEvent("inner");
  });
  d.addEventListener("outer", [&](const Event&) { log.push_back("outer2"); });
  d.addEventListener("inner", [&](const Event&) { log.push_back("inner"); });
  d.dispatchEvent("outer");
  EXPECT_EQ(log, (std::vector<std::string>{"outer1", "inner", "outer2"}));
}

TEST(EventDispatcher, RemovalDuringDeliveryIsSafe) {
  EventDispatcher d;
  std::vector<std::string> log;
  ListenerId second = 0;
  ListenerId self = 0;
  // The id is captured by reference because it is assigned after addEventListener() returns, when
  // the listener already exists.
  self = d.addEventListener("e", [&](const Event&) {
    log.push_back("first");
    // The listener goes on using its captures after removing itself, so its function must stay
    // alive until it returns.
    d.removeEventListener(self);
    d.removeEventListener(second);
    // A listener added during a delivery waits for the next one.
    d.addEventListener("e", [&](const Event&) { log.push_back("added"); });
  });
  second = d.addEventListener("e", [&](const Event&) { log.push_back("second"); });
  d.dispatchEvent("e");
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  d.dispatchEvent("e");
  EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
  EXPECT_TRUE(d.hasEventListener("e"));
  d.removeEventListener(12345);  // unknown ids are ignored
}

}  // namespace
}  // namespace abacor
