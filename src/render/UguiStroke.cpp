/*
 * Adds an outline to a text mesh by putting shifted, recoloured copies of its vertices in front of
 * the originals in draw order. Apply stores the settings and asks for a rebuild when they change,
 * and ModifyMesh uses them when the mesh is built. The working buffer is static, so its contents
 * last only for one call.
 */
#include "render/UguiStroke.h"

#include <algorithm>
#include <cmath>

namespace Nuvero::Game {

std::vector<Engine::Platform::RetainedVertex> UguiStroke::Stream;

namespace {
uint8_t ToChannel(float v) {
  return static_cast<uint8_t>(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

void UguiStroke::Apply(const Engine::Platform::Color& color, float distance, int directionCount) {
  const Engine::Platform::Color32 c{ToChannel(color.r), ToChannel(color.g), ToChannel(color.b),
                                    ToChannel(color.a)};
  bool changed = false;
  // Compared after rounding to bytes, so a colour change too small to alter a channel causes no
  // rebuild.
  if (!(c == strokeColor)) {
    strokeColor = c;
    changed = true;
  }
  if (distance != strokeDistance) {
    strokeDistance = distance;
    changed = true;
  }
  if (directionCount != directions) {
    directions = directionCount;
    changed = true;
  }
  if (changed) {
    if (auto* graphic = Graphic()) {
      graphic->SetVerticesDirty();
    }
  }
}

void UguiStroke::ModifyMesh(Engine::Platform::RetainedMeshData& mesh) {
  Stream.assign(mesh.vertices.begin(), mesh.vertices.end());
  const size_t n = Stream.size();
  if (n == 0) {
    return;
  }
  const bool eight = directions == EightDirections;
  const size_t total = n * (eight ? 9 : 5);
  // Too large a mesh is left without a stroke. With eight directions the most is 7222 vertices,
  // since 7222 * 9 = 64998.
  if (total > MaxVertexCount) {
    return;
  }
  Stream.reserve(total);
  const float d = strokeDistance;
  // Shortens the diagonals so that all eight copies lie about equally far out: for a distance of
  // 2, each axis moves 1.42, about 2 in length.
  const float dd = eight ? d * DiagonalRatio : d;
  const float offsets[8][2] = {{dd, dd}, {dd, -dd}, {-dd, dd}, {-dd, -dd}, {d, 0}, {-d, 0}, {0, d}, {0, -d}};
  const int passes = eight ? 8 : 4;
  for (int p = 0; p < passes; ++p) {
    // The last n vertices are always the untouched originals. Each pass appends them again and
    // turns the older ones into a shifted copy, so four vertices in four directions give 16 stroke
    // vertices followed by the 4 originals.
    const size_t start = Stream.size() - n;
    for (size_t i = start; i < start + n; ++i) {
      Stream.push_back(Stream[i]);
      Engine::Platform::RetainedVertex moved = Stream[i];
      moved.position.x += offsets[p][0];
      moved.position.y += offsets[p][1];
      moved.color = strokeColor;
      Stream[i] = moved;
    }
  }
  mesh.vertices.assign(Stream.begin(), Stream.end());
}

}  // namespace Nuvero::Game
