#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Nuvero::Engine::Platform {

// A decoded picture in main memory: RGBA bytes (r, g, b, a in memory order),
// rows top to bottom. The renderer uploads it to the GPU when it draws it and
// drops its GPU copy once the last reference to this object is gone.
class PlatformTexture {
 public:
  // Decodes PNG or JPEG bytes. None when the bytes do not decode or the picture
  // is wider or higher than maxSide pixels.
  static std::shared_ptr<PlatformTexture> Decode(const uint8_t* data, size_t size, int maxSide = 8192);
  // A texture over the given pixels (width * height * 4 bytes).
  static std::shared_ptr<PlatformTexture> FromPixels(int width, int height, std::vector<uint8_t> rgba);

  // PNG bytes of RGBA pixels (tests, tools); empty on failure.
  static std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgba);

  PlatformTexture(int width, int height, std::vector<uint8_t> rgba);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  // Unique for the process; never reused.
  uint64_t Id() const { return id_; }

 private:
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
  uint64_t id_;
};

}  // namespace Nuvero::Engine::Platform
