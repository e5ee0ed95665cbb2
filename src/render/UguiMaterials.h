#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/RetainedMaterial.h"

namespace Nuvero::Game {

// The shared materials of shaded images and black text, one per distinct value.
class UguiMaterials {
 public:
  using Material = std::shared_ptr<Engine::Platform::RetainedMaterial>;
  using Shader = std::shared_ptr<Engine::Platform::RetainedShader>;

  inline static const std::string ShaderFolder = "NuveroShaders/";
  static constexpr size_t CachedVariantLimit = 64;
  inline static const std::string HueProperty = "_Hue";
  inline static const std::string ContrastProperty = "_Contrast";
  inline static const std::string BrightnessProperty = "_Brightness";

  static Material BlackText();
  static Material HueShift(float hue);
  static Material ContrastBrightness(float contrast, float brightness);

  // Raises InvalidOperationException "Missing shader ..." when the effect is unknown.
  static Shader LoadShader(const std::string& name);
  static Material Create(const Shader& shader, const std::string& name);
  // A full cache is destroyed and emptied as a whole.
  template <typename Map>
  static void TrimCache(Map& cache) {
    if (cache.size() >= CachedVariantLimit) {
      for (auto& [key, material] : cache) {
        material->Destroy();
      }
      cache.clear();
    }
  }

  static std::map<float, Material> HueShiftMaterials;
  static std::map<std::pair<float, float>, Material> ContrastBrightnessMaterials;

  static void ResetForTests();

 private:
  static Shader hueShiftShader;
  static Shader contrastBrightnessShader;
  static Material blackText;
};

}  // namespace Nuvero::Game
