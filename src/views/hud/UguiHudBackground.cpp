/*
 * Redraws the HUD artwork from the current positions of the game screen's controls. The
 * constructor makes the fixed sprites, tiles and groups once; each frame then runs BeginFrame,
 * Draw and EndFrame, and whatever Draw skipped is hidden by EndFrame. A missing control therefore
 * needs no hiding code, only a branch that draws nothing. Skill icons are the exception to the
 * fixed set, as they are created on demand and then reused.
 */
#include "views/hud/UguiHudBackground.h"

#include <algorithm>
#include <string>

#include "data/DataCenter.h"
#include "data/DataIconChar.h"
#include "data/StartupState.h"
#include "game/GameScreen.h"
#include "game/HudPanel.h"
#include "game/QuestTracker.h"
#include "ui/Button.h"
#include "ui/ChatLogView.h"
#include "ui/Joystick.h"
#include "views/UguiDraw.h"
#include "views/hud/UguiHudColors.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

const UguiHudSprite::Color& White() {
  return UguiHudColors::Untinted;
}

}  // namespace

UguiHudBackground::UguiHudBackground(Node* parent) : root(UguiDraw::Group(parent, "background", 0, 0)) {
  attackBackground = AddSprite(root, "attackBackground");
  chatFrame = Add(std::make_unique<UguiHudTileFrame>(root, "chatFrame"));
  chatInputBackground = AddSprite(root, "chatInputBackground");
  menuBackground = AddSprite(root, "menuBackground");
  joystickBackground = AddSprite(root, "joystickBackground");
  for (int32_t i = 0; i < ButtonBackgroundCount; ++i) {
    buttonBackgrounds[static_cast<size_t>(i)] = AddSprite(root, "buttonBackground" + std::to_string(i));
  }
  nextTargetIcon = AddSprite(root, "nextTargetIcon");
  bagIcon = AddSprite(root, "bagIcon");
  // Holds a place among the root's children for icons that SkillIconAt creates later; added
  // straight to the root, they would come after the map panel instead of before the avatar.
  skillIconGroup = UguiDraw::Group(root, "skillIcons", 0, 0);
  avatarFrame = AddSprite(root, "avatarFrame");
  avatar = AddSprite(root, "avatar");
  avatarEye = AddSprite(root, "avatarEye");
  expBarGroup = UguiDraw::Group(root, "expBarFrame", 0, 0);
  for (int32_t i = 0; i < ExpBarSegments; ++i) {
    ExpBarSegment& s = expBarSegments[static_cast<size_t>(i)];
    s.Group = UguiDraw::Group(expBarGroup, "segment" + std::to_string(i), 0, 0);
    s.Shadow = AddSprite(s.Group, "shadow");
    s.CapLeft = AddSprite(s.Group, "capLeft");
    s.CapRight = AddSprite(s.Group, "capRight");
    s.Middle = AddSprite(s.Group, "middle");
  }
  mapPanelFill = AddSprite(root, "mapPanelFill");
  mapPanelEdge = Add(std::make_unique<UguiHudTiles>(root, "mapPanelEdge"));
  mapPanelBottomEdge = Add(std::make_unique<UguiHudTiles>(root, "mapPanelBottomEdge"));
  mapPanelCorner = AddSprite(root, "mapPanelCorner");
}

UguiHudSprite* UguiHudBackground::AddSprite(Node* parent, const std::string& name) {
  return Add(std::make_unique<UguiHudSprite>(parent, name));
}

void UguiHudBackground::BeginFrame() {
  elements.BeginFrame();
}

void UguiHudBackground::EndFrame() {
  elements.EndFrame();
}

void UguiHudBackground::Draw(GameScreen* screen) {
  // Without a screen nothing is marked used, so EndFrame hides the whole background.
  if (!screen) return;
  const int32_t z = UguiHudSprite::Zoom();
  if (const auto& b = screen->attackButton) {
    attackBackground->ScaledPixels(AttackBackgroundIconId, AttackBackgroundSize * z, AttackBackgroundSize * z,
                                   b->cx * z, b->cy * z, b->width * z, b->height * z, White());
  }
  // Passes unzoomed legacy pixels, unlike the sprite calls here. The frame reaches 3 pixels beyond
  // the chat view at top and bottom: cy = 100 and height = 40 give a frame from 97 to 143.
  if (const auto& chat = screen->chatLogView)
    chatFrame->DrawChatFrame(chat->cx, chat->cy - 3, chat->width, chat->height + 6);
  if (const auto& input = screen->chatInputButton) {
    chatInputBackground->Pixels(ChatInputIconId, 0, input->cx * z, input->cy * z, White());
  }
  if (const auto& tracker = screen->questTracker) {
    const auto& menu = screen->menuButton;
    // With no menu button the artwork is placed from the safe area inset and the tracker's
    // position. A button that exists but is hidden draws nothing, so the two cases must stay
    // apart. Neither is reached without a quest tracker.
    if (!menu) {
      menuBackground->Pixels(MenuIconId, 0, StartupState::GetInstance().safeAreaInsetX * z,
                             (tracker->cy + MenuOffsetY) * z, White());
    } else if (!menu->isHidden) {
      menuBackground->Pixels(MenuIconId, 0, menu->cx * z, menu->cy * z, White());
    }
  }
  if (const auto& stick = screen->joystick) {
    joystickBackground->ScaledPixels(JoystickBackgroundIconId, JoystickBackgroundSize * z,
                                     JoystickBackgroundSize * z, stick->cx * z, stick->cy * z,
                                     stick->width * z, stick->height * z, White());
  }
  // The index picks a fixed sprite for each button, so a null button leaves a gap rather than
  // shifting the others.
  DrawButtonBackground(0, screen->shortcutItemButton.get(), z);
  DrawButtonBackground(1, screen->hpPotionButton.get(), z);
  DrawButtonBackground(2, screen->mpPotionButton.get(), z);
  DrawButtonBackground(3, screen->nextTargetButton.get(), z);
  DrawButtonBackground(4, screen->bagButton.get(), z);
  if (const auto& b = screen->nextTargetButton) {
    // Offsets from the button's centre using integer halves: cx = 200 and width = 25 give 200 + 12
    // - 5 = 207 before zoom.
    nextTargetIcon->Pixels(NextTargetIconId, 0, (b->cx + b->width / 2 - 5) * z,
                           (b->cy + b->height / 2 - 8) * z, White());
  }
  if (const auto& b = screen->bagButton) {
    bagIcon->Pixels(BagIconId, 0, (b->cx + b->width / 2 - 8) * z, (b->cy + b->height / 2 - 8) * z, White());
  }
  DrawSkillSlotIcons(*screen, z);
  avatarFrame->Pixels(AvatarFrameIconId, 0, 0, 0, White());
  DrawPortrait(z);
  DrawExpBarFrame(*screen, z);

  // The panel hugs the right screen edge: a 320 pixel wide screen puts its left side at 234 before
  // zoom.
  const int32_t x = (DataCenter::GetInstance().widthScreen - MapPanelWidth) * z;
  mapPanelFill->FillRectPixels(MapPanelFillArgb, x, 0, MapPanelWidth * z, MapPanelFillHeight * z);
  mapPanelEdge->Draw(MapPanelEdgeIconId, Mirrored, x, 0, 0, MapPanelEdgeLength * z);
  mapPanelBottomEdge->Draw(MapPanelEdgeIconId, 90, x, MapPanelEdgeLength * z, MapPanelWidth * z, 0);
  mapPanelCorner->Pixels(MapPanelCornerIconId, Mirrored, x, MapPanelEdgeLength * z, White());
}

void UguiHudBackground::DrawPortrait(int32_t z) {
  const auto player = Character::GetInstance();
  if (!player) return;
  const auto& icons = DataCenter::GetInstance().avatarIcons;
  const int32_t look = player->idChar;
  // The look indexes avatarIcons directly, so a negative, too large or empty entry draws no
  // portrait, and no eye overlay either.
  if (look < 0 || static_cast<size_t>(look) >= icons.size() || !icons[static_cast<size_t>(look)]) return;
  avatar->Pixels(icons[static_cast<size_t>(look)]->idIcon, 0, AvatarX * z, AvatarY * z, White());
  const auto& body = player->arrItemBody;
  // The slot is read only once the list is known to hold at least EyeItemSlot + 1 entries.
  if (player->HideMat() || body.size() <= static_cast<size_t>(EyeItemSlot) || !body[EyeItemSlot]) return;
  // Either end at -1 means there is no frame range to animate.
  if (player->frameMatStart == -1 || player->frameMatEnd == -1) return;
  // At least 1, because it divides the game tick below.
  const int32_t ticks = std::max(1, player->tickMat);
  // Both ends of the range are included. The lower bound of 1 keeps the modulo valid when the end
  // lies before the start.
  const int32_t count = std::max(1, player->frameMatEnd - player->frameMatStart + 1);
  // Holds each frame for the given ticks, then wraps. With frames 10 to 12, 5 ticks each and game
  // tick 23, 23 / 5 = 4 and 4 % 3 = 1, so frame 11 shows.
  const int32_t frame = player->frameMatStart + (DataCenter::GetInstance().gameTick / ticks) % count;
  avatarEye->Pixels(frame, 0, (player->dxMat + 10) * z, (player->dyMat + 15) * z, White());
}

void UguiHudBackground::DrawButtonBackground(int32_t index, const Button* button, int32_t zoom) {
  if (index < 0 || !button || index >= ButtonBackgroundCount) return;
  buttonBackgrounds[static_cast<size_t>(index)]->ScaledPixels(
      ButtonBackgroundIconId, ButtonBackgroundSize * zoom, ButtonBackgroundSize * zoom, button->cx * zoom,
      button->cy * zoom, button->width * zoom, button->height * zoom, White());
}

// Grows the pool up to the index asked for and never shrinks it. New sprites also join the element
// list, so EndFrame hides those a later frame does not use.
UguiHudSprite* UguiHudBackground::SkillIconAt(size_t index) {
  while (skillIcons.size() <= index) {
    skillIcons.push_back(AddSprite(skillIconGroup, "skillIcon" + std::to_string(skillIcons.size())));
  }
  return skillIcons[index];
}

void UguiHudBackground::DrawSkillSlotIcons(GameScreen& screen, int32_t zoom) {
  if (!screen.skillButtonPanel) return;
  // Counts sprites, not slots: an empty slot takes one and a filled slot two. An empty slot
  // followed by a filled one uses sprite 0, then 1 and 2. A sprite may thus serve another slot
  // when an earlier one changes.
  size_t k = 0;
  for (const auto& slot : screen.skillButtonPanel->skillSlots) {
    if (!slot) continue;
    SkillIconAt(k)->Pixels(EmptySkillSlotIconId, 0, slot->cx * zoom, slot->cy * zoom, White());
    // A style equal to the empty icon, or below 1, adds nothing over the empty slot artwork.
    if (slot->style == EmptySkillSlotIconId || slot->style < 1) {
      k += 1;
    } else {
      SkillIconAt(k + 1)->Pixels(slot->style, 0, slot->cx * zoom, slot->cy * zoom, White());
      k += 2;
    }
  }
}

void UguiHudBackground::DrawExpBarFrame(GameScreen& screen, int32_t zoom) {
  const int32_t h = screen.height;
  for (int32_t i = 0; i < ExpBarSegments; ++i) {
    // Here a is the segment's left edge and n its width. With a = 10 and n = 30 the caps start at
    // 10 and 38, the middle covers 26 pixels from 12, and the shadow covers 28 from 11.
    const auto [a, n] = GameScreen::ExpBarSegmentAt(i, screen.width);
    const ExpBarSegment& s = expBarSegments[static_cast<size_t>(i)];
    s.Shadow->FillRectPixels(ExpBarShadowArgb, (a + 1) * zoom, (h - 3) * zoom, (n - 2) * zoom, 2 * zoom);
    s.CapLeft->Pixels(ExpBarCapIconId, 0, a * zoom, (h - 4) * zoom, White());
    s.CapRight->Pixels(ExpBarCapIconId, Mirrored, (a + n - 2) * zoom, (h - 4) * zoom, White());
    // The caps take 2 pixels at each end, so a segment of 4 or less has no room for a middle, and
    // the strip is left unused.
    if (n > 4) s.Middle->UnitStrip(ExpBarMiddleIconId, (a + 2) * zoom, (h - 4) * zoom, n - 4, White());
  }
}

}  // namespace Nuvero::Game
