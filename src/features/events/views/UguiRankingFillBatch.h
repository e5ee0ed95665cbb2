#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/events/TableShapes.h"
#include "platform/RetainedElements.h"
#include "platform/RetainedNode.h"

namespace Nuvero::Game {

// Any number of solid rectangles on one element, drawn in order (later ones cover earlier ones),
// clipped like any graphic. Each frame the owner begins, adds its rectangles and ends; the mesh
// is rebuilt only when the rectangles differ from the applied ones. Positions and sizes given are
// legacy pixels from the parent's top-left corner; the batch keeps screen pixels.
class UguiRankingFillBatch final : public Engine::Platform::RetainedGraphic, public Tabs::TableShapeSink {
 public:
  using Color32 = Engine::Platform::Color32;
  static constexpr uint32_t OpaqueAlpha = 0xFF000000u;

  struct Quad {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    Color32 Color;
    bool SameAs(const Quad& other) const {
      return Left == other.Left && Top == other.Top && Width == other.Width && Height == other.Height &&
             Color == other.Color;
    }
  };

  static UguiRankingFillBatch* Create(Engine::Platform::RetainedNode* parent, const std::string& name);

  void Begin() { pending.clear(); }
  void FillRgb(int32_t rgb, int32_t x, int32_t y, int32_t width, int32_t height);
  // A one-pixel frame over (width + 1) x (height + 1), like the immediate outline.
  void OutlineRgb(int32_t rgb, int32_t x, int32_t y, int32_t width, int32_t height);
  void End();
  void SetVisible(bool visible);

  void Fill(int32_t rgb, int32_t x, int32_t y, int32_t width, int32_t height) override {
    FillRgb(rgb, x, y, width, height);
  }
  void Outline(int32_t rgb, int32_t x, int32_t y, int32_t width, int32_t height) override {
    OutlineRgb(rgb, x, y, width, height);
  }

  const std::vector<Quad>& Applied() const { return applied; }
  int32_t BoundsLeft() const { return boundsLeft; }
  int32_t BoundsTop() const { return boundsTop; }
  // How many times a new set of rectangles was applied (each marks the mesh for rebuilding).
  int32_t Applies() const { return applies; }

 protected:
  // The rectangles are put on the target's pixel grid the way the immediate painter's fills are.
  bool UsesPixelScale() const override { return true; }
  bool UsesPixelOrigin() const override { return true; }
  void OnPopulateMesh(Engine::Platform::RetainedMeshData& mesh, const Engine::Platform::RectF&) override;

 private:
  void AddPixels(uint32_t argb, int32_t left, int32_t top, int32_t width, int32_t height);
  void ApplyBounds();

  std::vector<Quad> pending;
  std::vector<Quad> applied;
  int32_t boundsLeft = 0;
  int32_t boundsTop = 0;
  bool hasApplied = false;
  int32_t applies = 0;
};

}  // namespace Nuvero::Game
