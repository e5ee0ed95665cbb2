#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Nuvero::Engine::Platform {

// The fixed set of image effects the renderer knows.
enum class MaterialEffect { BlackText, HueShift, ContrastBrightness };

// A packaged effect, found by its resource name.
class RetainedShader {
 public:
  // "NuveroShaders/UIBlackText", "NuveroShaders/UIHueShift" or
  // "NuveroShaders/UIContrastBrightness"; none for any other name.
  static std::shared_ptr<RetainedShader> Find(const std::string& resourceName);

  explicit RetainedShader(MaterialEffect effect) : effect_(effect) {}
  MaterialEffect Effect() const { return effect_; }

 private:
  MaterialEffect effect_;
};

// An effect with its float parameters. The renderer draws a texture under a
// material as a cached variant of that texture with the effect applied.
class RetainedMaterial {
 public:
  RetainedMaterial(std::shared_ptr<RetainedShader> shader, std::string name);

  const std::string& Name() const { return name_; }
  MaterialEffect Effect() const { return shader_->Effect(); }
  // Unique for the process; never reused.
  uint64_t Id() const { return id_; }

  void SetFloat(const std::string& property, float value) { floats_[property] = value; }
  float GetFloat(const std::string& property, float fallback = 0) const;

  // A destroyed material draws like no material; its cached variants are dropped.
  void Destroy() { alive_ = false; }
  bool IsAlive() const { return alive_; }

  // Applies the effect to RGBA pixels in place.
  void Apply(std::vector<uint8_t>& rgba) const;

 private:
  std::shared_ptr<RetainedShader> shader_;
  std::string name_;
  uint64_t id_;
  bool alive_ = true;
  std::map<std::string, float> floats_;
};

}  // namespace Nuvero::Engine::Platform
