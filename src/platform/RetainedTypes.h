#pragma once

#include <cstdint>

#include "platform/Vector.h"

namespace Nuvero::Engine::Platform {

// A colour of four channels in 0..1.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

// A colour of four bytes, r, g, b, a in memory order.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;
  friend bool operator==(const Color32&, const Color32&) = default;
};

// A channel of 0..1 in a byte, rounded to the nearest (outside the range: 0 or 255).
inline uint8_t ChannelToByte(float v) {
  return static_cast<uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f);
}

inline Color32 ToColor32(const Color& c) {
  return {ChannelToByte(c.r), ChannelToByte(c.g), ChannelToByte(c.b), ChannelToByte(c.a)};
}

struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;
  friend bool operator==(const Vector3&, const Vector3&) = default;
};

// A rectangle of floats: corner (x, y) and size.
struct RectF {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  friend bool operator==(const RectF&, const RectF&) = default;
};

// One vertex of a retained mesh: position, colour and texture coordinate (0..1,
// v growing downwards in the texture).
struct RetainedVertex {
  Vector2 position;
  Color32 color;
  Vector2 uv;
};

}  // namespace Nuvero::Engine::Platform
