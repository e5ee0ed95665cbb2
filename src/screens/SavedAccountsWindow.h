#pragma once

#include <memory>
#include <vector>

#include "screens/AccountRecords.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

// The accounts saved on this device, over the login screen's own list. A tapped row is
// reported to the owner screen with action 1014 four ticks later; "Xoá" removes an account
// from that list and rewrites "arr_acc". Deleting the last account reports none.
class SavedAccountsWindow : public FeatureWindow {
 public:
  static constexpr int32_t RowAction = 1002;
  static constexpr int32_t ChosenAction = 1014;
  static constexpr int32_t FirstDeleteAction = 3000;
  static constexpr int32_t RowHeight = 26;
  static constexpr int32_t CloseDelayTicks = 4;

  // The action argument is not used: the window always reports with ChosenAction.
  SavedAccountsWindow(std::vector<AccountRecords::Account>& savedAccounts, MainScreen* ownerScreen,
                      int32_t unusedSelectActionId);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnClose() override { FeatureWindow::OnClose(); }
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}

  std::vector<AccountRecords::Account>& Accounts() { return accounts; }
  std::shared_ptr<ScrollView> ListView() const { return listView; }

  // The login screen's list, edited in place.
  std::vector<AccountRecords::Account>& accounts;
  std::shared_ptr<ScrollView> listView;
  std::vector<std::shared_ptr<Button>> deleteButtons;
  std::vector<std::shared_ptr<NestedScrollView>> deleteButtonViews;
  int32_t pickedIndex = ChosenAction;
  int32_t closeDelay = 0;
};

}  // namespace Nuvero::Game
