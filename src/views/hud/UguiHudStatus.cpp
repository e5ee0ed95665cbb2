/*
 * Paints the player's status block and, beside it, the block of the selected target. The
 * constructor creates the elements once, and Draw then feeds them the current values every frame,
 * so an element skipped in a frame is simply not used. The player's part comes first and does not
 * depend on a target. DrawTarget picks its layout by the target's runtime type and shares the
 * name, number and element drawing between the types.
 */
#include "views/hud/UguiHudStatus.h"

#include <exception>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/DataIconChar.h"
#include "data/MapTemplate.h"
#include "data/MobTemplate.h"
#include "game/GameScreen.h"
#include "render/GameFont.h"
#include "views/hud/UguiHudColors.h"
#include "views/hud/UguiHudFonts.h"
#include "world/Character.h"
#include "world/Mob.h"
#include "world/Npc.h"

namespace Nuvero::Game {

namespace {

const UguiHudSprite::Color& White() {
  return UguiHudColors::Untinted;
}

// Gives key 0 while no regular font is set, instead of dereferencing a null pointer.
int32_t RegularFontKey() {
  return GameFont::regular ? UguiHudFonts::Of(*GameFont::regular) : 0;
}

// Narrows the 64-bit bar widths to the 32-bit size the sprites take; the values must fit, which
// holds for widths bounded by the bar length.
int32_t Width(int64_t width) {
  return static_cast<int32_t>(width);
}

}  // namespace

// The creation order matches the order of drawing: backgrounds before their bars, the frame after
// the bars, the texts after the frame. Keep a new element in its place in that sequence.
UguiHudStatus::UguiHudStatus(Node* parent) : clip(parent, "status") {
  mapName = AddText("mapName");
  hpBackground = AddSprite("hpBackground");
  hpBar = AddSprite("hpBar");
  mpBackground = AddSprite("mpBackground");
  mpBar = AddSprite("mpBar");
  statusFrame = AddSprite("statusFrame");
  pointsBadge = AddSprite("pointsBadge");
  hpText = AddText("hpText");
  mpText = AddText("mpText");
  targetHpBackground = AddSprite("targetHpBackground");
  targetHpBar = AddSprite("targetHpBar");
  targetMpBackground = AddSprite("targetMpBackground");
  targetMpBar = AddSprite("targetMpBar");
  targetFrame = AddSprite("targetFrame");
  targetName = AddText("targetName");
  targetHpText = AddText("targetHpText");
  targetMpText = AddText("targetMpText");
  targetAvatar = AddSprite("targetAvatar");
  targetElement = AddText("targetElement");
}

UguiHudSprite* UguiHudStatus::AddSprite(const char* name) {
  // Ownership moves into Add; the fields keep only the raw pointer it returns, so they must not be
  // deleted.
  return Add(std::make_unique<UguiHudSprite>(clip.Content(), name));
}

UguiHudText* UguiHudStatus::AddText(const char* name) {
  return Add(std::make_unique<UguiHudText>(clip.Content(), name));
}

void UguiHudStatus::Draw(const UguiHudClipRect& panelClip) {
  clip.ApplyPanelClip(panelClip);
  auto& data = DataCenter::GetInstance();
  const auto game = GameScreen::GetInstanceOrNull();
  const auto player = Character::GetInstance();
  const int32_t statFont = UguiHudFonts::ScaledTtf(StatScalePercent);
  // No template for the map: no map name, the rest of the block as usual.
  if (const auto templ = game ? game->FindMapTemplate() : nullptr) {
    mapName->Draw(UguiHudFonts::ScaledTtf(MapNameScalePercent), templ->name, data.widthScreen - 43, 7,
                  AlignCenter, MapNameColor);
  }
  hpBackground->ClientIconStretched(BarBackgroundIconId, 0, 35, 12, 73, 7, White());
  // The getter receives the same 73 as the background's width, so the bar is measured against the
  // track it lies on.
  hpBar->ClientIconStretched(HpBarIconId, 0, 35, 12, Width(player->GetHpBarWidth(73)), 7, White());
  mpBackground->ClientIconStretched(BarBackgroundIconId, 0, 39, 23, 66, 7, White());
  mpBar->ClientIconStretched(MpBarIconId, 0, 39, 23, Width(player->GetMpBarWidth(66)), 7, White());
  statusFrame->ClientIcon(StatusFrameIconId, 0, 35, 10, AnchorNone, White());
  // Shown only when the class is not 0 and at least one of the two point counts is above 0.
  if (game && player->idClass != 0 && (game->diemTiemNang > 0 || game->diemKyNang > 0)) {
    pointsBadge->Badge(18, 37, White());
  }
  hpText->Draw(statFont, player->GetHpText().value_or(u""), 72, 15, AlignCenter, WhiteColor);
  mpText->Draw(statFont, player->GetSubText().value_or(u""), 72, 26, AlignCenter, WhiteColor);
  try {
    // Runs last, so an exception here cannot cost the player's own block anything.
    DrawTarget(game.get(), data, statFont);
  } catch (const std::exception&) {
    // A target gone or malformed mid-frame: the rest of its block stays undrawn.
  }
}

void UguiHudStatus::DrawElement(int32_t element) {
  // Elements count from 1 and the names from 0: element 1 reads entry 0. With five names, 1 to 5
  // are drawn, while 0 and 6 draw nothing.
  if (element < 1 || static_cast<size_t>(element) > Localization::Caption::elementNames.size()) return;
  targetElement->Draw(RegularFontKey(), Localization::Caption::elementNames[static_cast<size_t>(element - 1)],
                      145, 25, AlignCenter, Utils::GetElementColor(element));
}

void UguiHudStatus::DrawTarget(GameScreen* game, DataCenter& dataCenter, int32_t statFont) {
  if (!game || !game->selectedTarget) return;
  const Entity* target = game->selectedTarget.get();
  // The name and the numbers are lambdas so that each branch can call them after its own checks; a
  // target of none of the three types draws nothing.
  const auto name = [&] {
    targetName->Draw(RegularFontKey(), target->GetDisplayName().value_or(u""), 180, 6, AlignCenter,
                     TargetNameColor);
  };
  const auto numbers = [&] {
    targetHpText->Draw(statFont, target->GetHpText().value_or(u""), 188, 21, AlignCenter, WhiteColor);
    targetMpText->Draw(statFont, target->GetSubText().value_or(u""), 188, 30, AlignCenter, WhiteColor);
  };
  if (const auto* other = dynamic_cast<const Character*>(target)) {
    targetHpBackground->ClientIconStretched(BarBackgroundIconId, 0, 158, 17, 63, 7, White());
    targetHpBar->ClientIconStretched(HpBarIconId, 0, 158, 17, Width(other->GetHpBarWidth(63)), 7, White());
    targetMpBackground->ClientIconStretched(BarBackgroundIconId, 0, 157, 27, 61, 7, White());
    targetMpBar->ClientIconStretched(MpBarIconId, 0, 157, 27, Width(other->GetMpBarWidth(61)), 7, White());
    targetFrame->ClientIcon(TargetFrameIconId, 0, 130, 10, AnchorNone, White());
    name();
    numbers();
    const auto& icons = dataCenter.avatarIcons;
    const int32_t look = other->idChar;
    // The look indexes the avatar list and may be out of range or point to an empty entry. The
    // avatar comes last in this branch, so leaving here drops only the picture.
    if (look < 0 || static_cast<size_t>(look) >= icons.size() || !icons[static_cast<size_t>(look)]) return;
    targetAvatar->ClientIconScaled(icons[static_cast<size_t>(look)]->idIcon, 0, 131, 11, AvatarScalePercent,
                                   AnchorTopLeft, White());
  } else if (const auto* npc = dynamic_cast<const Npc*>(target)) {
    // Both bars have a fixed width of 63, so an NPC looks full whatever its values, and no
    // background is drawn behind them.
    targetHpBar->ClientIconStretched(HpBarIconId, 0, 158, 17, 63, 7, White());
    targetMpBar->ClientIconStretched(MpBarIconId, 0, 157, 27, 63, 7, White());
    targetFrame->ClientIcon(TargetFrameIconId, 0, 130, 10, AnchorNone, White());
    if (!DataCenter::isReviewMode) name();
    numbers();
    DrawElement(npc->GetElement());
  } else if (const auto* mob = dynamic_cast<const Mob*>(target)) {
    const auto templ = mob->GetMobTemplate();
    // Returns before any element is used, so such a mob shows no target block at all. A mob
    // without a template is still drawn.
    if (templ && templ->type == UnselectableMobType) return;
    targetHpBackground->ClientIconStretched(BarBackgroundIconId, 0, 158, 17, 63, 7, White());
    targetHpBar->ClientIconStretched(HpBarIconId, 0, 158, 17, mob->GetHpBarWidth(63), 7, White());
    // Only the upper bar follows the mob's state; this one has a fixed width of 61.
    targetMpBar->ClientIconStretched(MobSubBarIconId, 0, 157, 27, 61, 7, White());
    targetFrame->ClientIcon(TargetFrameIconId, 0, 130, 10, AnchorNone, White());
    name();
    numbers();
    DrawElement(mob->he);
  }
}

}  // namespace Nuvero::Game
