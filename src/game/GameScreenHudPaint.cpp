// GameScreen: the fixed artwork of the HUD painted behind its controls (button backgrounds, chat
// log frame, status block, skill icons, experience bar frame, mini-map corner) and the
// experience texts at the bottom edge.
#include <algorithm>
#include <exception>
#include <string>

#include "core/Guarded.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/DataIconChar.h"
#include "data/GameTable.h"
#include "data/Skill.h"
#include "data/SkillTemplate.h"
#include "data/StartupState.h"
#include "game/GameScreen.h"
#include "game/HudPanel.h"
#include "platform/Log.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "ui/Button.h"
#include "ui/ChatLogView.h"
#include "ui/Joystick.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Engine::Platform::Log;

namespace {

constexpr int32_t AttackBackIcon = 17;
constexpr int32_t JoystickBackIcon = 20;
constexpr int32_t StatusBlockIcon = 34;
constexpr int32_t MenuBackIcon = 59;
constexpr int32_t ChatInputBackIcon = 73;
constexpr int32_t FrameCornerIcon = 84;
constexpr int32_t FrameEdgeIcon = 5;
constexpr int32_t RoundBackIcon = 554;
constexpr int32_t NextTargetMarkIcon = 553;
constexpr int32_t BagMarkIcon = 751;
constexpr int32_t ExpCapIcon = 705;
constexpr int32_t ExpMiddleIcon = 706;
constexpr int32_t MiniMapEdgeIcon = 375;
constexpr int32_t MiniMapCornerIcon = 376;
constexpr int32_t FrameFill = static_cast<int32_t>(0xB3CC742Bu);
constexpr int32_t MiniMapFill = static_cast<int32_t>(0xEB482319u);
// The colours with a set top bit do not fit a positive int32_t; the casts keep their bits
// unchanged.
constexpr int32_t ExpTrackFill = static_cast<int32_t>(0xFF000000u);
constexpr int32_t ExpTextColor = static_cast<int32_t>(0xFFFFF600u);
constexpr int32_t ExpTextBorder = static_cast<int32_t>(0xFF633600u);
constexpr int32_t MiniMapCornerWidth = 86;
constexpr int32_t MiniMapCornerHeight = 66;
// A transform code, not an angle to be reduced to 0: the experience bar draws its left cap with 0
// and its right cap, from the same icon, with this value.
constexpr int32_t Mirror = -360;

// Clamped to at least 1 because IconUnits divides by it, and a factor of 0 would collapse all
// positions and sizes to nothing.
int32_t Zoom() {
  return std::max(1, DataCenter::GetInstance().zoomLevel());
}

// A client icon looked up at its first draw and kept for the other draws of one painting: an
// icon in use stays the same while the HUD paints. One still missing is looked up (and asked
// for) again at each draw, as before.
class HeldIcon {
 public:
  explicit HeldIcon(int32_t iconId) : id(iconId) {}
  // An icon that is not usable yet is handed back but not stored, so callers can receive an
  // unusable or null pointer. Once stored, the returned reference points into this object and must
  // not outlive it.
  const std::shared_ptr<GameImage>& Get() const {
    if (image) return image;
    const auto& found = IconManager::GetClientIcon(id);
    if (IconManager::IsUsableIcon(found)) image = found;
    return found;
  }

 private:
  int32_t id;
  // Mutable because the drawing helpers take a const HeldIcon& and the first successful lookup
  // still has to be remembered.
  mutable std::shared_ptr<GameImage> image;
};

// A client icon at (x, y) units.
void DrawIcon(Graphics& g, const HeldIcon& icon, int32_t transform, int32_t x, int32_t y, int32_t zoom) {
  g.DrawImagePixels(icon.Get(), transform, x * zoom, y * zoom);
}
// For icons drawn once per painting, where holding the image would gain nothing.
void DrawIcon(Graphics& g, int32_t iconId, int32_t transform, int32_t x, int32_t y, int32_t zoom) {
  g.DrawImagePixels(IconManager::GetClientIcon(iconId), transform, x * zoom, y * zoom);
}

// A client icon repeated rightward (`along` true) or downward from (x, y) over `length` units.
void RepeatIcon(Graphics& g, const HeldIcon& icon, int32_t transform, int32_t x, int32_t y, int32_t length,
                bool along, int32_t zoom) {
  // A frame narrower or lower than its two corners gives a zero or negative length here; it then
  // simply has no side piece.
  if (length <= 0) return;
  // One of the two extents is 0, and that is what tells the tiling which way to run.
  g.TileImagePixels(icon.Get(), transform, x * zoom, y * zoom, along ? length * zoom : 0,
                    along ? 0 : length * zoom);
}

// The icon's source square of `side` units stretched over the control.
void StretchIcon(Graphics& g, const HeldIcon& icon, int32_t side, const std::shared_ptr<Button>& control,
                 int32_t zoom) {
  if (!control) return;
  // The source square grows with the zoom just as the target does: side 25 at zoom 2 reads 50 by
  // 50 pixels of the icon.
  g.DrawImageScaledPixels(icon.Get(), side * zoom, side * zoom, control->cx * zoom, control->cy * zoom,
                          control->width * zoom, control->height * zoom);
}

void Fill(Graphics& g, int32_t argb, int32_t x, int32_t y, int32_t w, int32_t h, int32_t zoom) {
  // Callers subtract borders from the size (w - 2, n - 2), so tiny panels arrive here with nothing
  // left to fill.
  if (w <= 0 || h <= 0) return;
  g.FillRectPixels(argb, x * zoom, y * zoom, w * zoom, h * zoom);
}

// The width of a client icon in units (0 until it has arrived).
int32_t IconUnits(const HeldIcon& held, int32_t zoom) {
  const auto& icon = held.Get();
  // Integer division rounds down: 13 pixels at zoom 2 count as 6 units.
  return icon ? icon->width / zoom : 0;
}

// Odd widths round down: cx = 10 and width = 25 give 22.
int32_t CentreX(const SizedEntity& c) {
  return c.cx + c.width / 2;
}
int32_t CentreY(const SizedEntity& c) {
  return c.cy + c.height / 2;
}

}  // namespace

// Later pieces cover earlier ones, so the stretched round backs come before the marks on them, and
// the status block before the avatar. The controls are optional; a missing one leaves out its
// artwork and nothing else.
void GameScreen::PaintHudBackground(Graphics& g) {
  const int32_t zoom = Zoom();
  StretchIcon(g, HeldIcon(AttackBackIcon), 44, attackButton, zoom);
  PaintChatLogFrame(g, zoom);
  if (chatInputButton) DrawIcon(g, ChatInputBackIcon, 0, chatInputButton->cx, chatInputButton->cy, zoom);
  // The menu button stands 46 units below the quest tracker's top, at the safe-area inset.
  if (menuButton)
    DrawIcon(g, MenuBackIcon, 0, StartupState::GetInstance().safeAreaInsetX, menuButton->cy, zoom);
  if (joystick) {
    g.DrawImageScaledPixels(IconManager::GetClientIcon(JoystickBackIcon), 60 * zoom, 60 * zoom,
                            joystick->cx * zoom, joystick->cy * zoom, joystick->width * zoom,
                            joystick->height * zoom);
  }
  const HeldIcon roundBack(RoundBackIcon);
  // The list holds pointers to the members, so no shared pointer is copied; StretchIcon skips
  // those that are null.
  for (const auto* round :
       {&shortcutItemButton, &hpPotionButton, &mpPotionButton, &nextTargetButton, &bagButton}) {
    StretchIcon(g, roundBack, 25, *round, zoom);
  }
  if (nextTargetButton) {
    // The offsets shift the mark from the button's centre to its top-left corner: a button at cx =
    // 100 with width 30 has its centre at 115, so the mark starts at 110.
    DrawIcon(g, NextTargetMarkIcon, 0, CentreX(*nextTargetButton) - 5, CentreY(*nextTargetButton) - 8, zoom);
  }
  if (bagButton) DrawIcon(g, BagMarkIcon, 0, CentreX(*bagButton) - 8, CentreY(*bagButton) - 8, zoom);
  PaintSkillSlotIcons(g, zoom);

  DrawIcon(g, StatusBlockIcon, 0, 0, 0, zoom);
  const auto player = Character::GetInstance();
  // Without a player there is no look to search for; the avatar stays empty and the warning below
  // is not logged either.
  const auto avatar =
      player ? GameTable::Find(DataCenter::GetInstance().avatarIcons, player->idChar) : nullptr;
  if (avatar) {
    DrawIcon(g, avatar->idIcon, 0, 3, 7, zoom);
  } else if (player && !missingAvatarLogged) {
    // Painting repeats, so the flag limits the warning to one. It covers all looks: a second look
    // without an icon is not logged after the first.
    missingAvatarLogged = true;
    Log::Warning("[Nuvero-Hud] no avatar icon for look " + std::to_string(player->idChar));
  }
  PaintExpBarFrame(g, zoom);

  // The map block is anchored to the right screen edge: a width of 400 puts its left side at 314.
  const int32_t x = width - MiniMapCornerWidth;
  Fill(g, MiniMapFill, x, 0, MiniMapCornerWidth, 16, zoom);
  const HeldIcon mapEdge(MiniMapEdgeIcon);
  // The two edge runs meet at (x, MiniMapCornerHeight), one coming down the left side and one
  // going right along the bottom. The corner piece is drawn last so that it covers the joint.
  RepeatIcon(g, mapEdge, Mirror, x, 0, MiniMapCornerHeight, false, zoom);
  RepeatIcon(g, mapEdge, 90, x, MiniMapCornerHeight, MiniMapCornerWidth, true, zoom);
  DrawIcon(g, MiniMapCornerIcon, Mirror, x, MiniMapCornerHeight, zoom);
}

// Works with fixed piece sizes in units, unlike DrawHudFrame, which measures the icons. The
// corners start 3 units above the log and end 3 units below it, so the frame is 6 units higher
// than the log but equally wide.
void GameScreen::PaintChatLogFrame(Graphics& g, int32_t zoom) {
  if (!chatLogView) return;
  const int32_t x = chatLogView->cx, y = chatLogView->cy, w = chatLogView->width, h = chatLogView->height;
  Fill(g, FrameFill, x + 1, y - 2, w - 2, h + 4, zoom);
  const HeldIcon corner(FrameCornerIcon);
  DrawIcon(g, corner, 0, x, y - 3, zoom);
  DrawIcon(g, corner, Mirror, x + w - 6, y - 3, zoom);
  DrawIcon(g, corner, -180, x, y + h - 3, zoom);
  DrawIcon(g, corner, -270, x + w - 6, y + h - 3, zoom);
  const HeldIcon edge(FrameEdgeIcon);
  // The 6 units left free at either end belong to the corners: w = 200 starts the run at x + 6 and
  // makes it 188 long.
  RepeatIcon(g, edge, 0, x + 6, y - 3, w - 12, true, zoom);
  // A piece 20 units deep that starts at h - 17 ends at h + 3, the same line on which a 6-unit
  // corner starting at h - 3 ends. The right side follows the same sum with w - 20. Change these
  // offsets together with the artwork.
  RepeatIcon(g, edge, 180, x + 6, y + h - 17, w - 12, true, zoom);
  RepeatIcon(g, edge, 270, x, y + 3, h - 6, false, zoom);
  RepeatIcon(g, edge, 90, x + w - 20, y + 3, h - 6, false, zoom);
}

// Reads the panel's width and height but not its position: drawing starts at (0, 0), so the
// graphics origin has to be the panel's top-left corner already.
void GameScreen::DrawHudFrame(Graphics& g, const SizedEntity& panel) {
  const int32_t zoom = Zoom();
  const int32_t w = panel.width, h = panel.height;
  const HeldIcon corner(FrameCornerIcon), edge(FrameEdgeIcon);
  // While an icon has not arrived its size is 0, so the sides are laid out over the full length;
  // sizes are measured anew at each painting, which corrects this later.
  const int32_t c = IconUnits(corner, zoom), e = IconUnits(edge, zoom);
  Fill(g, FrameFill, 1, 1, w - 2, h - 2, zoom);
  DrawIcon(g, corner, 0, 0, 0, zoom);
  DrawIcon(g, corner, Mirror, w - c, 0, zoom);
  DrawIcon(g, corner, -180, 0, h - c, zoom);
  DrawIcon(g, corner, -270, w - c, h - c, zoom);
  // With w = 100 and c = 6 the top run starts at 6 and covers 88 units, ending where the right
  // corner begins at 94.
  RepeatIcon(g, edge, 0, c, 0, w - 2 * c, true, zoom);
  RepeatIcon(g, edge, 180, c, h - e, w - 2 * c, true, zoom);
  RepeatIcon(g, edge, 270, 0, c, h - 2 * c, false, zoom);
  RepeatIcon(g, edge, 90, w - e, c, h - 2 * c, false, zoom);
}

void GameScreen::PaintSkillSlotIcons(Graphics& g, int32_t zoom) {
  if (!skillButtonPanel) return;
  for (const auto& slot : skillButtonPanel->skillSlots) {
    if (!slot) continue;
    for (const auto& skill : skillBarSkills) {
      const auto templ = skill ? skill->GetSkillTemplate() : nullptr;
      // Slots and skills are matched by icon id, not by position, so the order of skillBarSkills
      // does not matter here. A slot whose style matches no skill gets no icon.
      if (templ && templ->idIcon == slot->style) DrawIcon(g, templ->idIcon, 0, slot->cx, slot->cy, zoom);
    }
  }
}

// The division remainder goes to the last segment so that the bar reaches the screen edge. With 10
// segments and a width of 325, n is 32, the last one starts at 288 and is 37 wide.
GameScreen::ExpBarSegment GameScreen::ExpBarSegmentAt(int32_t index, int32_t screenWidth) {
  const int32_t n = screenWidth / ExpSegmentCount;
  const int32_t start = index * n;
  return {start, index == ExpSegmentCount - 1 ? screenWidth - start : n};
}

void GameScreen::PaintExpBarFrame(Graphics& g, int32_t zoom) {
  const int32_t h = height;
  const HeldIcon cap(ExpCapIcon), middle(ExpMiddleIcon);
  for (int32_t i = 0; i < ExpSegmentCount; ++i) {
    const auto [a, n] = ExpBarSegmentAt(i, width);
    // The track goes down first; the caps and the middle piece are laid over it, one unit higher.
    Fill(g, ExpTrackFill, a + 1, h - 3, n - 2, 2, zoom);
    DrawIcon(g, cap, 0, a, h - 4, zoom);
    DrawIcon(g, cap, Mirror, a + n - 2, h - 4, zoom);
    // The middle piece once a unit between the caps.
    if (n - 2 > 2) {
      // Starts after the 2-unit left cap and stops before the right one: a = 32 and n = 32 draw 28
      // pieces at units 34 to 61, with the right cap at 62. The condition above keeps the count at
      // 1 or more.
      g.DrawImagePixelsRun(middle.Get(), 0, (a + 2) * zoom, (h - 4) * zoom, zoom, 0, n - 4);
    }
  }
}

// Turns total experience into a level by paying off one table entry after another. With exps {100,
// 200, 300} and exp 350, 100 and 200 are taken off, leaving level 2, remainder 50 and 300 needed.
std::optional<GameScreen::ExpProgress> GameScreen::ExpProgressOf(int64_t exp,
                                                                 const std::vector<int64_t>& exps) {
  // An empty table has to leave here, because exps.size() - 1 below would wrap around to a huge
  // index.
  if (exps.empty()) return std::nullopt;
  size_t level = 0;
  while (level < exps.size() && exp >= exps[level]) {
    exp -= exps[level];
    ++level;
  }
  // Past the end of the table the last entry stands in as the need: in the example above, exp 700
  // gives level 3, remainder 100 and need 300. The lower bound of 1 keeps the percentage in
  // ExpTextsOf from dividing by 0.
  const int64_t need = std::max<int64_t>(1, exps[std::min(level, exps.size() - 1)]);
  return ExpProgress{static_cast<int64_t>(level), exp, need};
}

GameScreen::ExpTexts GameScreen::ExpTextsOf(const ExpProgress& progress) {
  using Localization::Caption;
  ExpTexts texts;
  // A remainder of 50 out of 300 gives about 16.67 percent. The multiplication is done in float,
  // so integer division cannot cut the fraction off.
  texts.level = Caption::levelProgressPrefix + TextUtils::FromUtf8(std::to_string(progress.level)) + u" + " +
                Utils::FormatTwoDecimals(static_cast<float>(progress.remainder) * 100.0f /
                                         static_cast<float>(progress.needed)) +
                u"%";
  texts.experience = Caption::experiencePrefix + Utils::NumberFormat(progress.remainder) + u"/" +
                     Utils::NumberFormat(progress.needed);
  return texts;
}

// Passes on the empty result for an empty table, which PaintExpText takes as nothing to draw.
std::optional<GameScreen::ExpTexts> GameScreen::ExpTextsFor(int64_t exp, const std::vector<int64_t>& exps) {
  const auto progress = ExpProgressOf(exp, exps);
  if (!progress) return std::nullopt;
  return ExpTextsOf(*progress);
}

void GameScreen::PaintExpText(Graphics& g) {
  // The early returns leave the lambda, which here ends the painting of the texts as well, since
  // nothing follows it.
  Guarded(std::string_view("GameScreen.PaintExpText"), [&] {
    const auto player = Character::GetInstance();
    if (!player) return;
    const auto texts = ExpTextsFor(player->exp, DataCenter::GetInstance().exps);
    if (!texts) return;
    GameFont::DrawText(GameFont::regular, g, texts->level, ExpTextInsetLeft, height - ExpTextRise, 0,
                       ExpTextColor, ExpTextBorder);
    // With right alignment the x given is where the text ends, so a longer number grows to the
    // left and keeps its distance from the screen edge.
    GameFont::DrawText(GameFont::regular, g, texts->experience, width - ExpTextInsetRight,
                       height - ExpTextRise, Graphics::AlignRight, ExpTextColor, ExpTextBorder);
  });
}

}  // namespace Nuvero::Game
