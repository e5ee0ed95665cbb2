/*
 * Pairs six dialog window types with their view classes by handing the dialog views registration
 * one function pointer per key.
 */
#include "features/FeatureDialogViews.h"

#include "features/events/UguiOfflineExpWindowView.h"
#include "features/quests/UguiInputPromptWindowView.h"
#include "features/shops/UguiBuyItemWindowView.h"
#include "features/shops/UguiSplitItemWindowView.h"
#include "features/shops/UguiUseItemQuantityWindowView.h"
#include "features/social/UguiReminderWindowView.h"
#include "views/UguiViewRegistry.h"
#include "views/UguiViews.h"

namespace Nuvero::Game {

void FeatureDialogViews::Install() {
  using R = UguiDialogViewsRegistration;
  using F = R::FeatureDialog;
  // Only the address of the RegisterView instantiation is passed; it is not called here. The key
  // is not tied to the template arguments by type, so key, window and view must be matched by
  // hand.
  R::Install(F::InputPrompt, &UguiViews::RegisterView<InputPromptWindow, UguiInputPromptWindowView>);
  R::Install(F::BuyItem, &UguiViews::RegisterView<BuyItemWindow, UguiBuyItemWindowView>);
  R::Install(F::UseItemQuantity,
             &UguiViews::RegisterView<UseItemQuantityWindow, UguiUseItemQuantityWindowView>);
  R::Install(F::SplitItem, &UguiViews::RegisterView<SplitItemWindow, UguiSplitItemWindowView>);
  R::Install(F::Reminder, &UguiViews::RegisterView<ReminderWindow, UguiReminderWindowView>);
  R::Install(F::OfflineExp, &UguiViews::RegisterView<OfflineExpWindow, UguiOfflineExpWindowView>);
}

}  // namespace Nuvero::Game
