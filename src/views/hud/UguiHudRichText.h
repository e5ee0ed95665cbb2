#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/TextFace.h"
#include "render/TextRenderer.h"
#include "views/hud/UguiHudElement.h"
#include "views/hud/UguiHudSprite.h"
#include "views/hud/UguiHudText.h"

namespace Nuvero::Game {

class GameFont;
struct RichTextLayout;

// HUD rich text: the runs of the font's rich-text layout (colour runs,
// emoticons, underlined link colours) on pooled segments, each placed where
// the legacy rich-text painter puts it.
class UguiHudRichText : public UguiHudElement {
 public:
  // The legacy rich-text painter's underline colours and emoticon animation.
  static constexpr int32_t UnderlinedTaskColor = TextRenderer::UnderlinedTaskColor;
  static constexpr int32_t UnderlinedItemColor = TextRenderer::UnderlinedItemColor;
  static constexpr int32_t UnderlinedSelectColor = TextRenderer::UnderlinedSelectColor;
  static constexpr int32_t UnderlinedLinkColor = TextRenderer::UnderlinedLinkColor;
  static constexpr int32_t AnimatedIconId = TextRenderer::AnimatedIconId;
  static constexpr int32_t AnimatedIconFrameCount = TextRenderer::AnimatedIconFrameCount;
  static constexpr int32_t AnimatedIconFrameTicks = TextRenderer::AnimatedIconFrameTicks;
  static constexpr int32_t IconAnchor = 6;
  static constexpr int32_t AlignRight = 1;
  static constexpr int32_t AlignCenter = 2;

  // One run of the laid-out text; its parts not used by the run stay hidden.
  struct Segment {
    Segment(Node* parent, size_t index);
    UguiHudSprite Icon;
    UguiHudText Label;
    UguiHudSprite Underline;
  };

  UguiHudRichText(Node* parent, const std::string& name);

  void BeginFrame() override;
  void EndFrame() override;
  void Draw(GameFont& font, int32_t fontKey, const std::u16string& text, int32_t x, int32_t y, int32_t align,
            int32_t color);
  Segment& SegmentAt(size_t index);
  size_t SegmentCount() const { return segments.size(); }
  static bool IsUnderlined(int32_t color) { return TextRenderer::IsUnderlinedColor(color); }

 private:
  // The layout of the last text drawn, asked of the font again only when the
  // font, its face, the colour or the text changed.
  const RichTextLayout& LayoutOf(GameFont& font, const std::shared_ptr<Engine::Rendering::ScaledFont>& face,
                                 const std::u16string& text, int32_t color);

  std::vector<std::unique_ptr<Segment>> segments;
  const GameFont* layoutFont = nullptr;
  std::shared_ptr<Engine::Rendering::ScaledFont> layoutFace;
  std::u16string layoutText;
  int32_t layoutColor = 0;
  std::shared_ptr<const RichTextLayout> layout;
};

}  // namespace Nuvero::Game
