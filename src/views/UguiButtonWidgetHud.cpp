// The button styles of the HUD, whose pictures follow the game state.
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "data/ItemTemplate.h"
#include "game/GameScreen.h"
#include "screens/SettingsTab.h"
#include "views/UguiButtonWidget.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

// Null while there is no game screen, so callers test it before use. They fetch it again for each
// call and do not keep it.
const GameScreen* Hud() {
  return GameScreen::GetInstanceOrNull().get();
}

}  // namespace

bool UguiButtonWidget::HudShown() {
  const GameScreen* hud = Hud();
  return hud == nullptr || !hud->isHudHidden;
}

bool UguiButtonWidget::HasFriendRequest() {
  // Unlike HudShown, a missing game screen counts as no here.
  const GameScreen* hud = Hud();
  return hud != nullptr && hud->hasFriendRequest;
}

bool UguiButtonWidget::HasMenuBadge(int32_t style) {
  const GameScreen* hud = Hud();
  if (hud == nullptr) return false;
  switch (style) {
    case 49:
      return hud->hasWelfareReward;
    case 36:
      return hud->hasUnreadMail;
    case 81:
      // One badge covers the whole mask: it shows as soon as a single bit is set.
      return GameScreen::GetBachBaoRuongBadgeMask() != 0;
    default:
      // The running activity (687) comes with the activity schedule, which this client does not
      // read yet.
      return false;
  }
}

// Modes without a case give 0, which PaintPkMode takes as no icon to show.
int32_t UguiButtonWidget::PkModeIcon(int32_t typePK) {
  switch (typePK) {
    case 0:
      return 734;
    case 2:
      return 722;
    case 3:
      return 728;
    default:
      return 0;
  }
}

bool UguiButtonWidget::PaintShortcutItem(int32_t, int32_t w, int32_t h, bool pressed) {
  painter.ClientIconStretched("pressed", HudPressedIcon, 0, 0, 0, w, h, pressed);
  const int32_t cx = w / 2, cy = h / 2;
  const GameScreen* hud = Hud();
  const auto& templates = DataCenter::GetInstance().itemTemplates;
  // Without a game screen the id is -1. The lookup below therefore fails, and the count is read
  // through hud only when hud exists.
  const int32_t id = hud != nullptr ? hud->shortcutItemId : -1;
  // The teleport offer comes first and hides the chosen item, even when that item is valid.
  if (hud != nullptr && hud->ShortcutOffersTeleport()) {
    // While auto-navigating with a teleport item the button offers the teleport.
    const auto teleport = static_cast<size_t>(Button::TeleportTemplateIndex);
    const bool known = teleport < templates.size() && templates[teleport];
    painter.ClientIcon("item", known ? templates[teleport]->idIcon : 0, 0, cx, cy, AnchorCenter, known);
    static const std::u16string None;
    // The offer has no amount, so the count left from an ordinary item is passed as hidden.
    painter.Text("count", SmallFont, None, cx, cy + 7, 2, White, false);
    return true;
  }
  // The order matters: the sign and range are checked before the id is cast and used as an index,
  // and the entry itself may still be null.
  if (id >= 0 && id < static_cast<int32_t>(templates.size()) && templates[static_cast<size_t>(id)]) {
    painter.ClientIcon("item", templates[static_cast<size_t>(id)]->idIcon, 0, cx, cy, AnchorCenter, true);
    painter.Text("count", SmallFont, CountText(hud->shortcutItemCount), cx, cy + 7, 2, White, true);
    return true;
  }
  // An id whose template is not available ends here, and the false result also skips the caption.
  // With 100 templates, id 50 with a null entry returns false, while ids -1 and 120 go on to hide
  // the item and count and return true.
  if (id >= 0 && (templates.empty() || id < static_cast<int32_t>(templates.size()))) return false;
  painter.NextIcon("item", false);
  static const std::u16string None;
  painter.Text("count", SmallFont, None, cx, cy + 7, 2, White, false);
  return true;
}

// Style -14 selects the MP values and the other caller, -13, the HP ones.
void UguiButtonWidget::PaintPotion(int32_t style, int32_t, int32_t w, int32_t h, bool pressed) {
  const bool shown = HudShown();
  painter.ClientIconStretched("pressed", HudPressedIcon, 0, 0, 0, w, h, pressed && shown);
  const GameScreen* hud = Hud();
  const int32_t best = style == -14 ? GameScreen::GetMpPotionIconId() : GameScreen::GetHpPotionIconId();
  // An icon id of -1 means there is no potion to picture, so the fallback icon of the same kind is
  // used.
  const int32_t icon = best != -1 ? best : style == -14 ? MpPotionFallbackIcon : HpPotionFallbackIcon;
  // HudShown is true without a game screen, so the button is still visible then and shows a count
  // of 0.
  const int32_t count = hud == nullptr ? 0 : style == -14 ? hud->mpPotionCount : hud->hpPotionCount;
  painter.ClientIcon("potion", icon, 0, w / 2, h / 2, AnchorCenter, shown);
  painter.Text("count", SmallFont, CountText(count), w / 2, h / 2 + 7, 2, White, shown);
}

void UguiButtonWidget::PaintAutoTrain(int32_t, int32_t w, int32_t h, bool pressed) {
  const bool shown = HudShown();
  // With the HUD hidden the setting is not read; the off icon is chosen but passed as not shown.
  const int32_t icon = shown && SettingsTab::GetInstance()->autoTrain ? AutoTrainOnIcon : AutoTrainOffIcon;
  painter.ClientIconStretched("mode", icon, 0, 0, 0, w, h, shown);
  painter.ClientIconStretched("pressed", HudPressedIcon, 0, 0, 0, w, h, pressed && shown);
}

void UguiButtonWidget::PaintPkMode(int32_t transform) {
  const auto me = Character::GetInstance();
  // Before the character exists the icon is 0 and the piece stays hidden.
  const int32_t icon = me ? PkModeIcon(me->typePK) : 0;
  painter.ClientIcon("mode", icon, transform, 0, 0, AnchorTopLeft, icon != 0);
}

void UguiButtonWidget::PaintViewZoom(int32_t, int32_t w, int32_t h, int32_t p) {
  static const std::u16string Wide = u"x2";
  static const std::u16string Normal = u"x1";
  const bool shown = HudShown();
  // The wide view setting is read only while the HUD shows. Otherwise the label falls back to
  // "x1", which is hidden anyway.
  const std::u16string& label = shown && GameSettings::GetInstance().IsWideView() ? Wide : Normal;
  painter.ClientIcon("base", ViewZoomIcon, 0, 0, 0, AnchorTopLeft, shown);
  painter.Text("zoom", RegularFont, label, p + w / 2, p + h / 2, 2, White, shown);
}

void UguiButtonWidget::PaintChatColorSwatch() {
  const GameScreen* hud = Hud();
  const int32_t c = hud != nullptr ? hud->chatTextColor : White;
  painter.FillRect("swatch", c, 0, 0, SwatchSize, SwatchSize, true);
  // The border is dim, except around a swatch of that same dim colour, where it turns white so
  // that the edge remains visible.
  painter.DrawRect(c == DimText ? White : DimText, 0, 0, SwatchSize, SwatchSize, true);
  painter.ClearTint();
}

}  // namespace Nuvero::Game
