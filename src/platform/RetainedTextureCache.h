#pragma once

// The retained renderer's GPU copies of textures (its capture and its drawing both
// use them).

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/RetainedRenderer.h"
#include "platform/SoftwareBlend.h"
#include "platform/SoftwareTarget.h"
#include "platform/TargetSurface.h"

namespace Nuvero::Engine::Platform {

// GPU copies of textures, one per texture and material, for one SDL renderer.
struct RetainedRenderer::TextureCache {
  struct Entry {
    std::weak_ptr<PlatformTexture> texture;
    std::weak_ptr<RetainedMaterial> material;
    bool hasMaterial = false;
    // Every texel fully opaque: drawn without alpha at full vertex alpha the
    // picture is a straight copy, which needs no blending.
    bool opaque = false;
    SDL_Texture* gpu = nullptr;
    // The pixels as uploaded (ARGB8888), kept for a software renderer, whose
    // copies are then written straight into its target.
    std::vector<uint32_t> argb;
    PixelSource pixels;
  };
  SDL_Renderer* renderer = nullptr;
  std::map<std::pair<uint64_t, uint64_t>, Entry> entries;
  // Scratch room for the converted pixels of an upload.
  std::vector<uint8_t> converted;

  void Forget() {
    entries.clear();
    renderer = nullptr;
  }

  void Clear() {
    for (auto& [key, entry] : entries) {
      SDL_DestroyTexture(entry.gpu);
    }
    entries.clear();
  }

  // Drops the copies whose texture or material is gone.
  void Purge() {
    for (auto it = entries.begin(); it != entries.end();) {
      const Entry& e = it->second;
      bool stale = e.texture.expired();
      if (e.hasMaterial) {
        auto material = e.material.lock();
        stale = stale || material == nullptr || !material->IsAlive();
      }
      if (stale) {
        SDL_DestroyTexture(e.gpu);
        it = entries.erase(it);
      } else {
        ++it;
      }
    }
  }

  // The renderer's copy of `texture` (with `material` applied), made on first use.
  const Entry* Get(SDL_Renderer* target, const std::shared_ptr<PlatformTexture>& texture,
                   const std::shared_ptr<RetainedMaterial>& material) {
    if (target != renderer) {
      // Copies made for another renderer belong to it; it frees them itself.
      Forget();
      renderer = target;
    }
    const bool useMaterial = material != nullptr && material->IsAlive();
    const std::pair<uint64_t, uint64_t> key{texture->Id(), useMaterial ? material->Id() : 0};
    if (auto it = entries.find(key); it != entries.end()) {
      return &it->second;
    }
    // Kept as ARGB8888, the format of the software targets, whose blitters
    // copy (tinted, blended, scaled) between the two fastest; the pixels are
    // turned from RGBA byte order once, on upload.
    SDL_Texture* gpu = SDL_CreateTexture(target, TextureFormat, SDL_TEXTUREACCESS_STATIC, texture->Width(),
                                         texture->Height());
    if (gpu == nullptr) {
      Log::Warning(std::string("Could not create a texture: ") + SDL_GetError());
      return nullptr;
    }
    Entry entry;
    bool uploaded = false;
    if (useMaterial) {
      std::vector<uint8_t> variant = texture->Pixels();
      material->Apply(variant);
      uploaded = Upload(gpu, variant, texture->Width(), texture->Height());
      entry.opaque = AllOpaque(variant);
    } else {
      uploaded = Upload(gpu, texture->Pixels(), texture->Width(), texture->Height());
      entry.opaque = AllOpaque(texture->Pixels());
    }
    if (uploaded && IsSoftwareRenderer(target)) {
      entry.argb.resize(converted.size() / 4);
      std::memcpy(entry.argb.data(), converted.data(), converted.size());
      entry.pixels = {entry.argb.data(), static_cast<size_t>(texture->Width()), texture->Width(),
                      texture->Height()};
    }
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(gpu, SDL_ScaleModeLinear);
    entry.texture = texture;
    entry.hasMaterial = useMaterial;
    if (useMaterial) {
      entry.material = material;
    }
    entry.gpu = gpu;
    return &entries.emplace(key, std::move(entry)).first->second;
  }

  static constexpr Uint32 TextureFormat = SDL_PIXELFORMAT_ARGB8888;

  // Whether the pixels went up (and are in `converted`).
  bool Upload(SDL_Texture* gpu, const std::vector<uint8_t>& rgba, int width, int height) {
    if (rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
      Log::Warning("A texture's pixels do not fill its size; left blank");
      return false;
    }
    converted.resize(rgba.size());
    if (SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4, TextureFormat,
                          converted.data(), width * 4) != 0) {
      Log::Warning(std::string("Could not convert a texture: ") + SDL_GetError());
      return false;
    }
    return SDL_UpdateTexture(gpu, nullptr, converted.data(), width * 4) == 0;
  }

  static bool AllOpaque(const std::vector<uint8_t>& rgba) {
    for (size_t i = 3; i < rgba.size(); i += 4) {
      if (rgba[i] != 255) {
        return false;
      }
    }
    return !rgba.empty();
  }
};

}  // namespace Nuvero::Engine::Platform
