#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/RetainedTypes.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace Nuvero::Engine::Platform {

// A software SDL renderer over an RGBA surface in main memory: the headless
// render target of tests, benchmarks and screenshots.
class OffscreenRenderer {
 public:
  OffscreenRenderer(int width, int height);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  SDL_Renderer* Renderer() const { return renderer_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  void Clear(Color32 color);
  // The surface's pixels, r, g, b, a per pixel, rows top to bottom.
  std::vector<uint8_t> ReadPixels() const;
  bool SavePng(const std::string& path) const;
  // Reads a PNG into RGBA pixels; false when it cannot be read.
  static bool LoadPng(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba);

 private:
  int width_;
  int height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace Nuvero::Engine::Platform
