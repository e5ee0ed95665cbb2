/*
 * Keeps a table with one function pointer per Row and runs it when the view registry asks for the
 * social views. The table starts with what BuiltInRows puts in it, Fill can change single slots,
 * and Register walks it in enum order, skipping empty slots. Each filled slot registers one
 * pairing of a window type with its view, or of a popup type with its widget. A change made by
 * Fill shows only in Register runs that come after it.
 */
#include "features/social/views/UguiSocialViewsRegistration.h"

#include "features/social/views/UguiAddFriendWindowView.h"
#include "features/social/views/UguiChatViews.h"
#include "features/social/views/UguiClanDialogViews.h"
#include "features/social/views/UguiClanListWindowView.h"
#include "features/social/views/UguiClanSkillInfoPopupWidget.h"
#include "features/social/views/UguiMailPopupWidgets.h"
#include "features/social/views/UguiMailboxViews.h"
#include "features/social/views/UguiClanWindowView.h"
#include "features/social/views/UguiPartyWindowView.h"
#include "features/social/views/UguiPickerPopupWidgets.h"
#include "features/social/views/UguiRelationshipWindowView.h"
#include "views/UguiControlWidget.h"
#include "views/UguiViewRegistry.h"
#include "views/UguiViews.h"

namespace Nuvero::Game {

std::array<UguiSocialViewsRegistration::RegisterFunction, UguiSocialViewsRegistration::RowCount>
UguiSocialViewsRegistration::BuiltInRows() {
  // The braces set every slot to nullptr, which Register skips, so a Row added to the enum without
  // a line here is left out quietly instead of calling a stray pointer. Slots are addressed by
  // enum value, so the order of these lines has no effect: MailboxWindow is set second but runs
  // third, after PartyWindow.
  std::array<RegisterFunction, RowCount> built{};
  built[static_cast<size_t>(Row::ChatWindow)] = &RegisterChatWindow;
  built[static_cast<size_t>(Row::MailboxWindow)] = &RegisterMailboxWindow;
  built[static_cast<size_t>(Row::SendMailWindow)] = &RegisterSendMailWindow;
  built[static_cast<size_t>(Row::ChatFilterWindow)] = &RegisterChatFilterWindow;
  built[static_cast<size_t>(Row::MailDetailPopup)] = &RegisterMailDetailPopup;
  built[static_cast<size_t>(Row::RecentRecipientsPopup)] = &RegisterRecentRecipientsPopup;
  built[static_cast<size_t>(Row::PartyWindow)] = &RegisterPartyWindow;
  built[static_cast<size_t>(Row::ClanWindow)] = &RegisterClanWindow;
  built[static_cast<size_t>(Row::AddFriendWindow)] = &RegisterAddFriendWindow;
  built[static_cast<size_t>(Row::RelationshipWindow)] = &RegisterRelationshipWindow;
  built[static_cast<size_t>(Row::EmoticonPickerPopup)] = &RegisterEmoticonPicker;
  built[static_cast<size_t>(Row::ColorPickerPopup)] = &RegisterColorPicker;
  built[static_cast<size_t>(Row::ClanSkillInfoPopup)] = &RegisterClanSkillInfoPopup;
  // A template instance that takes no arguments fits RegisterFunction directly, so these rows need
  // no named function of their own.
  built[static_cast<size_t>(Row::ClanListWindow)] =
      &UguiViews::RegisterView<ClanListWindow, UguiClanListWindowView>;
  built[static_cast<size_t>(Row::CreateClanWindow)] =
      &UguiViews::RegisterView<CreateClanWindow, UguiCreateClanWindowView>;
  built[static_cast<size_t>(Row::ClanAnnouncementWindow)] =
      &UguiViews::RegisterView<ClanAnnouncementWindow, UguiClanAnnouncementWindowView>;
  built[static_cast<size_t>(Row::ClanFundDonateWindow)] =
      &UguiViews::RegisterView<ClanFundDonateWindow, UguiClanFundDonateWindowView>;
  built[static_cast<size_t>(Row::ClanFundWithdrawWindow)] =
      &UguiViews::RegisterView<ClanFundWithdrawWindow, UguiClanFundWithdrawWindowView>;
  built[static_cast<size_t>(Row::ClanSalaryWindow)] =
      &UguiViews::RegisterView<ClanSalaryWindow, UguiClanSalaryWindowView>;
  return built;
}

void UguiSocialViewsRegistration::Install() {
  // Hands over the address of Register, not a copy of the table. The rows are read when the
  // registry makes the call, so a Fill between Install and that call still counts.
  UguiViewRegistry::Install(UguiViewRegistry::Area::Social, &Register);
}

void UguiSocialViewsRegistration::Register() {
  for (RegisterFunction registration : rows) {
    if (registration != nullptr) registration();
  }
}

void UguiSocialViewsRegistration::Fill(Row row, RegisterFunction registration) {
  // Row::Count and anything above it is dropped without an error: ClanSkillInfoPopup (18) is
  // stored, Count (19) is not. A second Fill of a row replaces the first, and nullptr empties it.
  if (row < Row::Count) rows[static_cast<size_t>(row)] = registration;
}

UguiSocialViewsRegistration::RegisterFunction UguiSocialViewsRegistration::RowRegistration(Row row) {
  // Reads the slot as it is now, including a change by Fill. A value out of range gives nullptr,
  // the same answer as an empty row.
  return row < Row::Count ? rows[static_cast<size_t>(row)] : nullptr;
}

void UguiSocialViewsRegistration::ResetForTests() {
  // Replaces the whole table, so changes made through Fill are lost. Registrations that Register
  // has already passed on are not touched.
  rows = BuiltInRows();
}

void UguiSocialViewsRegistration::RegisterChatWindow() {
  UguiViews::RegisterView<ChatWindow, UguiChatWindowView>();
}

void UguiSocialViewsRegistration::RegisterMailboxWindow() {
  UguiViews::RegisterView<MailboxWindow, UguiMailboxWindowView>();
}

// No plain composer is opened today; its view stays registered for the day one is.
void UguiSocialViewsRegistration::RegisterSendMailWindow() {
  UguiViews::RegisterView<SendMailWindow, UguiSendMailWindowView>();
}

void UguiSocialViewsRegistration::RegisterMailDetailPopup() {
  // Popups are registered as control widgets through UguiControlWidgets, while windows go through
  // UguiViews.
  UguiControlWidgets::RegisterWidget<MailDetailPopup, UguiMailDetailPopupWidget>();
}

void UguiSocialViewsRegistration::RegisterRecentRecipientsPopup() {
  UguiControlWidgets::RegisterWidget<RecentRecipientsPopup, UguiRecentRecipientsPopupWidget>();
}

void UguiSocialViewsRegistration::RegisterChatFilterWindow() {
  UguiViews::RegisterView<ChatFilterWindow, UguiChatFilterWindowView>();
}

void UguiSocialViewsRegistration::RegisterPartyWindow() {
  UguiViews::RegisterView<PartyWindow, UguiPartyWindowView>();
}

void UguiSocialViewsRegistration::RegisterClanWindow() {
  UguiViews::RegisterView<ClanWindow, UguiClanWindowView>();
}

void UguiSocialViewsRegistration::RegisterAddFriendWindow() {
  UguiViews::RegisterView<AddFriendWindow, UguiAddFriendWindowView>();
}

void UguiSocialViewsRegistration::RegisterRelationshipWindow() {
  UguiViews::RegisterView<RelationshipWindow, UguiRelationshipWindowView>();
}

void UguiSocialViewsRegistration::RegisterEmoticonPicker() {
  UguiControlWidgets::RegisterWidget<EmoticonPickerPopup, UguiEmoticonPickerPopupWidget>();
}

void UguiSocialViewsRegistration::RegisterColorPicker() {
  UguiControlWidgets::RegisterWidget<ColorPickerPopup, UguiColorPickerPopupWidget>();
}

void UguiSocialViewsRegistration::RegisterClanSkillInfoPopup() {
  UguiControlWidgets::RegisterWidget<ClanSkillInfoPopup, UguiClanSkillInfoPopupWidget>();
}

}  // namespace Nuvero::Game
