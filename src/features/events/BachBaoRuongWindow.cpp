#include "features/events/BachBaoRuongWindow.h"

#include "data/Caption.h"
#include "ui/RadioButton.h"

namespace Nuvero::Game {

BachBaoRuongWindow::BachBaoRuongWindow(MainScreen* screen)
    : TitledFeatureWindow(screen, ListEntry(Localization::Caption::shopNames, 10)) {
  betGroup = std::make_shared<RadioGroup>(BetGroupId, 0);
  for (int32_t i = 0; i < BetCount; ++i) {
    betRadios[static_cast<size_t>(i)] = AddRadioButton(20 + i * 90, height - 40, u"", this, betGroup);
  }
  SelectBet(0);
}

void BachBaoRuongWindow::SelectBet(int32_t index) {
  betGroup->defaultIndex = index;
  for (const auto& radio : betRadios) radio->isSelected = false;
  if (index >= 0 && index < BetCount) betRadios[static_cast<size_t>(index)]->isSelected = true;
}

}  // namespace Nuvero::Game
