#pragma once

#include <cstdint>

#include "platform/RetainedTypes.h"

namespace Nuvero::Game {

// Packed-colour conversions. Byte k counts from the least significant byte.
class ColorConvert {
 public:
  using Color = Engine::Platform::Color;
  static constexpr float ByteToFloat = 1.0f / 255.0f;

  static Color FromRgba8888(int32_t value);
  // Inline: every fill and text colour of a frame is converted here.
  static Color FromArgb8888(int32_t value) {
    return {ByteAt(value, 2), ByteAt(value, 1), ByteAt(value, 0), ByteAt(value, 3)};
  }
  static int32_t ToRgba8888(const Color& color);
  // a << 24 | b << 16 | g << 8 | r: bytes r, g, b, a in memory order.
  static int32_t ToIntBits(const Color& color);
  // Clamped to 0..1, times 255, truncated.
  static int32_t ToByte(float channel);

 private:
  static float ByteAt(int32_t value, int k) {
    return static_cast<float>((static_cast<uint32_t>(value) >> (8 * k)) & 0xFFu) * ByteToFloat;
  }
};

}  // namespace Nuvero::Game
