/*
 * Plain pairs of floats and of 32-bit integers, zero by default and compared exactly, member by
 * member.
 */
#pragma once

#include <cstdint>

namespace Nuvero::Engine::Platform {

struct Vector2 {
  float x = 0;
  float y = 0;
  friend bool operator==(const Vector2&, const Vector2&) = default;
};

struct Vector2Int {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const Vector2Int&, const Vector2Int&) = default;
};

}  // namespace Nuvero::Engine::Platform
