// HudPanel: what the panel types paint of their own (menu art, skill cooldowns, effect icons, the
// status block with the target frame, the info lines under the mini-map) and the activity timers.
#include <charconv>
#include <cmath>
#include <string>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/DataIconChar.h"
#include "data/MapTemplate.h"
#include "data/MobTemplate.h"
#include "data/Skill.h"
#include "data/StartupState.h"
#include "game/GameScreen.h"
#include "game/HudPanel.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "world/Character.h"
#include "world/Effect.h"
#include "world/Mob.h"
#include "world/Npc.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// With the top bit set these ARGB values exceed int32_t, hence the unsigned literals and the
// casts.
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFFF00u);
constexpr int32_t BlinkYellow = static_cast<int32_t>(0xFFFFF600u);
constexpr int32_t StatusBorder = static_cast<int32_t>(0xFF633600u);
constexpr int32_t MapNameColor = static_cast<int32_t>(0xFFFFE6A8u);
constexpr int32_t TargetNameColor = static_cast<int32_t>(0xFF01FEE9u);
constexpr int32_t TargetBorder = static_cast<int32_t>(0xFF555555u);
constexpr int32_t HamNgucVoHanMapId = 108;
constexpr int32_t DaiHoiMapId = 49;

// A bar: the empty strip (client icon -9), then the fill icon over `filled` of it.
void DrawBar(Graphics& g, int32_t fillIcon, int32_t x, int32_t y, int32_t full, int64_t filled) {
  ResourceUtils::DrawClientIconStretched(g, -9, 0, x, y, full, 7);
  ResourceUtils::DrawClientIconStretched(g, fillIcon, 0, x, y, static_cast<int32_t>(filled), 7);
}

// The -1 for no game screen equals none of the map ids tested here, so the map tests then answer
// false.
int32_t CurrentMapId() {
  const auto game = GameScreen::GetInstanceOrNull();
  return game ? game->mapID : -1;
}

std::u16string Decimal(int64_t value) {
  const std::string text = std::to_string(value);
  // Digits and the minus sign are ASCII, so each char widens to one char16_t unchanged.
  return {text.begin(), text.end()};
}

// Appends the decimal digits of value, in the text's own storage.
void AppendDecimal(std::u16string& text, int64_t value) {
  // An int64_t takes at most 20 characters with its sign, so to_chars cannot run out of room and
  // its error code is not needed.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  for (const char* p = digits; p != end; ++p) text.push_back(static_cast<char16_t>(*p));
}

// Elapsed whole seconds of the current map's activity.
int32_t ActivityElapsedSeconds(const GameScreen& game) {
  // The millisecond difference is divided before it is narrowed to 32 bits; 2999 gives 2.
  return static_cast<int32_t>((Utils::Time() - game.timeStartHoatDong) / 1000);
}

}  // namespace

// ---- Map tests and timers -------------------------------------------------------------------------

bool HudPanel::IsHamNgucVoHanMap() {
  return CurrentMapId() == HamNgucVoHanMapId;
}

// CollectInfoLines uses this test to keep these four maps out of its general activity branch,
// since AddActivityPointLines writes their timer.
bool HudPanel::IsDaiHoiOrDaiChien3Map() {
  const int32_t id = CurrentMapId();
  return id == 41 || id == 42 || id == 43 || id == DaiHoiMapId;
}

std::optional<std::u16string> HudPanel::GetHamNgucVoHanTimeText() {
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return std::nullopt;
  const int32_t elapsed = ActivityElapsedSeconds(*game);
  // isHoatDongTime picks the direction: when set, the elapsed time counts up as a clock; when
  // clear, the time left counts down in words.
  if (game->isHoatDongTime) return Caption::timePrefix + Utils::FormatDurationClock(elapsed);
  const int32_t s = static_cast<int32_t>(game->timeHoatDong / 100) - elapsed;
  // From 0 down there is no text, and CollectInfoLines moves the following line up into the free
  // place.
  if (s < 1) return std::nullopt;
  return Caption::timePrefix + Utils::FormatDurationWords(s);
}

int32_t HudPanel::GetDaiHoiDaiChienRemainSeconds() {
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return 0;
  // The added 999 rounds up, so the countdown shows 1 until the time has really run out: 1 ms left
  // gives 1000 and thus 1, 1500 ms gives 2499 and thus 2, and 0 ms gives 999, which counts as 0.
  const int64_t r = game->timeStartHoatDong + game->timeHoatDong - Utils::Time() + 999;
  return r > 999 ? static_cast<int32_t>(r / 1000) : 0;
}

std::optional<std::u16string> HudPanel::GetDaiHoiDaiChienTimeText() {
  // AddActivityPointLines calls this whatever the map, so this test is what keeps the timer off
  // other maps.
  if (!IsDaiHoiOrDaiChien3Map()) return std::nullopt;
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return std::nullopt;
  if (game->isHoatDongTime)
    return Caption::timePrefix + Utils::FormatDurationClock(ActivityElapsedSeconds(*game));
  const int32_t remain = GetDaiHoiDaiChienRemainSeconds();
  if (remain <= 0) return std::nullopt;
  return Caption::timePrefix + Utils::FormatDurationWords(remain);
}

// ---- Info lines -----------------------------------------------------------------------------------

const std::vector<HudPanel::InfoLine>& HudPanel::CollectInfoLines() {
  const int32_t h = height;
  const auto player = Character::GetInstance();
  const auto game = GameScreen::GetInstanceOrNull();
  const int32_t px = player ? player->cx : 0;
  const int32_t py = player ? player->cy : 0;
  // The two lines of every frame are written over the last frame's, keeping their storage.
  infoLines.resize(2);
  // This reference and the one to the second line must not be used after the first push_back
  // below, which may move the storage.
  InfoLine& position = infoLines[0];
  position.Text.assign(u"XY: ");
  AppendDecimal(position.Text, px);
  position.Text.append(u", ");
  AppendDecimal(position.Text, py);
  position.Y = h + 10;
  position.Color = White;
  const int32_t fps = hooks.frameRate ? hooks.frameRate() : 0;
  InfoLine& rate = infoLines[1];
  rate.Text.assign(u"FPS: ");
  AppendDecimal(rate.Text, fps);
  rate.Text.append(u" FPS");
  rate.Y = h + 50;
  rate.Color = Yellow;
  // Everything below reads game, so without a game screen the position and rate lines are the
  // whole result.
  if (!game) return infoLines;
  // lastY follows the stack of optional lines, which starts under the position line; the rate line
  // at h + 50 takes no part in it.
  int32_t lastY = h + 10;
  if (IsHamNgucVoHanMap()) {
    if (auto text = GetHamNgucVoHanTimeText()) {
      infoLines.push_back({std::move(*text), h + 20, Yellow});
      lastY = h + 20;
    }
    // With a timer the total lands at h + 30, without one at h + 20.
    lastY += 10;
    infoLines.push_back({u"Luy ke: " + Decimal(game->accumulatedPoints), lastY, White});
  } else if (game->IsActivityMap() && !IsDaiHoiOrDaiChien3Map()) {
    std::optional<std::u16string> text;
    if (game->isHoatDongTime) {
      text = Caption::timePrefix + Utils::FormatDurationClock(ActivityElapsedSeconds(*game));
    } else {
      const int32_t s = static_cast<int32_t>(game->timeHoatDong / 100) - ActivityElapsedSeconds(*game);
      // An unknown map counts as a plain activity map.
      int8_t type = 0;
      if (const auto templ = game->FindMapTemplate()) type = templ->type;
      // These types show the wait text whatever s is, while the others lose their line once s
      // drops below 1.
      if (type == 5 || type == 6 || type == 8 || type == 10) {
        text = Caption::waitPrefix + Utils::FormatDurationWords(s);
      } else if (s >= 1) {
        text = Caption::remainingPrefix + Utils::FormatDurationWords(s);
      }
    }
    if (text) {
      infoLines.push_back({std::move(*text), h + 20, White});
      lastY = h + 20;
    }
  }
  lastY = AddActivityPointLines(lastY);
  if (hooks.runningActivity && player && player->idClass != 0) {
    if (const auto activity = hooks.runningActivity()) {
      // In each run of 16 ticks the line is white for ticks 0 to 9 and yellow for 10 to 15.
      const int32_t color = DataCenter::GetInstance().gameTick % 16 > 9 ? BlinkYellow : White;
      infoLines.push_back(
          {activity->name + Caption::remainingInfix +
               Utils::FormatDurationClock(Utils::SecondsUntilTimeOfDay(activity->endSecondsOfDay)),
           lastY + 10, color});
    }
  }
  return infoLines;
}

// Absent lines take no room: from y 40, map 42 with all three gets the points at 50, the timer at
// 60 and tiSoGiaToc at 70, while a map with neither points nor timer gets tiSoGiaToc at 50.
int32_t HudPanel::AddActivityPointLines(int32_t y) {
  const int32_t id = CurrentMapId();
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return y;
  int32_t last = y;
  if (id == DaiHoiMapId || (id >= 41 && id <= 43)) {
    const auto& prefix = id == DaiHoiMapId ? Caption::accumulatedPointsPrefix : Caption::featsPrefix;
    last = y + 10;
    infoLines.push_back({prefix + Decimal(game->accumulatedPoints), last, White});
  }
  if (auto text = GetDaiHoiDaiChienTimeText()) {
    // The timer text exists on the same maps as the points line, so y + 10 is already taken here.
    last = y + 20;
    infoLines.push_back({std::move(*text), last, White});
  }
  if (id != DaiHoiMapId && !game->tiSoGiaToc.empty()) {
    last += 10;
    infoLines.push_back({game->tiSoGiaToc, last, Yellow});
  }
  return last;
}

// ---- Menu art, cooldowns, effects -----------------------------------------------------------------

void HudPanel::PaintMenuIcons(Graphics& g) {
  struct Placed {
    int32_t icon, x, y;
  };
  static constexpr Placed Always[] = {{687, 95, 0},  {82, 95, 25}, {36, 75, 0},
                                      {648, 75, 25}, {49, 50, 0},  {647, 50, 25}};
  for (const auto& p : Always) IconManager::DrawClientIcon(g, p.icon, 0, p.x, p.y, 20);
  // Without this icon its cell at (25, 0) stays empty; the others have fixed places and do not
  // move up.
  if (!DataCenter::isReviewMode) IconManager::DrawClientIcon(g, 81, 0, 25, 0, 20);
  const auto player = Character::GetInstance();
  if (player && player->rank >= 0) IconManager::DrawClientIcon(g, 660, 0, 25, 25, 20);
  IconManager::DrawClientIcon(g, 1171, 0, 0, 25, 20);
  IconManager::DrawClientIcon(g, 1172, 0, 0, 0, 20);
}

std::u16string HudPanel::FormatCooldownSeconds(float milliseconds) {
  // The shortest invariant text of the float, rounded as a decimal half away from zero to two
  // places: 1.5, 0.25, 3.
  char buffer[64];
  // The fixed format keeps exponents out, which the digit steps below could not handle.
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, milliseconds / 1000.0f, std::chars_format::fixed);
  std::string text(buffer, result.ptr);
  // The sign is set aside so that rounding works on the digits alone, which gives half away from
  // zero for both signs.
  bool negative = !text.empty() && text[0] == '-';
  if (negative) text.erase(0, 1);
  std::string whole = text, fraction;
  if (const auto dot = text.find('.'); dot != std::string::npos) {
    whole = text.substr(0, dot);
    fraction = text.substr(dot + 1);
  }
  // The third decimal decides and must be read before the cut to two: 1.996 has a 6 there, so 1.99
  // gets a carry.
  bool carry = fraction.size() > 2 && fraction[2] >= '5';
  if (fraction.size() > 2) fraction.resize(2);
  std::string digits = whole + fraction;
  // Joining the digits without the point lets a carry run from the decimals into the whole part:
  // 199 becomes 200, which ends up as "2".
  for (size_t i = digits.size(); carry && i-- > 0;) {
    if (digits[i] == '9') {
      digits[i] = '0';
    } else {
      ++digits[i];
      carry = false;
    }
  }
  // A carry left here means every digit was 9: 9.996 gives 999, then 000, then 1000, which splits
  // into 10 and 00.
  if (carry) digits.insert(digits.begin(), '1');
  // fraction still has its length from before the carry, so counting from the end finds the point
  // even when a digit was added.
  whole = digits.substr(0, digits.size() - fraction.size());
  fraction = digits.substr(digits.size() - fraction.size());
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (whole.empty()) whole = "0";
  // A value such as -0.004 rounds to zero and drops its sign, so "-0" is not written.
  if (negative && (whole != "0" || !fraction.empty())) whole.insert(whole.begin(), '-');
  const std::string out = fraction.empty() ? whole : whole + "." + fraction;
  return {out.begin(), out.end()};
}

void HudPanel::PaintSkillCooldowns(Graphics& g) {
  g.Clean();
  const auto game = GameScreen::GetInstanceOrNull();
  if (game) {
    const auto& bar = game->skillBarSkills;
    const auto now = static_cast<int32_t>(Utils::Time());
    for (size_t i = 0; i < skillSlots.size(); ++i) {
      const auto& button = skillSlots[i];
      if (!button) continue;
      TranslateTo(g, button->GetScreenX(), button->GetScreenY());
      // Slot i shows entry i of the skill bar; a hidden slot, one beyond the bar or one without a
      // skill gets neither overlay nor text.
      if (i >= bar.size() || button->isHidden || !bar[i]) continue;
      const Skill& s = *bar[i];
      const int32_t d = static_cast<int32_t>(s.time) - now;
      // coolDown / 25 is an integer division that gives 0 from -24 to 24, so this test keeps a
      // zero divisor out.
      if (d >= 1 && (s.coolDown < -24 || s.coolDown > 24)) {
        // r is the time left in steps of a 25th of the cooldown, one per pixel row: coolDown 5000
        // and d 3000 give 3000 / 200 = 15.
        const float r = static_cast<float>(d) / static_cast<float>(s.coolDown / 25);
        // A negative coolDown makes r negative, and more than 25 steps left would exceed the
        // 25-pixel slot; neither draws an overlay.
        if (r > 0 && r <= 25) {
          const auto rows = static_cast<int32_t>(std::floor(r));
          // Starting at 25 - rows holds the lower end at 25 while the upper end sinks: 15 rows
          // cover 10 to 25.
          IconManager::DrawClientIconRegion(&g, 102, 0, 0, 25, 25, rows, 0, 25 - rows, 25, rows, 36);
        }
      }
      // The text has its own time value and test, so it can show without the overlay; drawn
      // second, it lies on top of it.
      const float left = s.GetCooldownLeft();
      if (left > 0)
        GameFont::DrawString(GameFont::small, g, FormatCooldownSeconds(left), 12, 12, Graphics::AlignCenter,
                             White);
    }
  }
  // Each slot moved the translation to its own corner, so it is put back to the panel's before
  // returning.
  int32_t screenX = 0, screenY = 0;
  ScreenOrigin(screenX, screenY);
  TranslateTo(g, cx + screenX, cy + screenY);
}

void HudPanel::PaintEffectIcons(Graphics& g) {
  const auto player = Character::GetInstance();
  if (!player) return;
  const int32_t inset = StartupState::GetInstance().safeAreaInsetX;
  const int32_t y = 47 + inset / 2;
  for (size_t i = 0; i < player->vEffect.size(); ++i) {
    const auto& effect = player->vEffect[i];
    if (!effect) continue;
    // The list index sets x, so a null effect leaves a gap: with inset 0, effects 0, 1 and 2 sit
    // at 5, 23 and 41.
    const int32_t x = inset + 5 + 18 * static_cast<int32_t>(i);
    effect->PaintIcon(g, x, y, player.get());
    // The position stored in the effect is the painted one, relative to the panel and not to the
    // screen.
    effect->SetXY(x, y);
  }
}

// ---- Status block ---------------------------------------------------------------------------------

void HudPanel::PaintStatusBlock(Graphics& g) {
  const auto player = Character::GetInstance();
  const auto game = GameScreen::GetInstanceOrNull();
  if (!player) return;
  const int32_t sw = DataCenter::GetInstance().widthScreen;
  // No map template: no map name.
  if (const auto templ = game ? game->FindMapTemplate() : nullptr) {
    // x is counted back from the screen's right side, which works because Paint has set the
    // translation to (0, 0): a width of 480 centres the name at 437.
    GameFont::DrawStringCentered(Graphics::GetTtfFontScaled(80), g, templ->name, sw - 43, 7,
                                 Graphics::AlignCenter, MapNameColor, StatusBorder);
  }
  // The full length given to DrawBar and the one given to the width getter must stay equal, or a
  // full bar would not match its empty strip. The same holds for the next bar.
  DrawBar(g, 30, 35, 12, 73, player->GetHpBarWidth(73));
  DrawBar(g, 31, 39, 23, 66, player->GetMpBarWidth(66));
  // Painted after both bars, so it covers them where they overlap.
  IconManager::DrawClientIcon(g, 45, 0, 35, 10, 20);
  if (game && player->idClass != 0 && (game->diemTiemNang > 0 || game->diemKyNang > 0)) {
    IconManager::DrawClientIcon(g, 713, 0, 18, 37, 20);
  }
  const auto face = Graphics::GetTtfFontScaled(78);
  GameFont::DrawStringCentered(face, g, player->GetHpText().value_or(u""), 72, 15, Graphics::AlignCenter,
                               White, StatusBorder);
  GameFont::DrawStringCentered(face, g, player->GetSubText().value_or(u""), 72, 26, Graphics::AlignCenter,
                               White, StatusBorder);
  try {
    // The player's own block is complete by now, so an exception in here costs the target frame
    // alone.
    PaintTargetFrame(g);
  } catch (const std::exception&) {
    // A target that went away mid-frame paints no frame.
  }
}

void HudPanel::PaintTargetFrame(Graphics& g) {
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game || !game->selectedTarget) return;
  Entity* target = game->selectedTarget.get();
  const auto face = Graphics::GetTtfFontScaled(78);
  // These lambdas hold the text layout the target kinds share. They are called after the bars and
  // the icon so that the text lies on top.
  const auto texts = [&] {
    GameFont::DrawString(GameFont::regular, g, target->GetDisplayName().value_or(u""), 180, 6,
                         Graphics::AlignCenter, TargetNameColor, TargetBorder);
  };
  const auto hpAndSub = [&] {
    GameFont::DrawStringCentered(face, g, target->GetHpText().value_or(u""), 188, 21, Graphics::AlignCenter,
                                 White, StatusBorder);
    GameFont::DrawStringCentered(face, g, target->GetSubText().value_or(u""), 188, 30, Graphics::AlignCenter,
                                 White, StatusBorder);
  };
  const auto element = [&](int32_t he) {
    // Element numbers start at 1 and the names at index 0, so 1 reads elementNames[0]; 0, negative
    // and too large numbers draw nothing.
    if (he < 1 || static_cast<size_t>(he) > Caption::elementNames.size()) return;
    GameFont::DrawString(GameFont::regular, g, Caption::elementNames[static_cast<size_t>(he - 1)], 145, 25,
                         Graphics::AlignCenter, Utils::GetElementColor(he), TargetBorder);
  };
  // The kinds are tried in turn and the first match paints; a target that is none of the three
  // gets no frame.
  if (auto* other = dynamic_cast<Character*>(target)) {
    DrawBar(g, 30, 158, 17, 63, other->GetHpBarWidth(63));
    DrawBar(g, 31, 157, 27, 61, other->GetMpBarWidth(61));
    IconManager::DrawClientIcon(g, 28, 0, 130, 10, 20);
    texts();
    hpAndSub();
    const auto& icons = DataCenter::GetInstance().avatarIcons;
    // idChar is used directly as an index, so a negative or too large one, like an empty entry,
    // goes to the logging branch.
    if (other->idChar >= 0 && static_cast<size_t>(other->idChar) < icons.size() &&
        icons[static_cast<size_t>(other->idChar)]) {
      ResourceUtils::DrawClientIconScaled(g, icons[static_cast<size_t>(other->idChar)]->idIcon, 0, 131, 11,
                                          83);
    } else {
      // This runs on each paint while such a target is selected, so the static flag limits the log
      // to one line per run. Later looks without an icon are not logged.
      static bool logged = false;
      if (!logged) {
        logged = true;
        Utils::Println("[Nuvero-Hud] no avatar icon for look " + std::to_string(other->idChar));
      }
    }
  } else if (auto* npc = dynamic_cast<Npc*>(target)) {
    // Both bars have a fixed length here, so an Npc shows them full whatever its values.
    ResourceUtils::DrawClientIconStretched(g, 30, 0, 158, 17, 63, 7);
    ResourceUtils::DrawClientIconStretched(g, 31, 0, 157, 27, 63, 7);
    IconManager::DrawClientIcon(g, 28, 0, 130, 10, 20);
    if (!DataCenter::isReviewMode) texts();
    hpAndSub();
    element(npc->GetElement());
  } else if (auto* mob = dynamic_cast<Mob*>(target)) {
    const auto templ = mob->GetMobTemplate();
    // Returning before the first draw call leaves a mob of template type 10 without any frame. A
    // mob with no template is painted like the other types.
    if (templ && templ->type == 10) return;
    DrawBar(g, 30, 158, 17, 63, mob->GetHpBarWidth(63));
    // Unlike the bar above, this one is stretched to a fixed 61 and follows no value of the mob.
    ResourceUtils::DrawClientIconStretched(g, 32, 0, 157, 27, 61, 7);
    IconManager::DrawClientIcon(g, 28, 0, 130, 10, 20);
    texts();
    hpAndSub();
    element(mob->he);
  }
}

}  // namespace Nuvero::Game
