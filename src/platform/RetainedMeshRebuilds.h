#pragma once

#include <cstddef>
#include <cstdint>

namespace Nuvero::Engine::Platform {

class RetainedGraphic;

// Every rebuild of a graphic's mesh since the process started, numbered from 1,
// the last Kept of them with their graphic: whoever keeps what it made of a mesh
// tells from them whether the mesh may have changed since (a graphic made at a
// destroyed one's address builds its mesh before it is drawn, so it shows here).
class RetainedMeshRebuilds {
 public:
  static constexpr size_t Kept = 4096;

  static uint64_t Count() { return count_; }
  // The graphic of rebuild n, for Count() - Kept < n <= Count().
  static const RetainedGraphic* At(uint64_t n) { return graphics_[n % Kept]; }
  static void Note(const RetainedGraphic* graphic) { graphics_[++count_ % Kept] = graphic; }

 private:
  inline static uint64_t count_ = 0;
  inline static const RetainedGraphic* graphics_[Kept] = {};
};

}  // namespace Nuvero::Engine::Platform
