#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screens/ChangePasswordWindow.h"
#include "screens/SavedAccountsWindow.h"
#include "views/UguiButtonWidget.h"
#include "views/UguiListRow.h"
#include "views/UguiScrollArea.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

class Button;
class ScrollView;
class UguiLabel;

// The saved accounts: one framed row per account with its name, cut to the
// row with "...", and its delete button.
class UguiSavedAccountsView : public UguiWindowView<SavedAccountsWindow> {
 public:
  static constexpr int32_t RowFill = -13;
  static constexpr int32_t RowFrameHeight = 24;
  static constexpr int32_t NameX = 8;
  static constexpr int32_t NameDrop = 12;
  static constexpr int32_t NameRightMargin = 60;

  struct AccountRow : UguiListRow {
    AccountRow(Node* content, int32_t index);
    std::unique_ptr<UguiButtonWidget> DeleteButton;
    std::u16string NameSource;
    // Wrap width and zoom of the cached display name; zoom 0 before the first.
    int32_t LayoutWidth = 0;
    int32_t LayoutZoom = 0;
    std::optional<std::u16string> DisplayName;
  };

  std::string ViewName() const override { return "Nuvero Saved Accounts"; }
  void BuildContent(Node* content) override;
  void RefreshFrame(SavedAccountsWindow& window) override;
  void RefreshContent(SavedAccountsWindow& window) override;

  // The account's name as the row shows it (none without a name).
  static const std::optional<std::u16string>& DisplayNameOf(AccountRow& row,
                                                            const AccountRecords::Account* account,
                                                            int32_t wrapWidth);
  void RefreshRow(AccountRow& row, const AccountRecords::Account& account,
                  const std::vector<std::shared_ptr<Button>>& deleteButtons, const ScrollView& view,
                  int32_t i);

  const std::vector<std::unique_ptr<AccountRow>>& Rows() const { return rows; }

 private:
  std::unique_ptr<UguiScrollArea> accountArea;
  std::vector<std::unique_ptr<AccountRow>> rows;
};

// The password change: the labels of its three fields (the fields are
// mirrored; the passwords show masked).
class UguiChangePasswordView : public UguiWindowView<ChangePasswordWindow> {
 public:
  static constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t LabelX = 15;
  static constexpr int32_t AccountDrop = 10;
  static constexpr int32_t OldPasswordDrop = 35;
  static constexpr int32_t NewPasswordDrop = 60;

  std::string ViewName() const override { return "Nuvero Change Password"; }
  void BuildContent(Node* content) override;
  void RefreshFrame(ChangePasswordWindow& window) override;
  void RefreshContent(ChangePasswordWindow& window) override;

  UguiLabel* AccountLabel() const { return account; }

 private:
  UguiLabel* account = nullptr;
  UguiLabel* oldPassword = nullptr;
  UguiLabel* newPassword = nullptr;
};

}  // namespace Nuvero::Game
