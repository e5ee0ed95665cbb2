/*
 * Keeps every piece of the status block and of the selected target's block as a retained element
 * that survives from frame to frame. Add moves each new element into a single list, which becomes
 * its owner, while the class holds a plain pointer for drawing and for the accessors. A frame runs
 * from BeginFrame through Draw and DrawTarget to EndFrame, and an element that no draw call
 * touched in between does not show.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "views/hud/UguiHudClip.h"
#include "views/hud/UguiHudElement.h"
#include "views/hud/UguiHudSprite.h"
#include "views/hud/UguiHudText.h"

namespace Nuvero::Game {

class DataCenter;
class GameScreen;

// The status block of the top-left status panel: the map's name, the player's
// bars and numbers in the status frame, the dot for unspent points and the
// block of the selected target, drawn every frame from the game's state.
class UguiHudStatus {
 public:
  using Node = Engine::Platform::RetainedNode;

  // The scale constants are whole percentages, so 80 stands for 0.8 of full size.
  static constexpr int32_t MapNameScalePercent = 80;
  static constexpr int32_t StatScalePercent = 78;
  static constexpr int32_t AvatarScalePercent = 83;
  static constexpr int32_t AlignCenter = 2;
  static constexpr int32_t AnchorNone = 0;
  static constexpr int32_t AnchorTopLeft = 20;
  // The colours are written as unsigned hex and cast because an opaque alpha of 0xFF sets the top
  // bit, which an int32_t literal could not hold. The bits stay as they are and the number turns
  // negative: 0xFFFFFFFF becomes -1.
  static constexpr int32_t WhiteColor = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t MapNameColor = static_cast<int32_t>(0xFFFFE6A8u);
  static constexpr int32_t TargetNameColor = static_cast<int32_t>(0xFF01FEE9u);
  static constexpr int32_t BarBackgroundIconId = -9;
  static constexpr int32_t HpBarIconId = 30;
  static constexpr int32_t MpBarIconId = 31;
  static constexpr int32_t MobSubBarIconId = 32;
  static constexpr int32_t StatusFrameIconId = 45;
  static constexpr int32_t TargetFrameIconId = 28;
  static constexpr int32_t UnselectableMobType = 10;

  explicit UguiHudStatus(Node* parent);

  // Must come before the frame's draw calls and be paired with EndFrame.
  void BeginFrame() { elements.BeginFrame(); }
  void EndFrame() { elements.EndFrame(); }
  void Draw(const UguiHudClipRect& panelClip);
  void DrawTarget(GameScreen* game, DataCenter& dataCenter, int32_t statFont);

  const UguiHudClip& Clip() const { return clip; }
  // The pointers returned from here on belong to the element list, so callers must neither delete
  // them nor keep them longer than this object.
  UguiHudText* MapName() const { return mapName; }
  UguiHudSprite* HpBar() const { return hpBar; }
  UguiHudSprite* MpBar() const { return mpBar; }
  UguiHudSprite* PointsBadge() const { return pointsBadge; }
  UguiHudText* HpText() const { return hpText; }
  UguiHudSprite* TargetHpBackground() const { return targetHpBackground; }
  UguiHudSprite* TargetHpBar() const { return targetHpBar; }
  UguiHudSprite* TargetMpBackground() const { return targetMpBackground; }
  UguiHudSprite* TargetMpBar() const { return targetMpBar; }
  UguiHudSprite* TargetFrame() const { return targetFrame; }
  UguiHudText* TargetName() const { return targetName; }
  UguiHudText* TargetHpText() const { return targetHpText; }
  UguiHudText* TargetMpText() const { return targetMpText; }
  UguiHudSprite* TargetAvatar() const { return targetAvatar; }
  UguiHudText* TargetElement() const { return targetElement; }

 private:
  template <typename T>
  T* Add(std::unique_ptr<T> element) {
    return elements.Add(std::move(element));
  }
  UguiHudSprite* AddSprite(const char* name);
  UguiHudText* AddText(const char* name);
  // The element's name in its colour; nothing for an element outside the names.
  void DrawElement(int32_t element);

  // Owns what the pointers below refer to. Clearing it or dropping an element would leave those
  // pointers dangling.
  UguiHudElementList elements;
  UguiHudClip clip;
  UguiHudText* mapName;
  UguiHudSprite* hpBackground;
  UguiHudSprite* hpBar;
  UguiHudSprite* mpBackground;
  UguiHudSprite* mpBar;
  UguiHudSprite* statusFrame;
  UguiHudSprite* pointsBadge;
  UguiHudText* hpText;
  UguiHudText* mpText;
  UguiHudSprite* targetHpBackground;
  UguiHudSprite* targetHpBar;
  UguiHudSprite* targetMpBackground;
  UguiHudSprite* targetMpBar;
  UguiHudSprite* targetFrame;
  UguiHudText* targetName;
  UguiHudText* targetHpText;
  UguiHudText* targetMpText;
  UguiHudSprite* targetAvatar;
  UguiHudText* targetElement;
};

}  // namespace Nuvero::Game
