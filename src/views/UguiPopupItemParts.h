#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/RetainedMaterial.h"
#include "platform/RetainedNode.h"
#include "platform/RetainedTypes.h"
#include "render/GameFont.h"
#include "views/UguiControlPainter.h"

namespace Nuvero::Game {

class Item;
class ItemInfoLine;
class UguiIcon;
class UguiRichText;

// A text whose characters are painted one by one, one of them white and
// raised: the bright character moves along the text every `frameDelay` game
// ticks. The text is cut and measured once per text, font and zoom.
class UguiPopupShineText {
 public:
  static constexpr const char* CharacterName = "char";
  static constexpr int32_t ShineColor = -1;
  static constexpr int32_t AlphaMask = static_cast<int32_t>(0xFF000000u);

  void Paint(UguiControlPainter& painter, const GameFont::Font& font, const std::u16string& text, int32_t x,
             int32_t y, int32_t color, int32_t frameDelay, int32_t shineOffsetY);
  // The shining character at the current game tick (text length above 0).
  static int32_t ShineIndex(int32_t length, int32_t frameDelay);
  const std::vector<int32_t>& Offsets() const { return offsets; }

 private:
  void Layout(const GameFont::Font& font, const std::shared_ptr<GameFont::ScaledFont>& scaled,
              const std::u16string& text, int32_t zoom);

  std::u16string layoutText;
  int32_t layoutFontType = std::numeric_limits<int32_t>::min();
  int32_t layoutZoom = 0;
  std::shared_ptr<GameFont::ScaledFont> layoutFont;
  std::vector<std::u16string> characters;
  std::vector<int32_t> offsets;
};

// An item's name in the seagull font as the detail popup paints it: its level
// suffix, level colour and, from level 8 on, a shine (with a shadow at 19 and
// a white glint from 20).
class UguiPopupItemName {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr const char* NameElement = "name";
  static constexpr int32_t UnleveledColor = -1;
  static constexpr int32_t ShadowOffset = 1;
  static constexpr int32_t ShadowFrameDelay = 1;
  static constexpr int32_t NoShineOffset = 0;
  static constexpr int32_t GlowShadowMinLevel = 20;
  static constexpr int32_t GlowShadowColor = 0;
  static constexpr int32_t TintedShadowLevel = 19;
  static constexpr int32_t TintedShadowColor = -14915496;
  static constexpr int32_t FastShineMinLevel = 15;
  static constexpr int32_t FastShineFrameDelay = 2;
  static constexpr int32_t SlowShineFrameDelay = 3;
  static constexpr int32_t ShineMinLevel = 8;
  static constexpr int32_t FirstBareNameType = 11;
  static constexpr int32_t LastBareNameType = 13;
  inline static const std::u16string LevelPrefix = u" (+";
  inline static const std::u16string LevelSuffix = u")";
  static constexpr int32_t SeagullFont = 2;

  UguiPopupItemName(Node* parent, const std::string& name);
  void Paint(const Item* item, int32_t x, int32_t y);

  UguiControlPainter& Painter() { return painter; }
  const std::u16string& NameText() const { return nameText; }

 private:
  void PaintName(const Item& item, const std::u16string& templateName, int32_t templateType, int32_t x,
                 int32_t y);

  UguiControlPainter painter;
  UguiPopupShineText shadow;
  UguiPopupShineText shine;
  std::u16string namedTemplateName;
  int32_t namedLevel = std::numeric_limits<int32_t>::min();
  bool namedBare = false;
  std::u16string nameText;
};

// The row of upgrade stars under an item's name.
class UguiPopupItemStars {
 public:
  using Node = Engine::Platform::RetainedNode;
  using Color = Engine::Platform::Color;
  using Material = std::shared_ptr<Engine::Platform::RetainedMaterial>;
  static constexpr int32_t NoIcon = std::numeric_limits<int32_t>::min();
  static constexpr int32_t BaseStarIconId = 420;
  static constexpr int32_t FirstStarX = 15;
  static constexpr int32_t StarSpacing = 20;
  static constexpr int32_t StarY = 22;
  static constexpr int32_t DefaultStarCount = 8;
  static constexpr int32_t ExtendedStarMinLevel = 17;
  static constexpr int32_t ExtendedStarLevelOffset = 8;
  static constexpr int32_t HueShiftMinLevel = 19;
  static constexpr int32_t DarkenMinLevel = 8;
  static constexpr int32_t TintedMinLevel = 8;
  static constexpr int32_t TintedEndLevel = 12;
  static constexpr int32_t RedTintMinLevel = 10;
  static constexpr int32_t PinkTintArgb = -93738;
  static constexpr int32_t RedTintArgb = -184786;
  static constexpr int32_t DarkenTintArgb = -6645094;
  static const Color PinkTint;
  static const Color RedTint;
  static const Color DarkenTint;

  class Star {
   public:
    Star(Node* parent, int32_t index);
    void Show(int32_t overlayId, const Color& tint, const Material& material);
    void Hide();

    Node* Group() const { return group; }
    UguiIcon* BaseIcon() const { return baseIcon; }
    UguiIcon* Overlay() const { return overlay; }
    int32_t AppliedOverlayId() const { return appliedOverlayId; }
    const Material& AppliedMaterial() const { return appliedMaterial; }

   private:
    Node* group;
    UguiIcon* baseIcon;
    UguiIcon* overlay;
    int32_t centerX;
    int32_t appliedBaseZoom = 0;
    int32_t appliedOverlayId = NoIcon;
    int32_t appliedOverlayZoom = 0;
    Material appliedMaterial;
  };

  UguiPopupItemStars(Node* parent, const std::string& name);
  void Refresh(const Item* item, int32_t highlightedIndex);

  // The rules, by level.
  static int32_t StarCount(const Item* item);
  static int32_t OverlayId(int32_t level, int32_t index, bool highlighted);
  static const Color& OverlayTint(int32_t level, bool highlighted);
  static int32_t OverlayHue(int32_t level, bool highlighted);

  Node* Root() const { return root; }
  const std::vector<std::unique_ptr<Star>>& Stars() const { return stars; }

 private:
  Node* root;
  std::vector<std::unique_ptr<Star>> stars;
};

// One detail line: rich text, or for the three option colours a shining text
// over a shining shadow one pixel lower.
class UguiPopupItemInfoLine {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t TextX = 5;
  static constexpr int32_t ShadowOffsetY = 1;
  static constexpr int32_t ShineFrameDelay = 2;
  static constexpr int32_t ShineOffsetY = 1;
  static constexpr int32_t JadeOptionColor = -13176412;
  static constexpr int32_t JadeShadowColor = -15106770;
  static constexpr int32_t HeavenOptionColor = -18377;
  static constexpr int32_t HeavenShadowColor = -18377;
  static constexpr int32_t InfinityOptionColor = -13313;
  static constexpr int32_t InfinityShadowColor = -30080;

  UguiPopupItemInfoLine(Node* parent, int32_t index);
  ~UguiPopupItemInfoLine();
  UguiPopupItemInfoLine(const UguiPopupItemInfoLine&) = delete;
  UguiPopupItemInfoLine& operator=(const UguiPopupItemInfoLine&) = delete;

  void Show(const ItemInfoLine& line, int32_t y);
  void Hide();
  // The shadow colour of a shining option colour; false for any other colour.
  static bool ShineShadowColor(int32_t color, int32_t& shadowColor);

  Node* Root() const { return root; }
  UguiRichText* RichText() const { return richText; }
  UguiControlPainter* ShinePainter() const { return shinePainter.get(); }

 private:
  Node* root;
  UguiPopupShineText shadow;
  UguiPopupShineText shine;
  UguiRichText* richText = nullptr;
  std::unique_ptr<UguiControlPainter> shinePainter;
};

}  // namespace Nuvero::Game
