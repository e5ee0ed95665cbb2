#include "game/FloatingText.h"

#include <algorithm>

#include "core/Utils.h"
#include "core/XYEntity.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

bool IsBusyType(int32_t type) {
  return type == 0 || type == 3;
}

}  // namespace

void FloatingText::AddText(const std::u16string& message, const XYEntity& anchorPoint, int32_t height,
                           int32_t textType) {
  const auto player = Character::GetInstance();
  if (Utils::GetRange(anchorPoint, *player) > MaxDistance) return;
  // Only the newest busy texts stay: the older ones beyond the limit go first.
  const auto busy = static_cast<size_t>(
      std::count_if(texts.begin(), texts.end(), [](const Entry& e) { return IsBusyType(e.type); }));
  for (size_t extra = busy > MaxBusyTexts ? busy - MaxBusyTexts : 0; extra > 0; --extra) {
    const auto oldest =
        std::find_if(texts.begin(), texts.end(), [](const Entry& e) { return IsBusyType(e.type); });
    texts.erase(oldest);
  }
  if (texts.size() > MaxTexts) texts.pop_front();
  texts.push_back(Entry{message, anchorPoint.cx, anchorPoint.cy - height + Utils::NextInt(10), textType, 0});
}

void FloatingText::UpdateAll() {
  for (auto& entry : texts) {
    ++entry.ageTicks;
    --entry.y;
  }
  while (!texts.empty() && texts.front().ageTicks >= LifetimeTicks) texts.pop_front();
}

}  // namespace Nuvero::Game
