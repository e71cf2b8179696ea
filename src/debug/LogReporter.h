#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace abacor {

// Who logged a message: an object (kept by address, shown by its unqualified class name), a
// class given by its name, or none.
//   LogReporter(this)    → the object; className() of an abacor::Main is "Main"
//   LogReporter("Main")  → the class Main itself
//   LogReporter()        → none
// A class may choose the name it is shown by with a member `std::string className() const`.
class LogReporter {
 public:
  LogReporter() = default;
  LogReporter(std::nullptr_t) {}  // NOLINT: implicit on purpose, like the other forms
  LogReporter(const char* className) : className_(className ? className : "") {}  // NOLINT
  LogReporter(std::string className) : className_(std::move(className)) {}        // NOLINT

  template <class T>
  requires(std::is_class_v<T>) LogReporter(const T* object) : identity_(object) {  // NOLINT
    if (object == nullptr) return;
    if constexpr (requires {
                    { object->className() } -> std::convertible_to<std::string>;
                  })
      className_ = object->className();
    else
      className_ = unqualifiedName(typeid(*object));
  }
  template <class T>
  requires(std::is_class_v<T>) LogReporter(T* object)
      : LogReporter(static_cast<const T*>(object)) {}  // NOLINT

  // The class T itself as reporter.
  template <class T>
  static LogReporter ofClass() {
    return LogReporter(unqualifiedName(typeid(T)));
  }

  bool isSet() const { return identity_ != nullptr || !className_.empty(); }
  // A class given by name, not an object.
  bool isClass() const { return identity_ == nullptr && !className_.empty(); }
  const void* identity() const { return identity_; }
  const std::string& className() const { return className_; }

  // The class name of a type without namespaces: "abacor::Main" → "Main".
  static std::string unqualifiedName(const std::type_info& type);

 private:
  const void* identity_ = nullptr;
  std::string className_;
};

}  // namespace abacor
