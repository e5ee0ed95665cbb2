/*
 * Binds one text run to a retained text element and rebuilds its mesh from the glyphs of the run's
 * face. SetRun marks what must be redone, and OnPopulateMesh later reads the stored font and text
 * to fill the mesh.
 */
#include "render/UguiGlyphText.h"

#include <cmath>

namespace Nuvero::Game {

namespace {
uint8_t ToChannel(float v) {
  return static_cast<uint8_t>(std::nearbyint((v < 0 ? 0 : v > 1 ? 1 : v) * 255.0f));
}
}  // namespace

void UguiGlyphText::SetRun(const std::shared_ptr<ScaledFont>& scaledFont, const std::u16string& value) {
  bool faceUnchanged = false;
  if (runFont != nullptr && scaledFont != nullptr && runFont->Face == scaledFont->Face) {
    // Comparing pointers is enough for the scale, as TextFace::At keeps one font object per scale
    // pair.
    if (runFont == scaledFont && runText == value) {
      return;
    }
    faceUnchanged = true;
  }
  runFont = scaledFont;
  runText = value;
  if (!faceUnchanged) {
    auto asset = runFont != nullptr ? runFont->Face->CorvelFont() : nullptr;
    if (asset != Font()) {
      SetFont(asset);
    }
    SetMaterialDirty();
  }
  SetVerticesDirty();
}

std::shared_ptr<Engine::Platform::PlatformTexture> UguiGlyphText::MainTexture() const {
  if (runFont != nullptr) {
    if (auto texture = runFont->Face->Texture()) {
      return texture;
    }
  }
  return RetainedText::MainTexture();
}

void UguiGlyphText::OnPopulateMesh(Engine::Platform::RetainedMeshData& mesh, const Engine::Platform::RectF&) {
  const bool hasRun = runFont != nullptr && !runText.empty();
  // Glyphs must exist before AppendGlyphsAt places them. The mesh is cleared even without a run,
  // so an old run does not remain.
  if (hasRun) {
    runFont->Face->PrepareGlyphsAt(runText, runFont->ScaleY, PixelScale().y);
  }
  mesh.Clear();
  if (hasRun) {
    const auto& c = GetColor();
    runFont->Face->AppendGlyphsAt(mesh, runText, runFont->ScaleX, runFont->ScaleY,
                                  {ToChannel(c.r), ToChannel(c.g), ToChannel(c.b), ToChannel(c.a)},
                                  PixelScale());
  }
}

}  // namespace Nuvero::Game
