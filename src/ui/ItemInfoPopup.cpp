#include "ui/ItemInfoPopup.h"

#include "core/Utils.h"
#include "ui/ItemQuickActionPopup.h"
#include "ui/UiContainer.h"

namespace Nuvero::Game {

int32_t ItemInfoPopup::GetLevelColor(int32_t level) {
  if (level > 22) return static_cast<int32_t>(0xFFCC00CCu);
  switch (level) {
    case 22:
      return static_cast<int32_t>(0xFF2D2D2Du);
    case 21:
      return static_cast<int32_t>(0xFF0000FFu);
    case 20:
      return static_cast<int32_t>(0xFF800080u);
    case 19:
      return static_cast<int32_t>(0xFF348B79u);
    case 18:
      return static_cast<int32_t>(0xFF860117u);
    case 17:
      return static_cast<int32_t>(0xFFF501FEu);
    case 16:
      return static_cast<int32_t>(0xFFFFF600u);
    default:
      break;
  }
  if (level >= 14) return static_cast<int32_t>(0xFF5DF830u);
  if (level >= 12) return static_cast<int32_t>(0xFF0372EFu);
  if (level >= 10) return static_cast<int32_t>(0xFFFF0200u);
  if (level >= 8) return static_cast<int32_t>(0xFFFA07A1u);
  if (level >= 4) return static_cast<int32_t>(0xFFE78D1Au);
  if (level >= 1) return static_cast<int32_t>(0xFF028E7Fu);
  return -1;
}

void ItemQuickActionPopup::MarkOpened() {
  openTime = Utils::DeviceTime();
}

bool ItemQuickActionPopup::HasOpenDelayElapsed() {
  return Utils::DeviceTime() - openTime >= OpenDelayMillis;
}

bool ItemQuickActionPopup::RunFrameLogic() {
  if (!isDoubleTapped) return false;
  UiContainer* owner = parent;
  if (owner != nullptr) {
    owner->RemoveControl(this);
    if (owner->popup.get() == this) owner->popup.reset();
  }
  return true;
}

}  // namespace Nuvero::Game
