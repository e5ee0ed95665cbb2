#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace Nuvero::Tools {

// The count field of a table the writers fill: a list longer than the field can
// hold would silently drop entries, so it is refused (std::length_error).
inline int TableCount(size_t size, size_t max, const char* what) {
  if (size > max) throw std::length_error(std::string("too many ") + what + ": " + std::to_string(size));
  return static_cast<int>(size);
}

}  // namespace Nuvero::Tools
