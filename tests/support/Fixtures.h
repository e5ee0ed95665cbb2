#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/OffscreenRenderer.h"
#include "platform/PlatformTexture.h"

namespace Nuvero::Tests {

// How far a painted picture is from its committed fixture.
struct FixtureDiff {
  bool loaded = false;     // the fixture was read and has the picture's size
  size_t channelsOff = 0;  // channel values that differ by more than the tolerance
  size_t pixelsOff = 0;    // pixels with at least one such channel
};

inline std::string FixturePath(const std::string& name) {
  return std::string(NUVERO_SOURCE_DIR) + "/tests/fixtures/" + name;
}

// With NUVERO_WRITE_FIXTURES set, writes the picture as tests/fixtures/<name>: check it by eye.
inline void WriteFixtureIfAsked(const std::string& name, int width, int height,
                                const std::vector<uint8_t>& rgba) {
  if (std::getenv("NUVERO_WRITE_FIXTURES") == nullptr) return;
  const auto png = Engine::Platform::PlatformTexture::EncodePng(width, height, rgba);
  std::ofstream(FixturePath(name), std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// Compares width x height RGBA pixels with tests/fixtures/<name> (written there first under
// NUVERO_WRITE_FIXTURES).
inline FixtureDiff CompareWithFixture(const std::string& name, int width, int height,
                                      const std::vector<uint8_t>& rgba, int tolerance) {
  const std::string path = FixturePath(name);
  WriteFixtureIfAsked(name, width, height, rgba);
  FixtureDiff diff;
  int w = 0, h = 0;
  std::vector<uint8_t> expected;
  if (!Engine::Platform::OffscreenRenderer::LoadPng(path, w, h, expected) || w != width || h != height ||
      expected.size() != rgba.size()) {
    return diff;
  }
  diff.loaded = true;
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    bool off = false;
    for (size_t k = 0; k < 4; ++k) {
      if (std::abs(static_cast<int>(rgba[i + k]) - static_cast<int>(expected[i + k])) > tolerance) {
        ++diff.channelsOff;
        off = true;
      }
    }
    diff.pixelsOff += off ? 1 : 0;
  }
  return diff;
}

// The committed text of tests/fixtures/<name> (empty when missing). With NUVERO_WRITE_FIXTURES set
// `actual` is written there first: check it by eye.
inline std::string TextFixture(const std::string& name, const std::string& actual) {
  const std::string path = std::string(NUVERO_SOURCE_DIR) + "/tests/fixtures/" + name;
  if (std::getenv("NUVERO_WRITE_FIXTURES") != nullptr) std::ofstream(path, std::ios::binary) << actual;
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The RGBA pixels of a PNG file (a host's screenshot); empty when it cannot be read.
inline std::vector<uint8_t> PixelsOfPng(const std::string& path, int& width, int& height) {
  std::vector<uint8_t> rgba;
  if (!Engine::Platform::OffscreenRenderer::LoadPng(path, width, height, rgba)) rgba.clear();
  return rgba;
}

}  // namespace Nuvero::Tests
