// A shared reference that may be nil. Dereferencing a nil one raises
// NilObjectException where it is used, instead of crashing the process.
#pragma once

#include <memory>
#include <utility>

#include "errors.h"

namespace rt {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(std::shared_ptr<T> p) : p_(std::move(p)) {}
  template <class U>
  Ref(std::shared_ptr<U> p) : p_(std::move(p)) {}
  template <class U>
  Ref(const Ref<U>& other) : p_(other.shared()) {}

  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!p_) throw NilObjectException();
    return *p_;
  }
  explicit operator bool() const { return p_ != nullptr; }
  T* get() const { return p_.get(); }
  const std::shared_ptr<T>& shared() const { return p_; }

  template <class U>
  bool operator==(const Ref<U>& other) const { return p_ == other.shared(); }
  bool operator==(std::nullptr_t) const { return p_ == nullptr; }

 private:
  std::shared_ptr<T> p_;
};

// The class check of the control and window accessors: nil stays nil, an
// object of another class is an error.
template <class T, class U>
Ref<T> CheckedCast(const Ref<U>& r, const char* what) {
  if (!r) return nullptr;
  auto p = std::dynamic_pointer_cast<T>(r.shared());
  if (!p) throw TypeMismatchException(what);
  return p;
}

}  // namespace rt
