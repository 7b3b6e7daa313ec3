// The error raised when a file cannot be written as asked.
#pragma once

#include <stdexcept>
#include <string>

namespace rt {

class IOException : public std::runtime_error {
 public:
  explicit IOException(const std::string& what) : std::runtime_error("IOException: " + what) {}
};

}  // namespace rt
