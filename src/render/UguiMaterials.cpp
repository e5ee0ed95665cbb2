/*
 * Creates materials on first request and hands the same one to later callers with exactly the same
 * values, for as long as it is alive. The caches, shaders and black text material are static and
 * so shared by the whole program. A shader is loaded once per effect, and a missing one raises an
 * exception before anything is cached.
 */
#include "render/UguiMaterials.h"

#include <charconv>

#include "core/Errors.h"

namespace Nuvero::Game {

std::map<float, UguiMaterials::Material> UguiMaterials::HueShiftMaterials;
std::map<std::pair<float, float>, UguiMaterials::Material> UguiMaterials::ContrastBrightnessMaterials;
UguiMaterials::Shader UguiMaterials::hueShiftShader;
UguiMaterials::Shader UguiMaterials::contrastBrightnessShader;
UguiMaterials::Material UguiMaterials::blackText;

namespace {
// Gives the shortest text that reads back as the same float, such as "0.5". to_chars writes no
// terminator, so the string's end comes from result.ptr.
std::string FormatFloat(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// A non-null pointer is not enough: TrimCache destroys materials that other holders may still
// point to.
bool Alive(const UguiMaterials::Material& material) {
  return material != nullptr && material->IsAlive();
}
}  // namespace

UguiMaterials::Shader UguiMaterials::LoadShader(const std::string& name) {
  Shader shader = Engine::Platform::RetainedShader::Find(ShaderFolder + name);
  if (!shader) {
    throw InvalidOperationException("Missing shader Resources/" + ShaderFolder + name);
  }
  return shader;
}

UguiMaterials::Material UguiMaterials::Create(const Shader& shader, const std::string& name) {
  return std::make_shared<Engine::Platform::RetainedMaterial>(shader, name);
}

UguiMaterials::Material UguiMaterials::BlackText() {
  if (!Alive(blackText)) {
    blackText = Create(LoadShader("UIBlackText"), "Nuvero BlackText");
  }
  return blackText;
}

UguiMaterials::Material UguiMaterials::HueShift(float hue) {
  if (auto it = HueShiftMaterials.find(hue); it != HueShiftMaterials.end() && Alive(it->second)) {
    return it->second;
  }
  // Done before the new material is stored, so it is not destroyed with the rest. With 64 hues
  // cached, a 65th destroys all of them and leaves a cache of one; holders of the old ones have to
  // ask again.
  TrimCache(HueShiftMaterials);
  if (!hueShiftShader) {
    hueShiftShader = LoadShader("UIHueShift");
  }
  Material material = Create(hueShiftShader, "Nuvero HueShift " + FormatFloat(hue));
  material->SetFloat(HueProperty, hue);
  // Assignment also replaces a dead material left under this key, where emplace would keep it.
  HueShiftMaterials[hue] = material;
  return material;
}

UguiMaterials::Material UguiMaterials::ContrastBrightness(float contrast, float brightness) {
  const std::pair<float, float> key{contrast, brightness};
  if (auto it = ContrastBrightnessMaterials.find(key);
      it != ContrastBrightnessMaterials.end() && Alive(it->second)) {
    return it->second;
  }
  TrimCache(ContrastBrightnessMaterials);
  if (!contrastBrightnessShader) {
    contrastBrightnessShader = LoadShader("UIContrastBrightness");
  }
  Material material = Create(contrastBrightnessShader, "Nuvero ContrastBrightness " + FormatFloat(contrast) +
                                                           "/" + FormatFloat(brightness));
  material->SetFloat(ContrastProperty, contrast);
  material->SetFloat(BrightnessProperty, brightness);
  ContrastBrightnessMaterials[key] = material;
  return material;
}

// Drops the references without calling Destroy, unlike TrimCache.
void UguiMaterials::ResetForTests() {
  HueShiftMaterials.clear();
  ContrastBrightnessMaterials.clear();
  hueShiftShader.reset();
  contrastBrightnessShader.reset();
  blackText.reset();
}

}  // namespace Nuvero::Game
