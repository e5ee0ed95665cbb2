#include "automation/AutoPlay.h"

#include "screens/SettingsTab.h"

namespace Nuvero::Game {

bool AutoPlay::IsAuto(int32_t option) {
  return SettingsTab::GetInstance()->IsAuto(option);
}

}  // namespace Nuvero::Game
