/*
 * Declares the HUD background as a set of reusable elements under one root, together with the icon
 * ids and legacy pixel measures used to place them. One element list owns every sprite, tile run
 * and frame and carries them through the frame protocol; the named members are plain pointers into
 * it. The draw methods belong between BeginFrame and EndFrame, since drawing outside that pair
 * leaves the used marks out of step with what is shown.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "views/hud/UguiHudElement.h"
#include "views/hud/UguiHudSprite.h"
#include "views/hud/UguiHudTileFrame.h"
#include "views/hud/UguiHudTiles.h"

namespace Nuvero::Game {

class Button;
class GameScreen;

// The artwork under the HUD controls, drawn every frame where the game
// screen's controls stand now: button and joystick backgrounds, the chat
// frames, the menu background, the skill slot icons, the portrait, the
// experience bar frame and the corner panel behind the mini-map. It keeps no
// layout of its own.
class UguiHudBackground {
 public:
  using Node = Engine::Platform::RetainedNode;

  static constexpr int32_t AttackBackgroundIconId = 17;
  // Multiplied by the zoom and passed next to the button's own zoomed size, so the artwork follows
  // a button of another size.
  static constexpr int32_t AttackBackgroundSize = 44;
  static constexpr int32_t ChatInputIconId = 73;
  static constexpr int32_t MenuIconId = 59;
  // Added to the quest tracker's cy, and only when the screen has no menu button.
  static constexpr int32_t MenuOffsetY = 46;
  static constexpr int32_t JoystickBackgroundIconId = 20;
  static constexpr int32_t JoystickBackgroundSize = 60;
  static constexpr int32_t ButtonBackgroundIconId = 554;
  static constexpr int32_t ButtonBackgroundSize = 25;
  // Matches the indices 0 to 4 that Draw hands out; a button added there needs a higher count, as
  // DrawButtonBackground ignores an index beyond it.
  static constexpr int32_t ButtonBackgroundCount = 5;
  static constexpr int32_t NextTargetIconId = 553;
  static constexpr int32_t BagIconId = 751;
  static constexpr int32_t AvatarFrameIconId = 34;
  static constexpr int32_t AvatarX = 3;
  static constexpr int32_t AvatarY = 7;
  static constexpr int32_t ExpBarCapIconId = 705;
  static constexpr int32_t ExpBarMiddleIconId = 706;
  static constexpr int32_t ExpBarSegments = 10;
  // Opaque black. The literal is unsigned and cast because it does not fit a positive int32_t.
  static constexpr int32_t ExpBarShadowArgb = static_cast<int32_t>(0xFF000000u);
  static constexpr int32_t MapPanelWidth = 86;
  static constexpr int32_t MapPanelFillHeight = 16;
  // Serves twice: as the length of the side edge and as the y at which the bottom edge and the
  // corner begin.
  static constexpr int32_t MapPanelEdgeLength = 66;
  // The top byte is alpha: 0xEB is 235 of 255, so the fill lets a little of the scene through.
  static constexpr int32_t MapPanelFillArgb = static_cast<int32_t>(0xEB482319u);
  static constexpr int32_t MapPanelEdgeIconId = 375;
  static constexpr int32_t MapPanelCornerIconId = 376;
  static constexpr int32_t EmptySkillSlotIconId = 460;
  // An index into the player's arrItemBody, not an icon id.
  static constexpr int32_t EyeItemSlot = 17;
  // Shares an argument with the plain angles 0 and 90, so it must stay a value that no real
  // rotation passes.
  static constexpr int32_t Mirrored = -360;

  // One of the experience bar's ten framed pieces.
  struct ExpBarSegment {
    // Points to a node in the tree, while the four sprites below belong to the element list.
    Node* Group = nullptr;
    UguiHudSprite* Shadow = nullptr;
    UguiHudSprite* CapLeft = nullptr;
    UguiHudSprite* CapRight = nullptr;
    UguiHudSprite* Middle = nullptr;
  };

  explicit UguiHudBackground(Node* parent);

  void BeginFrame();
  void EndFrame();
  void Draw(GameScreen* screen);
  void DrawButtonBackground(int32_t index, const Button* button, int32_t zoom);
  void DrawSkillSlotIcons(GameScreen& screen, int32_t zoom);
  void DrawExpBarFrame(GameScreen& screen, int32_t zoom);
  // May create sprites, so asking for a high index just to inspect it enlarges the pool for good.
  UguiHudSprite* SkillIconAt(size_t index);

  Node* Root() const { return root; }
  const std::array<ExpBarSegment, ExpBarSegments>& Segments() const { return expBarSegments; }
  const std::array<UguiHudSprite*, ButtonBackgroundCount>& ButtonBackgrounds() const {
    return buttonBackgrounds;
  }
  // The size of the pool, including sprites hidden in this frame.
  size_t SkillIconCount() const { return skillIcons.size(); }
  UguiHudSprite* AttackBackground() const { return attackBackground; }
  UguiHudTileFrame* ChatFrame() const { return chatFrame; }
  UguiHudSprite* ChatInputBackground() const { return chatInputBackground; }
  UguiHudSprite* MenuBackground() const { return menuBackground; }
  UguiHudSprite* JoystickBackground() const { return joystickBackground; }
  UguiHudSprite* NextTargetIcon() const { return nextTargetIcon; }
  UguiHudSprite* BagIcon() const { return bagIcon; }
  UguiHudSprite* AvatarFrame() const { return avatarFrame; }
  UguiHudSprite* Avatar() const { return avatar; }
  UguiHudSprite* AvatarEye() const { return avatarEye; }
  UguiHudSprite* MapPanelFill() const { return mapPanelFill; }
  UguiHudSprite* MapPanelCorner() const { return mapPanelCorner; }

 private:
  // Takes ownership and hands back a raw pointer that stays valid as the list grows, since the
  // list stores pointers to the elements.
  template <typename T>
  T* Add(std::unique_ptr<T> element) {
    return elements.Add(std::move(element));
  }
  UguiHudSprite* AddSprite(Node* parent, const std::string& name);
  void DrawPortrait(int32_t zoom);

  Node* root;
  // Sole owner of the elements; clearing it would leave the sprite members, the segments and
  // skillIcons dangling.
  UguiHudElementList elements;
  UguiHudSprite* attackBackground;
  UguiHudTileFrame* chatFrame;
  UguiHudSprite* chatInputBackground;
  UguiHudSprite* menuBackground;
  UguiHudSprite* joystickBackground;
  std::array<UguiHudSprite*, ButtonBackgroundCount> buttonBackgrounds{};
  UguiHudSprite* nextTargetIcon;
  UguiHudSprite* bagIcon;
  Node* skillIconGroup;
  // Indexed by draw order within a frame, not by skill slot.
  std::vector<UguiHudSprite*> skillIcons;
  UguiHudSprite* avatarFrame;
  UguiHudSprite* avatar;
  UguiHudSprite* avatarEye;
  Node* expBarGroup;
  std::array<ExpBarSegment, ExpBarSegments> expBarSegments{};
  UguiHudSprite* mapPanelFill;
  UguiHudTiles* mapPanelEdge;
  UguiHudTiles* mapPanelBottomEdge;
  UguiHudSprite* mapPanelCorner;
};

}  // namespace Nuvero::Game
