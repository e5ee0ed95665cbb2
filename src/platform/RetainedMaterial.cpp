/*
 * Applies a material's colour effect to RGBA bytes on the CPU. A shader found by name fixes which
 * effect it is, the material adds named float parameters, and Apply picks the matching pixel loop,
 * reading defaults for parameters that were not set. All the loops work in place, leave alpha as
 * it is and ignore an incomplete pixel at the end.
 */
#include "platform/RetainedMaterial.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

namespace Nuvero::Engine::Platform {

namespace {
std::atomic<uint64_t> nextMaterialId{1};

uint8_t ToChannel(float value) {
  // Clamping comes first because converting a float outside the byte's range is undefined.
  return static_cast<uint8_t>(std::nearbyint(std::clamp(value, 0.0f, 255.0f)));
}

// Turns every colour about the grey axis by the given degrees, keeping luminance.
void ShiftHue(std::vector<uint8_t>& rgba, float degrees) {
  const float r = std::fmod(degrees, 360.0f) * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(r);
  const float s = std::sin(r);
  // Each row sums to 1 at any angle, so greys stay as they are, and 0 degrees gives the identity.
  // At 180 degrees pure red (255, 0, 0) becomes (0, 109, 109): the first row gives a negative
  // value, which is clamped.
  const float m[9] = {
      0.213f + c * 0.787f - s * 0.213f, 0.715f - c * 0.715f - s * 0.715f, 0.072f - c * 0.072f + s * 0.928f,
      0.213f - c * 0.213f + s * 0.143f, 0.715f + c * 0.285f + s * 0.140f, 0.072f - c * 0.072f - s * 0.283f,
      0.213f - c * 0.213f - s * 0.787f, 0.715f - c * 0.715f + s * 0.715f, 0.072f + c * 0.928f + s * 0.072f,
  };
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    // All three channels are read before one is written, since each result depends on all of them.
    const float pr = rgba[i];
    const float pg = rgba[i + 1];
    const float pb = rgba[i + 2];
    rgba[i] = ToChannel(m[0] * pr + m[1] * pg + m[2] * pb);
    rgba[i + 1] = ToChannel(m[3] * pr + m[4] * pg + m[5] * pb);
    rgba[i + 2] = ToChannel(m[6] * pr + m[7] * pg + m[8] * pb);
  }
}
}  // namespace

std::shared_ptr<RetainedShader> RetainedShader::Find(const std::string& resourceName) {
  static const std::map<std::string, MaterialEffect> shaders = {
      {"NuveroShaders/UIBlackText", MaterialEffect::BlackText},
      {"NuveroShaders/UIHueShift", MaterialEffect::HueShift},
      {"NuveroShaders/UIContrastBrightness", MaterialEffect::ContrastBrightness},
  };
  auto it = shaders.find(resourceName);
  if (it == shaders.end()) {
    return nullptr;
  }
  // Each call makes a new object, so compare shaders by Effect(), not by pointer.
  return std::make_shared<RetainedShader>(it->second);
}

// The shader must not be null, as Effect() reads through it; Find returns null for an unknown
// name.
RetainedMaterial::RetainedMaterial(std::shared_ptr<RetainedShader> shader, std::string name)
    : shader_(std::move(shader)), name_(std::move(name)), id_(nextMaterialId.fetch_add(1)) {}

float RetainedMaterial::GetFloat(const std::string& property, float fallback) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? fallback : it->second;
}

void RetainedMaterial::Apply(std::vector<uint8_t>& rgba) const {
  switch (Effect()) {
    case MaterialEffect::BlackText:
      // Glyphs keep their coverage and turn black under a white fill.
      for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        rgba[i] = rgba[i + 1] = rgba[i + 2] = 0;
      }
      break;
    case MaterialEffect::HueShift:
      ShiftHue(rgba, GetFloat("_Hue"));
      break;
    case MaterialEffect::ContrastBrightness: {
      const float contrast = GetFloat("_Contrast", 1);
      const float brightness = GetFloat("_Brightness", 0) * 255.0f;
      for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        for (size_t k = 0; k < 3; ++k) {
          // Contrast scales the distance from mid-grey, then brightness is added. A value of 200
          // with contrast 0.5 and brightness 0.1 gives 36.25 + 127.5 + 25.5 = 189.25, stored as
          // 189.
          rgba[i + k] = ToChannel((rgba[i + k] - 127.5f) * contrast + 127.5f + brightness);
        }
      }
      break;
    }
  }
}

}  // namespace Nuvero::Engine::Platform
