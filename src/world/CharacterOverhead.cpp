/*
 * Paints what floats above a character: name, clan tag, title, status text, and for PaintInfo also
 * the health bar, icons, target marker and chat bubble. The labels form a stack that grows upward,
 * so y is threaded through the painters and each row depends on the ones painted before it.
 * PaintName, PaintDanhHieu and PaintStatusText hand back a new y, while PaintClanTag hands back a
 * distance to subtract. PaintInfo and PaintNameplate run that same chain and log a std::exception
 * instead of passing it on. Animation comes from the game tick, the clock and effect frames, so
 * painting keeps almost no state of its own.
 */
#include <exception>
#include <string>

#include "core/DecimalParser.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DanhHieu.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/Party.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "world/Character.h"
#include "world/ChatBubble.h"
#include "world/CompositeEffect.h"
#include "world/OverheadIcons.h"
#include "world/WorldState.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t Black = static_cast<int32_t>(0xFF000000u);
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t AnchorCentre = 3;
constexpr int32_t AnchorLeftMiddle = 6;

// Opaque colours have the top bit set and turn negative as int32_t: 0xFFFFFFFF becomes -1.
// PaintDanhHieu depends on this sign when it reads a title's colour.
constexpr int32_t Argb(uint32_t value) {
  return static_cast<int32_t>(value);
}

// RankNameColor takes its index modulo 7, so the length of this table and that number must change
// together.
constexpr int32_t CyclingColours[] = {Argb(0xFFFF0000u), Argb(0xFFFFA500u), Argb(0xFFFFF600u),
                                      Argb(0xFF00FF00u), Argb(0xFF00FFFFu), Argb(0xFF007FFFu),
                                      Argb(0xFFFF00FFu)};

// Removes each match and searches on from the cut, so a match formed with letters before the cut
// stays: taking "ab" out of "aabb" leaves "ab".
std::u16string Replace(std::u16string text, const std::u16string& word) {
  // An empty word is found at every position and erases nothing, so without this exit the loop
  // would never end.
  if (word.empty()) return text;
  for (size_t at = text.find(word); at != std::u16string::npos; at = text.find(word, at))
    text.erase(at, word.size());
  return text;
}

std::u16string Trim(const std::u16string& text) {
  const auto first = text.find_first_not_of(u" \t\r\n");
  // Text of blanks alone has no first character to keep, and substr would throw on npos.
  if (first == std::u16string::npos) return {};
  const auto last = text.find_last_not_of(u" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

// Ranks 1 to 25 are covered without gaps. Any other rank gives empty text, which
// DisplayNameWithRankTitle takes as "no title".
std::u16string Character::RankTitle(int8_t rank) {
  if (rank >= 1 && rank <= 2) return u"HVNinja";
  if (rank >= 3 && rank <= 4) return u"Genin";
  if (rank >= 5 && rank <= 7) return u"Chunin";
  if (rank >= 8 && rank <= 10) return u"Jonin";
  if (rank >= 11 && rank <= 14) return u"Anbu";
  if (rank == 15) return u"Kage";
  if (rank >= 16 && rank <= 19) return u"Daimyo";
  if (rank >= 20 && rank <= 25) return u"Shinobi no Kami";
  return {};
}

int32_t Character::RankTitleColor(int8_t rank) {
  if (rank >= 3 && rank <= 4) return Argb(0xFF00FF00u);
  if (rank >= 5 && rank <= 7) return Argb(0xFF00FFFFu);
  if (rank >= 8 && rank <= 10) return Argb(0xFFFFF600u);
  if (rank >= 11 && rank <= 14) return Argb(0xFFFF0000u);
  // Zero is a marker, not a colour: RankNameColor swaps it for a cycling one. Callers that draw
  // directly with this result must handle it too.
  if (rank >= 15 && rank <= 25) return 0;
  return White;
}

int32_t Character::RankNameColor(int8_t rank) {
  const int32_t colour = RankTitleColor(rank);
  if (colour != 0) return colour;
  // Each colour holds for 4 ticks and the cycle repeats after 28: tick 9 gives 9 / 4 = 2, the
  // third colour, and tick 28 is back at the first.
  return CyclingColours[(DataCenter::GetInstance().gameTick / 4) % 7];
}

// Three id ranges are joined here: rank 10 gives 670, rank 11 gives 1301, rank 16 gives 40000 and
// rank 25 gives 40009. The -1 for other ranks tells PaintInfo to draw no icon and reserve no room.
int32_t Character::RankIconId(int8_t rank) {
  static constexpr int32_t Middle[] = {1301, 1306, 1307, 1308, 1309};
  if (rank >= 1 && rank <= 10) return 660 + rank;
  if (rank >= 11 && rank <= 15) return Middle[rank - 11];
  if (rank >= 16 && rank <= 25) return 40000 + rank - 16;
  return -1;
}

std::u16string Character::ClanRolePrefix(int32_t role) {
  switch (role) {
    case 4:
      return u"TP-";
    case 5:
      return u"TT-";
    case 3:
      return u"TL-";
    default:
      return {};
  }
}

Character::CloakTitleStyle Character::CloakTitleFor(int32_t cloakRank, const std::u16string& cloakName) {
  // Both caption words are cut out before trimming, because removing a word at either end can
  // leave a blank there.
  const std::u16string name = Trim(Replace(Replace(cloakName, Caption::hokageCloak), Caption::cloakWord));
  switch (cloakRank) {
    case 1:
    case 2:
    case 3:
    case 4:
      return {name, Argb(0xFF028E7Fu), 5};
    case 5:
      return {name, Argb(0xFFFF6C00u), 4};
    case 6:
      return {name, Argb(0xFFE90375u), 4};
    case 7:
      return {name, Argb(0xFFFF0000u), 4};
    case 8:
      return {name, Argb(0xFF00A8FFu), 3};
    case 9:
      return {name, Argb(0xFF00FFA2u), 3};
    case 10:
      return {u"<<" + name + u">>", Argb(0xFFF6FF00u), 3};
    case 11:
      return {u">>" + name + u"<<", Argb(0xFFDF02F0u), 2};
    case 12:
      return {u"*" + name + u"*", Argb(0xFFBD0221u), 3};
    case 13:
      // The only style that sets the fourth member, which makes PaintDanhHieu switch fonts and
      // draw a second copy beneath the text.
      return {u"+" + name + u"+", Argb(0xFF0BCAA1u), 3, true};
    default:
      return {name, Argb(0xFF9D02FFu), 2};
  }
}

std::u16string Character::DisplayNameWithRankTitle() const {
  const std::u16string title = RankTitle(rank);
  return title.empty() ? name : u"[" + title + u"] " + name;
}

// Returns the shifted y at which the name was drawn, the base for the rows above. The isDeTu test
// comes first, so such a character shows no rank title even when it has a rank.
int32_t Character::PaintName(Graphics& g, int32_t x, int32_t y, int32_t /*unusedAlign*/) {
  y -= Graphics::TextSpacing(3);
  if (isDeTu) {
    const int32_t green = Argb(0xFF02DF94u);
    GameFont::DrawString(GameFont::regular, g, u"Trợ thủ " + name, x, y, Graphics::AlignCenter, green, green);
  } else if (HasRankTitle(rank)) {
    GameFont::DrawString(GameFont::regular, g, DisplayNameWithRankTitle(), x, y, Graphics::AlignCenter,
                         RankNameColor(rank), Black);
  } else {
    // The name as it is, without a copy.
    GameFont::DrawString(GameFont::regular, g, name, x, y, Graphics::AlignCenter, RankNameColor(rank), Black);
  }
  return y;
}

int32_t Character::PaintClanTag(Graphics& g, int32_t x, int32_t y) {
  // With no clan the distance is 0, so the caller's subtraction leaves the next row where it was.
  if (!clanInfo) return 0;
  const int32_t spacing = Graphics::TextSpacing(10);
  GameFont::DrawString(GameFont::regular, g, ClanRolePrefix(clanInfo->role) + clanInfo->clanName, x,
                       y - spacing, Graphics::AlignCenter, Argb(0xFFFFF600u), Black);
  return spacing;
}

// Returns the y for the row above: unchanged when titles are hidden, and y + 2 when there is
// nothing to draw for the selection. Selection 0 means the title derived from the worn cloak;
// higher values index danhHieuList.
int32_t Character::PaintDanhHieu(Graphics& g, int32_t x, int32_t y) {
  if (HideDanhHieu()) return y;
  const int32_t spacing = Graphics::TextSpacing(10);
  if (selectDanhHieu == 0) {
    const ItemTemplate* cloak = SlotTemplate(arrItemBody, SlotCloak);
    if (!cloak) return y + 2;
    const int32_t cloakRank = GetCloakRank();
    const CloakTitleStyle style = CloakTitleFor(cloakRank, cloak->name);
    const auto& font = style.mangCau ? GameFont::mangCau : GameFont::rockwell;
    // This darker copy sits one pixel right and down, and must be drawn first so that the coloured
    // text covers it.
    if (style.mangCau)
      GameFont::DrawShineString(font, g, style.text, x + 1, y - spacing + 1, Graphics::AlignCenter,
                                Argb(0xFF032C20u), 2, 0);
    GameFont::DrawShineString(font, g, style.text, x, y - spacing, Graphics::AlignCenter, style.color,
                              style.frameDelay, 0);
    return cloakRank > 0 ? y - spacing : y + 2;
  }
  // The negative test has to precede the cast, which would turn -1 into a huge index.
  if (selectDanhHieu < 0 || static_cast<size_t>(selectDanhHieu) >= danhHieuList.size()) return y + 2;
  const auto& title = danhHieuList[static_cast<size_t>(selectDanhHieu)];
  if (!title) return y + 2;
  if (!title->isNew) {
    // The sign of the colour also picks the font. Values below 1 are drawn as they are; a positive
    // one, say 100, is negated to -100 and drawn in the other font.
    if (title->color < 1) {
      GameFont::DrawShineString(GameFont::rockwell, g, title->name, x, y - spacing, Graphics::AlignCenter,
                                title->color, 3, 0);
      return y - spacing;
    }
    GameFont::DrawShineString(GameFont::mangCau, g, title->name, x, y - spacing, Graphics::AlignCenter,
                              -title->color, 3, 1, 1, 3);
    return y - Graphics::TextSpacing(12);
  }
  const auto& picture = title->data;
  if (!picture || picture->array.empty()) return y + 2;
  const int64_t frameCount = std::max<int64_t>(1, static_cast<int64_t>(picture->array.size()));
  // The clock picks the frame, so nothing is stored between paints: at time 1250 with timeMS 100
  // and 4 frames, 12 % 4 shows frame 0. Raising timeMS to at least 1 prevents a division by zero.
  const auto frame = static_cast<size_t>((Utils::Time() / std::max(1, picture->timeMS)) % frameCount);
  y += picture->y;
  // A reference is needed, since the fallback below stores a fetched icon in this slot. That icon
  // is first drawn by a later paint that lands on the same frame.
  auto& image = picture->array[frame];
  if (IconManager::IsUsableIcon(image)) {
    const int32_t w = IconManager::GetImageWidth(image) * picture->size / 100;
    const int32_t h = IconManager::GetImageHeight(image) * picture->size / 100;
    g.DrawImageCentered(image, x + picture->x, y, w, h);
  } else if (frame < picture->array_Id.size() && picture->array_Id[frame] >= 0) {
    auto icon = IconManager::GetClientIcon(picture->array_Id[frame]);
    if (icon && icon != IconManager::emptyImage) image = std::move(icon);
  }
  return y;
}

int32_t Character::PaintStatusText(Graphics& g, int32_t x, int32_t y) {
  // The row is reserved whether or not a text is drawn, so the icons above do not jump when a
  // status appears.
  const int32_t result = y - Graphics::TextSpacing(13);
  for (const auto& effect : attachedEffects) {
    if (!effect || (effect->templateId != LevelUpEffectId && effect->templateId != QuestDoneEffectId))
      continue;
    const int32_t frame = effect->currentFrame;
    // The first matching effect decides the row. Until its frame 15 nothing shows, and the duel
    // and trade texts are held back as well.
    if (frame < 15) return result;
    // The text climbs in steps: 5 for frames 15 to 19, 10 for 20 to 24, then 15.
    const int32_t spacing = frame < 20 ? 5 : frame < 25 ? 10 : 15;
    const bool levelUp = effect->templateId == LevelUpEffectId;
    const std::u16string text =
        levelUp ? Caption::levelUp + u" " + DecimalParser::ToText(Level()) : Caption::completeQuest;
    GameFont::DrawBlinkingString(GameFont::rockwell, g, text, x, y - Graphics::TextSpacing(spacing),
                                 Graphics::AlignCenter, White,
                                 levelUp ? Argb(0xFF00FFFFu) : Argb(0xFF97F8A0u), 0, 8);
    return result;
  }
  if (duelResult == 0) {
    std::u16string text;
    int32_t colour = White;
    if (isCuuSat)
      text = Caption::vendettaOverhead, colour = Argb(0xFFFF33B9u);
    else if (typePK == 1)
      text = Caption::duelOverhead, colour = Argb(0xFFFF33FFu);
    else if (statusGD >= 1)
      text = Caption::trade, colour = White;
    if (!text.empty())
      GameFont::DrawShineString(GameFont::seagull, g, text, x, result, Graphics::AlignCenter, colour, 4, 0);
  } else if (duelResult >= 1 && duelResult <= 3) {
    const std::u16string& text = duelResult == 1   ? Caption::drawOverhead
                                 : duelResult == 2 ? Caption::winOverhead
                                                   : Caption::loseOverhead;
    const int32_t spacing = duelResult == 3 ? 5 : 14;
    GameFont::DrawBlinkingString(GameFont::rockwell, g, text, x, y - Graphics::TextSpacing(spacing),
                                 Graphics::AlignCenter, White, Argb(0xFFFFF600u), 0, 20);
  }
  return result;
}

void Character::PaintNameplate(Graphics& g, int32_t x, int32_t y) {
  try {
    y = PaintName(g, x, y, 0);
    y -= PaintClanTag(g, x, y);
    // The title is painted first, as the argument of the call, and its y places the status text.
    PaintStatusText(g, x, PaintDanhHieu(g, x, y));
  } catch (const std::exception& error) {
    Utils::Println(error, "[Nuvero-World] nameplate");
  }
}

void Character::PaintInfo(Graphics& g) {
  try {
    WorldState& world = WorldState::Current();
    // An invisible character loses its labels for others, but the player still sees their own.
    if (isSusanoo || (isInvisible && !IsMe()) || world.IsHudHidden() || isPhanThanClone) return;
    const int32_t offset = IsDead() && deathLandTicks == 0 ? 20 : 12;
    int32_t y = 0;
    if (IsMe()) {
      y = cy - 65 + offset;
    } else {
      g.FillSolid(Black, cx - 15, cy - 68 + offset, 30, 4);
      const auto& me = GetInstance();
      int32_t fill = Argb(0xFFFF0000u);
      if (world.CanAttackChar(*this))
        fill = Argb(0xFFCC00FFu);
      else if (typePK == 2 || typePK == 3 || me->typePK == 3)
        fill = world.IsPartyMember(name) ? Argb(0xFF00FFFFu) : Argb(0xFF684975u);
      // The bar is 28 pixels wide inside a one-pixel border: hp 50 of 200 gives 1400 / 200 = 7.
      // The clamp keeps hp above the maximum inside the frame, and hpFull below 1 skips the
      // division.
      const int64_t width = hpFull < 1 ? 0 : std::clamp<int64_t>(hp * 28 / hpFull, 0, 28);
      g.FillSolid(fill, cx - 14, cy - 67 + offset, static_cast<int32_t>(width), 2);
      y = cy - 70 + offset;
    }
    y = PaintName(g, cx, y, 0);
    if (typePK == 2 || typePK == 3) {
      const int32_t first = typePK == 2 ? 722 : 728;
      // Six consecutive icons, 3 ticks each: at tick 10 with typePK 2, 10 / 3 = 3 selects 725. The
      // position uses nameWidth, so that must be refreshed whenever the name changes.
      IconManager::DrawClientIcon(g, first + (DataCenter::GetInstance().gameTick / 3) % 6, 0,
                                  cx + nameWidth / 2 + 2, y, AnchorLeftMiddle);
    }
    y -= PaintClanTag(g, cx, y);
    if (const int32_t icon = RankIconId(rank); icon >= 0) {
      y -= 9;
      IconManager::DrawClientIcon(g, icon, 0, cx, y, AnchorCentre);
    }
    y = PaintStatusText(g, cx, PaintDanhHieu(g, cx, y));
    const int32_t icons = OverheadIcons::Paint(g, vEffect, cx, y - 16, this);
    // When icons were painted the marker moves up 16 to their row, so the two do not overlap on
    // the text.
    if (world.SelectedTarget() == this) world.PaintTargetMarker(g, cx, (icons > 0 ? y - 16 : y) + 4);
    // Painted last, so the bubble lies over the other labels.
    if (chatBubble) chatBubble->Paint(g);
  } catch (const std::exception& error) {
    Utils::Println(error, "[Nuvero-World] character labels");
  }
}

}  // namespace Nuvero::Game
