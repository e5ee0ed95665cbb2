#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/RetainedMaterial.h"
#include "platform/RetainedTypes.h"
#include "platform/Vector.h"
#include "render/SpritePlacement.h"
#include "render/TextFace.h"

namespace Nuvero::Game {

class GameImage;
class ImmediateDrawTarget;

// The immediate-mode drawing context every painter receives. Positions and
// sizes are logical units relative to the translation unless they say pixels;
// a logical unit is Zoom() pixels.
class Graphics {
 public:
  using Vector2 = Engine::Platform::Vector2;
  using Color = Engine::Platform::Color;
  using Material = std::shared_ptr<Engine::Platform::RetainedMaterial>;
  using ScaledFont = Engine::Rendering::ScaledFont;
  using Image = std::shared_ptr<GameImage>;

  enum class ImageShading { Textured = 0, HueShift = 1, ContrastBrightness = 2 };

  static constexpr int32_t AnchorHorizontalCenter = 1;
  static constexpr int32_t AnchorVerticalCenter = 2;
  static constexpr int32_t AnchorRight = 8;
  static constexpr int32_t AnchorBottom = 32;
  static constexpr int32_t AlignRight = 1;
  static constexpr int32_t AlignCenter = 2;
  static constexpr int32_t DarkenTint = static_cast<int32_t>(0xFF9A9A9Au);
  static constexpr int32_t OpaqueBlack = static_cast<int32_t>(0xFF000000u);
  static constexpr float TtfOutlineShade = 0.16470589f;
  static constexpr Color BlackTextOutline{0.3f, 0.3f, 0.3f, 1};

  // When true nothing is drawn and the frame loop skips its paint pass.
  static bool renderingDisabled;
  static bool IsRenderingDisabled() { return renderingDisabled; }

  // ---- Fonts (GraphicsFonts.cpp) ----
  using TextFace = Engine::Rendering::TextFace;
  static constexpr std::string_view FontResourceFolder = "NuveroFonts/";
  // The dynamic face is built at FontSizePerZoom x the atlas zoom 4 = 40 pixels.
  static constexpr int32_t FontSizePerZoom = 10;
  static constexpr int32_t SmallestZoomFontSize = 9;
  static constexpr float TtfOutlineWidth = 2.0f;
  // The characters the dynamic face holds glyphs for (the first 228 entries of
  // GameFont::charset); any other character is neither drawn nor measured.
  static const std::u16string glyphCharset;
  static std::shared_ptr<TextFace> ttfFace;
  static std::shared_ptr<TextFace> seagullFace;
  static std::shared_ptr<TextFace> rockwellFace;
  static std::shared_ptr<TextFace> mangCauFace;
  static int32_t fontAtlasZoom;
  static int32_t builtFontZoom;

  // Builds the faces that are still missing (main thread).
  static void CreateFont();
  static std::shared_ptr<TextFace> LoadBitmapFace(const std::string& name);
  // The scaled font of a font type 0..6; any other type is type 0.
  static std::shared_ptr<ScaledFont> GetFont(int32_t fontType);
  static std::shared_ptr<ScaledFont> ScaledTtfFont(float scale);
  static std::shared_ptr<ScaledFont> ScaledBitmapFont(const std::shared_ptr<TextFace>& face,
                                                      float scaleXPerZoom, float scaleYPerZoom);
  static std::shared_ptr<ScaledFont> ScaledBitmapFontPercent(const std::shared_ptr<TextFace>& face,
                                                             float scalePercent);
  static std::shared_ptr<ScaledFont> GetSeagullFontScaled(float scalePercent);
  static std::shared_ptr<ScaledFont> GetRockwellFontScaled(float scalePercent);
  static std::shared_ptr<ScaledFont> GetMangCauFontScaled(float scalePercent);
  static std::shared_ptr<ScaledFont> GetTtfFontScaled(int32_t scalePercent);
  // Pixels, truncated; 0 without a font or on any error.
  static int32_t GetTextWidth(int32_t fontType, const std::u16string& text);
  static int32_t GetTextHeight(int32_t fontType, const std::u16string& text);
  static float MeasureWidth(const std::shared_ptr<ScaledFont>& font, const std::u16string& text);
  static int32_t ScaleNative(int32_t px) { return px; }
  static int32_t TextSpacing(int32_t spacing) { return spacing; }
  // Drops every face (tests).
  static void ResetFontsForTests();

  // One run of plain text at (x, y) logical units, moved by pixelOffsetX pixels;
  // fontType is not used.
  void DrawString(int32_t fontType, const std::shared_ptr<ScaledFont>& font, const std::u16string& text,
                  int32_t x, int32_t y, int32_t align, int32_t color, float pixelOffsetX);

  // Colour boxes: client icon ids that stand for a coloured rectangle.
  // x, y logical; the size in pixels (0 counts as 1). The transform is not used.
  static void DrawColorIcon(Graphics& g, int32_t iconIdOrColor, int32_t transform, int32_t x, int32_t y,
                            int32_t width, int32_t height);
  // ARGB of a colour-box id; white for ids without a colour of their own.
  static int32_t ColorIconArgb(int32_t iconId);

  // A context on the main screen's target, or on the given one.
  Graphics();
  explicit Graphics(ImmediateDrawTarget* target);

  static int32_t Zoom();
  // The display size in screen pixels: the world size of the layout once set, else the screen's.
  static int32_t GetDisplayWidth();
  static int32_t GetDisplayHeight();
  static int32_t WideViewBaseZoom() { return 4; }
  // The HUD zoom percent, 70..130, that the HUD sets from the stored preference. Until it is
  // cached the HUD's source (installed by the client) reads it; 100 without one.
  static int32_t HudZoomPercent() {
    if (!hudZoomPercent && hudZoomSource != nullptr) return hudZoomSource();
    return hudZoomPercent.value_or(100);
  }
  inline static int32_t (*hudZoomSource)() = nullptr;
  static float HudZoomScale() { return static_cast<float>(HudZoomPercent()) / 100.0f; }
  inline static std::optional<int32_t> hudZoomPercent;

  void BeginFrame(Vector2 worldSize, Vector2 viewOrigin, Vector2 viewScale);
  void EndFrame();
  // Renders what was drawn so far; later drawing lies above whatever renders next.
  void FlushLayer();
  bool CanDraw() const;
  bool ShouldSkipDrawing() const;

  void Translate(int32_t dx, int32_t dy);
  void Clean();
  void SetClip(int32_t x, int32_t y, int32_t width, int32_t height);
  void ResetClip();
  int32_t GetClipX() const { return clipRelX + clipAbsX; }
  int32_t GetClipY() const { return clipRelY + clipAbsY; }

  void SetColor(int32_t rgb);
  void SetTint(int32_t argb);
  void ClearTint();
  void SetAlpha(int32_t percent);
  void BeginDarken(int32_t percent);
  void EndDarken();
  void BeginContrastBrightness(float contrastValue, float brightnessValue);
  void BeginHueShift(float hueValue);
  void ResetShader();
  Color Modulate(const Color& color) const;
  Material ShadingMaterial() const;

  void FillSolid(int32_t argb, int32_t x, int32_t y, int32_t destWidth, int32_t destHeight);
  void FillRect(int32_t x, int32_t y, int32_t width, int32_t height);
  void DrawRect(int32_t x, int32_t y, int32_t width, int32_t height);
  void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void FillRectPixels(int32_t argb, int32_t pixelX, int32_t pixelY, int32_t pixelWidth, int32_t pixelHeight);
  void DrawLinePixels(int32_t color, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

  void DrawImage(const Image& img, int32_t x, int32_t y);
  void DrawRegion(const Image& img, int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight,
                  int32_t transform, int32_t x, int32_t y, int32_t anchor);
  void DrawRegionScaled(const Image& img, int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight,
                        int32_t transform, int32_t x, int32_t y, int32_t destWidth, int32_t destHeight,
                        int32_t anchor);
  void DrawRegionMirrored(const Image& img, int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight,
                          int32_t transform, int32_t x, int32_t y, int32_t destWidth, int32_t destHeight,
                          int32_t anchor);
  void DrawImagePixels(const Image& img, int32_t transform, int32_t pixelX, int32_t pixelY);
  void DrawImageScaledPixels(const Image& img, int32_t sourceWidth, int32_t sourceHeight, int32_t pixelX,
                             int32_t pixelY, int32_t pixelWidth, int32_t pixelHeight);
  void DrawImageCentered(const Image& img, int32_t x, int32_t y, int32_t drawWidth, int32_t drawHeight);
  void TileImagePixels(const Image& img, int32_t transform, int32_t pixelX, int32_t pixelY,
                       int32_t pixelWidth, int32_t pixelHeight);
  // `count` copies of the image, the i-th exactly as DrawImagePixels draws it at (pixelX + i * stepX,
  // pixelY + i * stepY), its sprite looked up once for all of them (GraphicsImageRuns.cpp).
  void DrawImagePixelsRun(const Image& img, int32_t transform, int32_t pixelX, int32_t pixelY, int32_t stepX,
                          int32_t stepY, int32_t count);
  void DrawTextureRegion(const Image& img, float x, float y, float originX, float originY, float width,
                         float height, float rotation, float srcX, float srcY, float srcWidth,
                         float srcHeight, bool flipX, bool flipY);

  // x, y and the destination size in pixels, the source corner in logical units.
  static bool TryPlaceRegion(const Image& img, int32_t srcX, int32_t srcY, int32_t srcWidth,
                             int32_t srcHeight, int32_t transform, int32_t x, int32_t y, int32_t destWidth,
                             int32_t destHeight, int32_t anchor, int32_t zoom, bool rotateAroundCenter,
                             bool ignoreImageScale, SpritePlacement& placement);
  // flipY true draws upright.
  static bool TryPlaceTexture(const Image& img, float x, float y, float originX, float originY, float width,
                              float height, float rotation, float srcX, float srcY, float srcWidth,
                              float srcHeight, bool flipX, bool flipY, SpritePlacement& placement);
  static int32_t ToSourceSize(int32_t size, bool ignoreScale);

  static std::u16string CleanDrawText(const std::u16string& text);
  // The same into `out`, whose room is reused.
  static void CleanDrawText(const std::u16string& text, std::u16string& out);
  static Vector2 TextRunOrigin(const ScaledFont& font, const std::u16string& text, float pixelX, float pixelY,
                               int32_t align, float pixelOffsetX);
  // The same for a run whose width the caller measured already (font.MeasureWidth).
  static Vector2 TextRunOrigin(const ScaledFont& font, float measuredWidth, float pixelX, float pixelY,
                               int32_t align, float pixelOffsetX);
  static void TextRunColors(const ScaledFont& font, int32_t argb, Color& fill, Material& material,
                            bool& outlined, Color& outline);

  ImmediateDrawTarget* Target() const { return immediate; }

  int32_t translateX = 0;
  int32_t translateY = 0;
  int32_t clipWidth = 0;
  int32_t clipHeight = 0;
  int32_t clipAbsX = 0;
  int32_t clipAbsY = 0;
  int32_t clipRelX = 0;
  int32_t clipRelY = 0;
  bool rotateAroundCenter = false;
  bool ignoreImageScale = false;
  float alpha = 1;
  int32_t fillColor = 0;
  Color tintColor{0, 0, 0, 0};
  ImageShading imageShading = ImageShading::Textured;
  float hue = 0;
  float contrast = 1;
  float brightness = 0;

 private:
  float PixelX(int32_t x) const;
  float PixelY(int32_t y) const;

  ImmediateDrawTarget* immediate;
  bool drawingSuppressed = false;
};

}  // namespace Nuvero::Game
