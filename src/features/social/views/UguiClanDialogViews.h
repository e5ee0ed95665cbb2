/*
 * Declares the views of the clan's announcement, donation, withdrawal, salary and founding
 * dialogs. The first two build on the social panel view, withdrawal and salary on the fee view,
 * and founding directly on the window view with a frame of its own. The panel and founding views
 * create labels in BuildContent and fill them in RefreshContent. The fee views instead answer
 * questions of their base about labels, value and alignment, and leave the building to it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/Caption.h"
#include "features/social/ClanDialogs.h"
#include "features/social/ClanListWindows.h"
#include "features/social/views/UguiSocialFeeWindowView.h"
#include "features/social/views/UguiSocialFormat.h"
#include "features/social/views/UguiSocialPanelWindowView.h"
#include "views/UguiLabel.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

// The clan announcement dialog: its prompt over the text box.
class UguiClanAnnouncementWindowView : public UguiSocialPanelWindowView<ClanAnnouncementWindow> {
 public:
  static constexpr int32_t PromptX = 10;
  static constexpr int32_t PromptY = 28;

  std::string ViewName() const override { return "Nuvero Clan Announcement"; }
  UguiLabel* Prompt() const { return prompt; }

 protected:
  void BuildContent(Node* content) override;
  void RefreshContent(ClanAnnouncementWindow& window) override;

 private:
  // Null until BuildContent has run. The view keeps only a plain pointer and never deletes the
  // label.
  UguiLabel* prompt = nullptr;
};

// The clan donation dialog: the player's silver and the prompt.
class UguiClanFundDonateWindowView : public UguiSocialPanelWindowView<ClanFundDonateWindow> {
 public:
  static constexpr int32_t TextX = 10;
  static constexpr int32_t BalanceY = 28;
  static constexpr int32_t PromptY = 50;

  std::string ViewName() const override { return "Nuvero Clan Fund Donate"; }
  UguiLabel* Balance() const { return balance; }
  // Gives read access to the cache, so a caller can inspect it without being able to change what
  // the label shows.
  const UguiSocialTextCache& BalanceCache() const { return balanceText; }

 protected:
  void BuildContent(Node* content) override;
  void RefreshContent(ClanFundDonateWindow& window) override;

 private:
  UguiLabel* balance = nullptr;
  UguiLabel* prompt = nullptr;
  // Remembers the last balance line with the amount it was made from, so an unchanged amount costs
  // no new string.
  UguiSocialTextCache balanceText;
};

// The clan withdrawal dialog: the budget, the fee and the prompt.
class UguiClanFundWithdrawWindowView : public UguiSocialFeeWindowView<ClanFundWithdrawWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Clan Fund Withdraw"; }
  const UguiSocialTextCache& BudgetCache() const { return budgetText; }

 protected:
  // The edge comes from the window class, so the view and the window share one number for the
  // layout.
  int32_t LabelRight() override { return ClanFundWithdrawWindow::LabelRight; }
  const std::u16string& SubjectLabel() override { return Localization::Caption::currentBudgetPrefix; }
  const std::u16string& PromptLabel() override { return Localization::Caption::enterFundSilverLabel; }
  // Refers to text held in budgetText, which changes when a different budget is stored; copy it if
  // it has to be kept.
  const std::u16string& SubjectValue(ClanFundWithdrawWindow& window) override;

 private:
  // Must be a member, since SubjectValue returns a reference to the text kept in it.
  UguiSocialTextCache budgetText;
};

// The clan salary dialog: the recipient, the fee and the prompt.
class UguiClanSalaryWindowView : public UguiSocialFeeWindowView<ClanSalaryWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Clan Salary"; }

 protected:
  int32_t LabelRight() override { return ClanSalaryWindow::LabelRight; }
  const std::u16string& SubjectLabel() override { return Localization::Caption::salaryRecipientPrefix; }
  const std::u16string& PromptLabel() override { return Localization::Caption::enterSalaryPrefix; }
  // Needs no cache: the name is already a string, whereas the withdrawal dialog must format a
  // number first.
  const std::u16string& SubjectValue(ClanSalaryWindow& window) override { return window.RecipientName(); }
};

// The clan founding form: its frame and the name label; the box and the button are mirrored.
class UguiCreateClanWindowView : public UguiWindowView<CreateClanWindow> {
 public:
  static constexpr int32_t LabelX = 10;
  // Added to the window's content top, so a larger value moves the label down.
  static constexpr int32_t LabelRise = 20;

  std::string ViewName() const override { return "Nuvero Create Clan"; }
  UguiLabel* NameLabel() const { return nameLabel; }

 protected:
  void BuildContent(Node* content) override;
  // Overridden to give the frame the founding caption as its centred title.
  void RefreshFrame(CreateClanWindow& window) override;
  void RefreshContent(CreateClanWindow& window) override;

 private:
  UguiLabel* nameLabel = nullptr;
};

}  // namespace Nuvero::Game
