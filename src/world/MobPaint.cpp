/*
 * Draws a monster and the labels over its head, and builds its HP and level texts. PaintEntity
 * takes the template frame selected by animFrame and draws its parts, mirrored by facing, or hands
 * a fake monster to PaintFake. PaintInfo works upward from the top of the body: bar or name first,
 * then effect icons, then the target marker. Both catch standard exceptions, so a failure in one
 * monster does not reach the caller. Alpha and tint belong to the shared Graphics object and must
 * be neutral again before PaintEntity returns.
 */
#include <algorithm>
#include <exception>
#include <string>

#include "core/DecimalParser.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/MobTemplate.h"
#include "data/SpriteFrame.h"
#include "platform/Log.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "world/ChatBubble.h"
#include "world/Mob.h"
#include "world/OverheadIcons.h"
#include "world/WorldState.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t AnchorBottomCentre = 33;
constexpr int32_t PlaceholderIcon = 29;
constexpr int32_t Black = static_cast<int32_t>(0xFF000000u);
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);

// The colour literals are above the int32_t maximum; the cast keeps their bits, so 0xFFFFFFFF
// becomes -1.
constexpr int32_t Argb(uint32_t value) {
  return static_cast<int32_t>(value);
}

void DrawPlaceholder(Graphics& g, int32_t x, int32_t y) {
  IconManager::DrawClientIcon(g, PlaceholderIcon, 0, x, y, AnchorBottomCentre);
}

void DrawLabel(Graphics& g, const std::u16string& text, int32_t x, int32_t y, int32_t color) {
  GameFont::DrawString(GameFont::regular, g, text, x, y, Graphics::AlignCenter, color, Black);
}

// The hit-point bar of a boss kind: frame and fill relative to (cx, top).
struct BarStyle {
  int32_t frameX, frameY, frameWidth, frameHeight, frameColor;
  int32_t fillX, fillY, fillWidth, fillHeight, fillColor;
};

// In all four styles the fill lies one pixel inside the frame: here x is -23 + 1 = -22 and the
// width 46 - 2 = 44. Keep that relation when changing a size.
constexpr BarStyle NormalBar{-23, -9, 46, 6, Argb(0xFF711040u), -22, -8, 44, 4, Argb(0xFFB3173Fu)};
constexpr BarStyle RedBar{-23, -9, 46, 6, Black, -22, -8, 44, 4, Argb(0xFFFF0000u)};
constexpr BarStyle WideRedBar{-27, -10, 54, 7, Black, -26, -9, 52, 5, Argb(0xFFFF0000u)};
constexpr BarStyle RaisedRedBar{-23, -12, 46, 6, Black, -22, -11, 44, 4, Argb(0xFFFF0000u)};

}  // namespace

// Digits are cut off, not rounded: 1,999,999 is shown as 1999 thousand, and 2,380,000,000 splits
// into whole 2 and tenth 3, giving 2.3b. Exactly 1,000,000 is still written out in full, because
// the comparison is strict.
std::u16string Mob::FormatHp(int64_t amount) {
  constexpr int64_t Billion = 1000000000;
  if (amount < Billion) {
    if (amount > 1000000) return DecimalParser::ToText(amount / 1000) + u"k";
    return DecimalParser::ToText(amount);
  }
  const int64_t whole = amount / Billion;
  const int64_t tenth = (amount % Billion) / 100000000;
  if (tenth == 0) return DecimalParser::ToText(whole) + u"b";
  return DecimalParser::ToText(whole) + u"." + DecimalParser::ToText(tenth) + u"b";
}

std::optional<std::u16string> Mob::GetDisplayName() const {
  return GetMobTemplate()->name;
}

std::optional<std::u16string> Mob::GetHpText() const {
  if (hpFull < 1) return std::u16string();
  return FormatHp(hp) + u"/" + FormatHp(hpFull);
}

std::optional<std::u16string> Mob::GetSubText() const {
  const std::u16string levelText = u"Lv: " + DecimalParser::ToText(level);
  if (exp < 1) return levelText;
  const std::u16string expText =
      exp > 1000000 ? DecimalParser::ToText(exp / 1000) + u"k" : DecimalParser::ToText(exp);
  return levelText + u" + " + expText + u" Exp";
}

int32_t Mob::GetHpBarWidth(int32_t maxWidth) const {
  // An unknown maximum shows a full bar and avoids dividing by zero.
  if (hpFull == 0) return maxWidth;
  const double share = static_cast<double>(hp) / static_cast<double>(hpFull) * maxWidth;
  // The inner clamp runs on the double, because converting an out-of-range double to int32_t is
  // undefined. With hp 30 of 120 and maxWidth 44 the result is 11; negative hp gives 0, and hp
  // above hpFull gives maxWidth.
  return std::clamp(static_cast<int32_t>(std::clamp(share, -1.0, static_cast<double>(maxWidth))), 0,
                    maxWidth);
}

void Mob::LogMissingRender(const std::string& reason) const {
  // The set is keyed by template id alone, so only the first reason found for an id is logged, not
  // one line per painted frame.
  if (!loggedMissingMobTemplates.insert(id).second) return;
  Engine::Platform::Log::Warning("[MissingRender] Type=Mob, TemplateId=" + std::to_string(id) +
                                 ", Reason=" + reason);
}

void Mob::PaintFake(Graphics& g) const {
  int32_t start = 0, end = 0, ticks = 1, dx = 0, dy = 0;
  if (typeFrame == 0) {
    start = frameStartMove, end = frameEndMove, ticks = tickMove, dx = dxMove, dy = dyMove;
  } else if (typeFrame == 1) {
    start = frameStartStand, end = frameEndStand, ticks = tickStand, dx = dxStand, dy = dyStand;
  } else {
    return;
  }
  // The end frame is exclusive; this test also keeps the modulo below from dividing by zero.
  if (start >= end) return;
  // Each image stays for `ticks` animation ticks. With start 100, end 104, ticks 3 and animTick 7,
  // the step is 7 / 3 = 2, so image 102 is drawn.
  const int32_t image = start + (DataCenter::GetInstance().animTick / std::max(1, ticks)) % (end - start);
  const auto img = IconManager::ReqestIconChar(image);
  if (!IconManager::IsUsableIcon(img)) return;
  g.DrawImage(img, IsFacingRight() ? cx - dx : cx + dx, cy + dy);
}

void Mob::PaintEntity(Graphics& g) {
  if (Utils::IsStoryDialogShowing() || stealthMode == 2 || hiddenTicks > 0) return;
  try {
    const auto& templ = GetMobTemplate();
    if (levelBoss == BossSwappedTemplate) {
      width = templ->width;
      height = templ->height;
    }
    // Tested before the status, so a fake monster is painted even when dead or hidden.
    if (isFake) {
      PaintFake(g);
      return;
    }
    if (status == StatusDead || status == StatusHidden) return;
    if (templ->frames.empty()) {
      LogMissingRender("NoFrameData");
      DrawPlaceholder(g, cx, cy);
      return;
    }
    if (stealthMode == 1) g.SetAlpha(40);
    const auto& frames = templ->frames;
    // An animFrame outside the template's list falls back to frame 0 instead of reading past the
    // end.
    const size_t index = animFrame >= 0 && static_cast<size_t>(animFrame) < frames.size() ? animFrame : 0;
    const auto& frame = frames[index];
    if (!frame || frame->parts.empty()) {
      // Undoes the stealth alpha set above; no tint has been set yet at this point.
      g.SetAlpha(100);
      return;
    }
    // One tint at most is applied, in this order of priority: a monster both weakened and poisoned
    // shows the weakened colour.
    if (isWeakened)
      g.SetTint(Argb(0xBEFBFE16u));
    else if (isPoisoned)
      g.SetTint(Argb(0xDCB23776u));
    else if (isSlowed || isFrozen)
      g.SetTint(Argb(0xF043BAFEu));
    const bool mirrored = IsFacingRight();
    bool drew = false;
    for (const auto& part : frame->parts) {
      // Until the delay runs out, a marker at the home point replaces every part; it shows 3920
      // for seven ticks of twelve and 5088 for the other five.
      if (spawnDelayTicks > 0) {
        const int32_t marker = DataCenter::GetInstance().gameTick % 12 < 7 ? 3920 : 5088;
        IconManager::DrawCharIcon(g, marker, 0, homeX, homeY, AnchorBottomCentre);
        continue;
      }
      const int32_t x = mirrored ? cx - part.offsetX : cx + part.offsetX;
      const int32_t rotation = mirrored ? Utils::GetMirroredTransformAngle(part.transform)
                                        : Utils::GetTransformAngle(part.transform);
      const int32_t y = cy + part.offsetY;
      IconManager::Size size{};
      if (HasFadeOutDeath() && status == StatusDying) {
        // UpdateDying counts motionPhase down, so the visible extent shrinks in steps of 15: phase
        // 16 gives 60, capped to 48, phase 10 gives 30, and below 4 nothing is left.
        const int32_t visible = std::min(15 * (motionPhase / 4), 48);
        size = IconManager::DrawCharIconPartial(&g, part.imageId, rotation, x, y, 0, visible,
                                                AnchorBottomCentre);
      } else {
        size = IconManager::DrawCharIcon(g, part.imageId, rotation, x, y, AnchorBottomCentre);
      }
      // Nothing was drawn. A cached image larger than one pixel means the part's rectangle is at
      // fault; otherwise the icon itself is reported missing.
      if (size[0] < 1 && size[1] < 1) {
        const auto cached = IconManager::charIcons.find(part.imageId);
        const bool sized =
            cached != IconManager::charIcons.end() && (IconManager::GetImageWidth(cached->second) > 1 ||
                                                       IconManager::GetImageHeight(cached->second) > 1);
        LogMissingRender(sized ? "OutOfBoundsRect" : "MissingIconId=" + std::to_string(part.imageId));
      } else {
        drew = true;
      }
    }
    g.SetAlpha(100);
    g.ClearTint();
    // During the spawn delay `drew` stays false although the marker was painted, hence the second
    // condition.
    if (!drew && spawnDelayTicks <= 0) DrawPlaceholder(g, cx, cy);
  } catch (const std::exception&) {
    // The exception may have come while alpha or tint was set, and either would otherwise carry
    // over to whatever is painted next.
    g.SetAlpha(100);
    g.ClearTint();
    try {
      DrawPlaceholder(g, cx, cy);
    } catch (const std::exception&) {
      // Nothing more to show this frame.
    }
  }
}

void Mob::PaintInfo(Graphics& g) {
  if (hideInfo || status == StatusDead || status == StatusHidden) return;
  try {
    const auto& templ = GetMobTemplate();
    WorldState& world = WorldState::Current();
    const bool selected = world.SelectedTarget() == this;
    // For a swapped template the height is read directly, so the labels do not depend on
    // PaintEntity having copied it first.
    const int32_t top = cy - (levelBoss == BossSwappedTemplate ? templ->height : height);
    const auto spacing = [](int32_t n) { return Graphics::TextSpacing(n); };
    // Height already taken above `top`; each branch sets it so that icons and marker clear the
    // labels drawn there.
    int32_t block = 0;
    if (templ->type == 9) {
      DrawLabel(g, templ->name, cx, top - spacing(10), White);
      block = 25;
    } else if (templ->type == 10) {
      block = 15;
      if (selected) {
        DrawLabel(g, templ->name, cx, top - spacing(8), Argb(0xFF01FEE9u));
        block = 23;
      }
    } else {
      // Kinds without a case of their own keep this red bar and a block of 20.
      const BarStyle* bar = &RedBar;
      block = 20;
      switch (levelBoss) {
        case 0:
          bar = &NormalBar, block = 25;
          break;
        case 1:
          DrawLabel(g, Localization::Caption::eliteMonster, cx, top - spacing(18), Argb(0xFF0088FFu));
          block = 35;
          break;
        case 2:
          DrawLabel(g, Localization::Caption::leaderMonster, cx, top - spacing(18), Argb(0xFFCC00FFu));
          bar = &WideRedBar, block = 35;
          break;
        case 3:
        case 9:
          DrawLabel(g, templ->detail, cx, top - spacing(25), Argb(0xFF00FD0Cu));
          DrawLabel(g, templ->name, cx, top - spacing(15), White);
          bar = &NormalBar, block = 40;
          break;
        case 7:
          DrawLabel(g, templ->detail, cx, top - spacing(19), Argb(0xFFB1FA02u));
          bar = &RaisedRedBar, block = 35;
          break;
        case 8:
          DrawLabel(g, templ->name, cx, top - spacing(18), Argb(0xFFB1FA02u));
          bar = &WideRedBar, block = 35;
          break;
        default:
          break;
      }
      g.FillSolid(bar->frameColor, cx + bar->frameX, top + bar->frameY, bar->frameWidth, bar->frameHeight);
      g.FillSolid(bar->fillColor, cx + bar->fillX, top + bar->fillY, GetHpBarWidth(bar->fillWidth),
                  bar->fillHeight);
    }
    if (!nameChar.empty()) {
      world.MarkNamedMobSeen();
      std::u16string text;
      if (id == 293 || id == 294)
        text = templ->name + u" " + nameChar;
      else if (id == 221)
        text = nameChar + Localization::Caption::escortHomeSuffix;
      else
        text = nameChar + Localization::Caption::escortSuffix;
      DrawLabel(g, text, cx, top - spacing(18), Argb(0xFFFFF600u));
      block = 35;
    }
    const int32_t icons = OverheadIcons::Paint(g, vEffect, cx, top - block - 5, nullptr);
    // A row of icons pushes the marker 16 pixels higher. With top 200 and block 35 the icons are
    // at 160, and the marker is at 155 with icons or 171 without.
    const int32_t markerHeight = icons > 0 ? block + 16 : block;
    if (selected) world.PaintTargetMarker(g, cx, top - markerHeight + 6);
    if (chatBubble) chatBubble->Paint(g);
  } catch (const std::exception& error) {
    Utils::Println(error, "[Nuvero-World] monster labels");
  }
}

}  // namespace Nuvero::Game
