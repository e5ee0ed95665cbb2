#pragma once

#include <vector>

#include "platform/RetainedElements.h"
#include "platform/RetainedTypes.h"

namespace Nuvero::Game {

// Outlines a text element with offset copies of its glyph quads in one colour,
// drawn under the glyphs.
class UguiStroke : public Engine::Platform::RetainedMeshEffect {
 public:
  static constexpr int FourDirections = 4;
  static constexpr int EightDirections = 8;
  static constexpr float DiagonalRatio = 0.71f;
  static constexpr size_t MaxVertexCount = 65000;

  // Marks the element's vertices dirty only when something changed.
  void Apply(const Engine::Platform::Color& color, float distance, int directionCount);
  void ModifyMesh(Engine::Platform::RetainedMeshData& mesh) override;

  Engine::Platform::Color32 strokeColor{0, 0, 0, 255};
  float strokeDistance = 1;
  int directions = EightDirections;

  // Shared by every stroke (main thread only).
  static std::vector<Engine::Platform::RetainedVertex> Stream;
};

}  // namespace Nuvero::Game
