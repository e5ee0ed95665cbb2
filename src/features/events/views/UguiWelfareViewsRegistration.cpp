/*
 * Ties each window type of a fixed table to a factory for its retained view. Install hands
 * Register to the view registry; when Register runs, it walks the table in order and slips the
 * popup's widget in at its place. The table and the widget factory are function statics, so
 * repeated calls work with the same objects.
 */
#include "features/events/views/UguiWelfareViewsRegistration.h"

#include <memory>

#include "features/events/ActivityWindow.h"
#include "features/events/BachBaoRuongWindow.h"
#include "features/events/BattlePassWindow.h"
#include "features/events/BlessingWheelWindow.h"
#include "features/events/EventWindow.h"
#include "features/events/FirstTopUpWindow.h"
#include "features/events/GiftCodeWindow.h"
#include "features/events/LuckyDrawWindow.h"
#include "features/events/ModUpdateWindow.h"
#include "features/events/PhucLoiWindow.h"
#include "features/events/RewardInfoPopup.h"
#include "features/events/views/UguiActivityView.h"
#include "features/events/views/UguiBachBaoRuongView.h"
#include "features/events/views/UguiBattlePassView.h"
#include "features/events/views/UguiBlessingWheelView.h"
#include "features/events/views/UguiEventView.h"
#include "features/events/views/UguiFirstTopUpView.h"
#include "features/events/views/UguiGiftCodeView.h"
#include "features/events/views/UguiLuckyDrawView.h"
#include "features/events/views/UguiModUpdateView.h"
#include "features/events/views/UguiPhucLoiView.h"
#include "features/events/views/UguiRewardInfoPopupWidget.h"
#include "features/quests/QuestWindow.h"
#include "features/quests/views/UguiQuestView.h"
#include "features/shops/TopUpPointsWindow.h"
#include "features/shops/views/UguiTopUpPointsView.h"
#include "views/UguiViewRegistry.h"

namespace Nuvero::Game {

namespace {

// The factory makes a new TView without arguments at every call and returns it as a UguiView<>, so
// TView must be default-constructible and convertible to that base.
template <typename TWindow, typename TView>
UguiWelfareViewsRegistration::Row ViewRow(const char* legacyName, const char* viewName) {
  return {std::type_index(typeid(TWindow)), legacyName, viewName,
          []() -> std::shared_ptr<UguiView<>> { return std::make_shared<TView>(); }};
}

// The gift code view takes its name at construction, so the factory captures viewName. Only the
// pointer is captured, which is why the text must outlive the table; the string literals in Rows
// do.
template <typename TWindow>
UguiWelfareViewsRegistration::Row GiftCodeRow(const char* legacyName, const char* viewName) {
  return {std::type_index(typeid(TWindow)), legacyName, viewName,
          [viewName]() -> std::shared_ptr<UguiView<>> {
            return std::make_shared<UguiGiftCodeView<TWindow>>(viewName);
          }};
}

}  // namespace

const std::array<UguiWelfareViewsRegistration::Row, UguiWelfareViewsRegistration::RowCount>&
UguiWelfareViewsRegistration::Rows() {
  // Row has no default constructor, because std::type_index has none, so the list must hold
  // exactly RowCount entries: adding or removing a row without changing RowCount does not compile.
  // Moving a row can also change which windows are registered before the popup's widget.
  static const std::array<Row, RowCount> rows = {
      ViewRow<QuestWindow, UguiQuestView>("QuestWindow", "Nuvero Quest"),
      ViewRow<PhucLoiWindow, UguiPhucLoiView>("PhucLoiWindow", "Nuvero Phuc Loi"),
      ViewRow<ActivityWindow, UguiActivityView>("ActivityWindow", "Nuvero Activity"),
      ViewRow<EventWindow, UguiEventView>("EventWindow", "Nuvero Event"),
      ViewRow<BattlePassWindow, UguiBattlePassView>("BattlePassWindow", "Nuvero Battle Pass"),
      GiftCodeRow<GiftCodeWindow>("GiftCodeWindow", "Nuvero Gift Code"),
      GiftCodeRow<GiftCodeAltWindow>("GiftCodeAltWindow", "Nuvero Gift Code Alt"),
      ViewRow<FirstTopUpWindow, UguiFirstTopUpView>("FirstTopUpWindow", "Nuvero First Top Up"),
      ViewRow<TopUpPointsWindow, UguiTopUpPointsView>("TopUpPointsWindow", "Nuvero Top Up Points"),
      ViewRow<LuckyDrawWindow, UguiLuckyDrawView>("LuckyDrawWindow", "Nuvero Lucky Draw"),
      ViewRow<BlessingWheelWindow, UguiBlessingWheelView>("BlessingWheelWindow", "Nuvero Blessing Wheel"),
      ViewRow<BachBaoRuongWindow, UguiBachBaoRuongView>("BachBaoRuongWindow", "Nuvero Bach Bao Ruong"),
      ViewRow<ModUpdateWindow, UguiModUpdateView>("ModUpdateWindow", "Nuvero Mod Update"),
  };
  return rows;
}

const UguiControlWidgets::CreateFunction& UguiWelfareViewsRegistration::RewardInfoPopupWidget() {
  static const UguiControlWidgets::CreateFunction create =
      [](UguiControlWidgets::Node* parent) -> std::unique_ptr<UguiControlWidget<>> {
    return std::make_unique<UguiRewardInfoPopupWidget>(parent);
  };
  return create;
}

void UguiWelfareViewsRegistration::Install() {
  // No view is registered at this point; the registry only receives the function's address.
  UguiViewRegistry::Install(UguiViewRegistry::Area::Welfare, &Register);
}

void UguiWelfareViewsRegistration::Register() {
  const auto& rows = Rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    // Indexes start at 0, so at i == 5 the five rows from QuestWindow to BattlePassWindow are done
    // and GiftCodeWindow comes next. The test sits inside the loop, so WidgetAfterRow must stay
    // below RowCount or the widget would never be registered.
    if (i == WidgetAfterRow) UguiControlWidgets::Register<RewardInfoPopup>(RewardInfoPopupWidget());
    // The row's two names play no part here; only the type and the factory are registered.
    UguiViews::RegisterType(rows[i].legacyType, rows[i].create);
  }
}

}  // namespace Nuvero::Game
