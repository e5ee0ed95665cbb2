#include "features/events/views/UguiWelfareViewsRegistration.h"

#include <memory>

#include "features/events/BlessingWheelWindow.h"
#include "features/events/GiftCodeWindow.h"
#include "features/events/views/UguiBlessingWheelView.h"
#include "features/events/views/UguiGiftCodeView.h"
#include "features/quests/QuestWindow.h"
#include "features/quests/views/UguiQuestView.h"
#include "features/shops/TopUpPointsWindow.h"
#include "features/shops/views/UguiTopUpPointsView.h"
#include "views/UguiViewRegistry.h"
#include "views/UguiViews.h"

namespace Nuvero::Game {

std::array<UguiWelfareViewsRegistration::RegisterFunction, UguiWelfareViewsRegistration::RowCount>
UguiWelfareViewsRegistration::BuiltInRows() {
  std::array<RegisterFunction, RowCount> built{};
  built[static_cast<size_t>(Row::QuestWindow)] = &RegisterQuestWindow;
  built[static_cast<size_t>(Row::GiftCode)] = &RegisterGiftCode;
  built[static_cast<size_t>(Row::GiftCodeAlt)] = &RegisterGiftCodeAlt;
  built[static_cast<size_t>(Row::TopUpPoints)] = &RegisterTopUpPoints;
  built[static_cast<size_t>(Row::BlessingWheel)] = &RegisterBlessingWheel;
  return built;
}

void UguiWelfareViewsRegistration::Install() {
  UguiViewRegistry::Install(UguiViewRegistry::Area::Welfare, &Register);
}

void UguiWelfareViewsRegistration::Register() {
  for (RegisterFunction registration : rows) {
    if (registration != nullptr) registration();
  }
}

void UguiWelfareViewsRegistration::Fill(Row row, RegisterFunction registration) {
  if (row < Row::Count) rows[static_cast<size_t>(row)] = registration;
}

UguiWelfareViewsRegistration::RegisterFunction UguiWelfareViewsRegistration::RowRegistration(Row row) {
  return row < Row::Count ? rows[static_cast<size_t>(row)] : nullptr;
}

void UguiWelfareViewsRegistration::ResetForTests() {
  rows = BuiltInRows();
}

void UguiWelfareViewsRegistration::RegisterQuestWindow() {
  UguiViews::RegisterView<QuestWindow, UguiQuestView>();
}

void UguiWelfareViewsRegistration::RegisterGiftCode() {
  UguiViews::Register<GiftCodeWindow>([]() -> std::shared_ptr<UguiView<GiftCodeWindow>> {
    return std::make_shared<UguiGiftCodeView<GiftCodeWindow>>("Nuvero Gift Code");
  });
}

void UguiWelfareViewsRegistration::RegisterGiftCodeAlt() {
  UguiViews::Register<GiftCodeAltWindow>([]() -> std::shared_ptr<UguiView<GiftCodeAltWindow>> {
    return std::make_shared<UguiGiftCodeView<GiftCodeAltWindow>>("Nuvero Gift Code Alt");
  });
}

void UguiWelfareViewsRegistration::RegisterTopUpPoints() {
  UguiViews::RegisterView<TopUpPointsWindow, UguiTopUpPointsView>();
}

void UguiWelfareViewsRegistration::RegisterBlessingWheel() {
  UguiViews::RegisterView<BlessingWheelWindow, UguiBlessingWheelView>();
}

}  // namespace Nuvero::Game
