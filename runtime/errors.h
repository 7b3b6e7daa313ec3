// The errors that the runtime raises.
#pragma once

#include <stdexcept>
#include <string>

namespace rt {

// Raised where a nil object is used.
class NilObjectException : public std::runtime_error {
 public:
  NilObjectException() : std::runtime_error("NilObjectException: a nil object was used") {}
};

// Raised when an accessor finds an object of another class than it expects.
class TypeMismatchException : public std::runtime_error {
 public:
  explicit TypeMismatchException(const std::string& what)
      : std::runtime_error("TypeMismatchException: " + what + " is not of the expected class") {}
};

// Raised when a property record cannot be applied.
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace rt
