/*
 * Builds and refreshes the texts of the clan dialogs. The BuildContent methods create the labels
 * and keep plain pointers to them, which the refresh methods use without a null check, so building
 * must come first. Amounts go through a text cache that is asked before a new string is made.
 */
#include "features/social/views/UguiClanDialogViews.h"

#include "core/Utils.h"
#include "features/social/views/UguiSocialElements.h"
#include "views/UguiDraw.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

void UguiClanAnnouncementWindowView::BuildContent(Node* content) {
  prompt = WhiteText(content, "prompt", PromptX, PromptY, UguiDraw::AlignLeft);
}

void UguiClanAnnouncementWindowView::RefreshContent(ClanAnnouncementWindow&) {
  prompt->SetText(Caption::enterAnnouncementText);
}

void UguiClanFundDonateWindowView::BuildContent(Node* content) {
  balance = WhiteText(content, "balance", TextX, BalanceY, UguiDraw::AlignLeft);
  prompt = WhiteText(content, "prompt", TextX, PromptY, UguiDraw::AlignLeft);
}

void UguiClanFundDonateWindowView::RefreshContent(ClanFundDonateWindow&) {
  const auto player = Character::GetInstance();
  // Without a character the balance shows as 0 silver.
  const int64_t silver = player ? player->bac : 0;
  // The label is touched only when the cache doesn't match the current amount; BalanceLine() isn't
  // even built otherwise.
  if (!balanceText.Matches(Caption::currentlyHavePrefix, silver, Caption::silverSuffix, nullptr))
    balance->SetText(balanceText.Store(Caption::currentlyHavePrefix, silver, Caption::silverSuffix, nullptr,
                                       ClanFundDonateWindow::BalanceLine()));
  prompt->SetText(Caption::enterSilverAmountLabel);
}

// Returns a reference, so the text has to live in the member cache; a local string would be gone
// when the caller reads it. The budget is the one part of the key that varies.
const std::u16string& UguiClanFundWithdrawWindowView::SubjectValue(ClanFundWithdrawWindow& window) {
  const int64_t budget = window.ClanBudget();
  if (budgetText.Matches(u"", budget, u"", nullptr)) return budgetText.Text();
  return budgetText.Store(u"", budget, u"", nullptr,
                          Utils::NumberFormat(window.ClanBudget()) + Caption::silverSuffix);
}

void UguiCreateClanWindowView::BuildContent(Node* content) {
  // The height of 0 is provisional, as no window is passed in here; RefreshContent sets the real
  // one.
  nameLabel = UguiDraw::Text(content, "nameLabel", UguiSocialPanelWindowView<CreateClanWindow>::RegularFont,
                             u"", LabelX, 0, UguiDraw::AlignLeft, UguiSocialText::White);
}

void UguiCreateClanWindowView::RefreshFrame(CreateClanWindow&) {
  SetFrame(Caption::foundClan, TitleCenter);
}

void UguiCreateClanWindowView::RefreshContent(CreateClanWindow& window) {
  nameLabel->SetText(Caption::clanNameLabel);
  // Placed anew on every refresh so that it follows the content top: a top of 30 puts the label at
  // 50.
  nameLabel->SetPosition(LabelX, window.GetContentTop() + LabelRise);
}

}  // namespace Nuvero::Game
