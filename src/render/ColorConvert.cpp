/*
 * Packs float colours into 32-bit integers and unpacks them; both packers share ToByte and Pack
 * and differ in byte order, so opaque blue becomes 0x0000FFFF in ToRgba8888 and 0xFFFF0000 in
 * ToIntBits.
 */
#include "render/ColorConvert.h"

#include <algorithm>

namespace Nuvero::Game {

namespace {
int32_t Pack(int32_t b3, int32_t b2, int32_t b1, int32_t b0) {
  // Shifted as unsigned, since a top byte of 128 or more reaches the sign bit.
  return static_cast<int32_t>(static_cast<uint32_t>(b3) << 24 | static_cast<uint32_t>(b2) << 16 |
                              static_cast<uint32_t>(b1) << 8 | static_cast<uint32_t>(b0));
}
}  // namespace

ColorConvert::Color ColorConvert::FromRgba8888(int32_t value) {
  return {ByteAt(value, 3), ByteAt(value, 2), ByteAt(value, 1), ByteAt(value, 0)};
}

int32_t ColorConvert::ToByte(float channel) {
  return static_cast<int32_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f);
}

int32_t ColorConvert::ToRgba8888(const Color& c) {
  return Pack(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
}

int32_t ColorConvert::ToIntBits(const Color& c) {
  return Pack(ToByte(c.a), ToByte(c.b), ToByte(c.g), ToByte(c.r));
}

}  // namespace Nuvero::Game
