/*
 * Computes the texts, colours, button looks and bar widths of the battle pass from plain numbers,
 * keeping no state of its own. Callers pass in the current level, progress or state and apply the
 * result themselves.
 */
#include "features/events/BattlePassLayout.h"

#include <algorithm>

#include "core/TextUtils.h"
#include "core/Utils.h"

namespace Nuvero::Game {

namespace {
std::u16string Number(int32_t value) {
  return TextUtils::FromUtf8(std::to_string(value));
}
}  // namespace

BattlePassLayout::ButtonLook BattlePassLayout::ButtonState(int32_t state, bool enabledByPass,
                                                           const std::u16string& lockedLabel) {
  // The pass check comes first, so without the pass even a ready or received reward reads as
  // locked.
  if (!enabledByPass) return {&LockedText, false};
  if (state == STATE_READY) return {&ClaimText, true};
  if (state == STATE_RECEIVED) return {&ReceivedText, false};
  // The look holds the label's address, so the caller's string must outlive it.
  return {&lockedLabel, false};
}

int32_t BattlePassLayout::BarFillWidth(int32_t w, int32_t value, int32_t max) {
  if (max < 1) return 0;
  // Wide values would overflow the product in 32 bits.
  const int64_t share = static_cast<int64_t>(w) * value / max;
  if (share < 0) return 0;
  // Clamping to w before narrowing keeps a huge share within 32 bits. With w 160, value 250 and
  // max 500, the share is 80 and the result 78.
  const auto filled = static_cast<int32_t>(std::min<int64_t>(w, share));
  return filled <= 1 ? filled : filled - 2;
}

int32_t BattlePassLayout::DisplayedProgress(int32_t progress, int32_t target) {
  if (progress < 0) return 0;
  // Progress 12 of 10 shows as 10, while a target of 0 sets no upper limit.
  if (target > 0 && progress > target) return target;
  return progress;
}

std::u16string BattlePassLayout::LevelText(int32_t level) {
  return LevelPrefix + Number(level);
}

std::u16string BattlePassLayout::ExpText(int32_t exp, int32_t need) {
  return Utils::NumberFormat(exp) + u"/" + Utils::NumberFormat(need);
}

std::u16string BattlePassLayout::PriceText(bool vipActive) {
  return vipActive ? VipOpenedText : PricePrefix + Utils::NumberFormat(VIP_PRICE) + PriceSuffix;
}

std::u16string BattlePassLayout::TaskProgressText(int32_t progress, int32_t target) {
  return Number(DisplayedProgress(progress, target)) + u"/" + Number(target);
}

std::u16string BattlePassLayout::TaskExpText(int32_t exp) {
  return u"+" + Number(exp) + ExpSuffix;
}

std::u16string BattlePassLayout::CellLevelText(int32_t level) {
  return CellLevelPrefix + Number(level);
}

int32_t BattlePassLayout::CellLevelColor(int32_t passLevel, int32_t level, bool vipRow, bool vipActive) {
  // Grey wins over the level colours here, however high the pass level is.
  if (vipRow && !vipActive) return LockedVipColor;
  return passLevel < level ? WhiteColor : YellowColor;
}

}  // namespace Nuvero::Game
