// The font half of Graphics: building the faces, the font types, measuring and
// drawing one run of plain text.
#include <array>
#include <cmath>
#include <filesystem>

#include "core/BundledResources.h"
#include "core/GamePaths.h"
#include "core/Utils.h"
#include "platform/TtfFont.h"
#include "render/BitmapTextFace.h"
#include "render/DynamicTextFace.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/ImmediateDrawTarget.h"
#include "render/TextRenderer.h"

namespace Nuvero::Game {

std::shared_ptr<Graphics::TextFace> Graphics::ttfFace;
std::shared_ptr<Graphics::TextFace> Graphics::seagullFace;
std::shared_ptr<Graphics::TextFace> Graphics::rockwellFace;
std::shared_ptr<Graphics::TextFace> Graphics::mangCauFace;
int32_t Graphics::fontAtlasZoom = 1;
int32_t Graphics::builtFontZoom = -1;

namespace {
constexpr int32_t AtlasZoom = 4;
}

void Graphics::CreateFont() {
  // Faces are only touched on the main thread; the frame loop calls this there.
  if (ttfFace == nullptr || builtFontZoom != AtlasZoom) {
    try {
      const std::string path =
          (std::filesystem::path(GamePaths::AssetsRoot()) / FontResourceFolder / "font3").string();
      auto font = Engine::Platform::TtfFont::FromFile(path, "font3");
      ttfFace = Engine::Rendering::DynamicTextFace::Create(std::move(font), FontSizePerZoom * AtlasZoom,
                                                           TtfOutlineWidth, glyphCharset);
      fontAtlasZoom = AtlasZoom;
      builtFontZoom = AtlasZoom;
    } catch (const std::exception& e) {
      Utils::Println(e);
    }
  }
  if (seagullFace == nullptr) seagullFace = LoadBitmapFace("font8");
  if (rockwellFace == nullptr) rockwellFace = LoadBitmapFace("font9");
  if (mangCauFace == nullptr) mangCauFace = LoadBitmapFace("font9b");
  for (const auto& renderer : GameFont::renderers) {
    renderer->UpdateLineHeight();
  }
}

std::shared_ptr<Graphics::TextFace> Graphics::LoadBitmapFace(const std::string& name) {
  try {
    const std::u16string descriptor = BundledResources::ReadText(name + ".fnt");
    auto page = std::make_shared<const std::vector<uint8_t>>(BundledResources::ReadBytes(name + ".png"));
    return Engine::Rendering::BitmapTextFace::Load(name, descriptor, page);
  } catch (const std::exception& e) {
    Utils::Println(e);
    return nullptr;
  }
}

void Graphics::ResetFontsForTests() {
  ttfFace.reset();
  seagullFace.reset();
  rockwellFace.reset();
  mangCauFace.reset();
  fontAtlasZoom = 1;
  builtFontZoom = -1;
}

namespace {
constexpr int32_t FontTypeCount = 7;

// The face that a font type 0..6 scales.
const std::shared_ptr<Graphics::TextFace>& FaceOfType(int32_t fontType) {
  switch (fontType) {
    case 2:
      return Graphics::seagullFace;
    case 3:
      return Graphics::mangCauFace;
    case 4:
      return Graphics::rockwellFace;
    default:
      return Graphics::ttfFace;
  }
}

// What the face of a font type 0..6 answers for it.
std::shared_ptr<Graphics::ScaledFont> AskFaceForType(int32_t fontType) {
  switch (fontType) {
    case 1:
      return Graphics::ScaledTtfFont(1.06f);
    case 2:
      return Graphics::ScaledBitmapFont(Graphics::seagullFace, 0.25f, 0.25f);
    case 3:
      return Graphics::ScaledBitmapFont(Graphics::mangCauFace, 0.25f, 0.23f);
    case 4:
      return Graphics::ScaledBitmapFont(Graphics::rockwellFace, 0.25f, 0.25f);
    case 5:
      return Graphics::ScaledTtfFont(0.84f);
    case 6:
      return Graphics::ScaledTtfFont(0.94f);
    default:
      return Graphics::ScaledTtfFont(0.96f);
  }
}

// The last answer for a font type. A face keeps each scaled font it made for as long as it lives,
// so the same face (the same owner: a face made later at the same address is another) at the same
// side of atlas zoom 2 answers the same font again; the font itself is held weakly, as the face
// holds it.
struct FontTypeAnswer {
  std::weak_ptr<Graphics::TextFace> face;
  std::weak_ptr<Graphics::ScaledFont> font;
  bool unitScale = false;
};

bool SameOwner(const std::weak_ptr<Graphics::TextFace>& kept,
               const std::shared_ptr<Graphics::TextFace>& face) {
  return !kept.owner_before(face) && !face.owner_before(kept);
}
}  // namespace

std::shared_ptr<Graphics::ScaledFont> Graphics::GetFont(int32_t fontType) {
  // Painters ask for their fonts by type on every draw of a text; the faces are asked once.
  thread_local std::array<FontTypeAnswer, FontTypeCount> answers;
  const int32_t type = fontType >= 0 && fontType < FontTypeCount ? fontType : 0;
  const std::shared_ptr<TextFace>& face = FaceOfType(type);
  if (face == nullptr) return nullptr;
  const bool unitScale = fontAtlasZoom < 2;
  FontTypeAnswer& answer = answers[static_cast<size_t>(type)];
  if (answer.unitScale == unitScale && SameOwner(answer.face, face)) {
    if (auto font = answer.font.lock()) return font;
  }
  auto font = AskFaceForType(type);
  answer = {face, font, unitScale};
  return font;
}

std::shared_ptr<Graphics::ScaledFont> Graphics::ScaledTtfFont(float scale) {
  if (ttfFace == nullptr) return nullptr;
  if (fontAtlasZoom < 2) scale = 1;
  return ttfFace->At(scale, scale);
}

std::shared_ptr<Graphics::ScaledFont> Graphics::ScaledBitmapFont(const std::shared_ptr<TextFace>& face,
                                                                 float scaleXPerZoom, float scaleYPerZoom) {
  return face ? face->At(scaleXPerZoom * AtlasZoom, scaleYPerZoom * AtlasZoom) : nullptr;
}

std::shared_ptr<Graphics::ScaledFont> Graphics::ScaledBitmapFontPercent(const std::shared_ptr<TextFace>& face,
                                                                        float scalePercent) {
  if (!face) return nullptr;
  const float p = scalePercent * AtlasZoom / 100;
  return face->At(p, p);
}

std::shared_ptr<Graphics::ScaledFont> Graphics::GetSeagullFontScaled(float scalePercent) {
  return ScaledBitmapFontPercent(seagullFace, scalePercent);
}

std::shared_ptr<Graphics::ScaledFont> Graphics::GetRockwellFontScaled(float scalePercent) {
  return ScaledBitmapFontPercent(rockwellFace, scalePercent);
}

std::shared_ptr<Graphics::ScaledFont> Graphics::GetMangCauFontScaled(float scalePercent) {
  return ScaledBitmapFontPercent(mangCauFace, scalePercent);
}

std::shared_ptr<Graphics::ScaledFont> Graphics::GetTtfFontScaled(int32_t scalePercent) {
  return ScaledTtfFont(static_cast<float>(scalePercent) / 100);
}

int32_t Graphics::GetTextWidth(int32_t fontType, const std::u16string& text) {
  try {
    auto font = GetFont(fontType);
    if (!font) return 0;
    const float w = font->MeasureWidth(text);
    return std::isfinite(w) && std::fabs(w) < 2e9f ? static_cast<int32_t>(w) : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

int32_t Graphics::GetTextHeight(int32_t fontType, const std::u16string& text) {
  auto font = GetFont(fontType);
  if (!font || text.empty()) return 0;
  return static_cast<int32_t>(font->CapHeight());
}

float Graphics::MeasureWidth(const std::shared_ptr<ScaledFont>& font, const std::u16string& text) {
  return font ? font->MeasureWidth(text) : 0;
}

void Graphics::DrawString(int32_t, const std::shared_ptr<ScaledFont>& font, const std::u16string& text,
                          int32_t x, int32_t y, int32_t align, int32_t color, float pixelOffsetX) {
  // Kept for the next call: texts are drawn every frame.
  thread_local std::u16string cleaned;
  CleanDrawText(text, cleaned);
  if (font == nullptr || !CanDraw() || cleaned.empty()) return;
  const auto z = static_cast<int64_t>(Zoom());
  // Measured once: the origin's alignment and the run's box both use the width.
  const float width = font->MeasureWidth(cleaned);
  const Vector2 origin =
      TextRunOrigin(*font, width, static_cast<float>(z * (static_cast<int64_t>(x) + translateX)),
                    static_cast<float>(z * (static_cast<int64_t>(y) + translateY)), align, pixelOffsetX);
  Color fill;
  Material material;
  bool outlined = false;
  Color outline;
  TextRunColors(*font, color, fill, material, outlined, outline);
  immediate->DrawText(font, cleaned, width, origin.x, origin.y, fill, material, outlined, outline);
}

}  // namespace Nuvero::Game
