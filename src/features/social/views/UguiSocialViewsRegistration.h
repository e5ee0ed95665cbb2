#pragma once

#include <array>
#include <cstddef>

namespace Nuvero::Game {

// The retained views of the social windows and the widgets of their popups, registered by exact
// type in the order of the rows below (the chat tab window base, the reminder window and the
// chat log and channel selector controls have none of their own: the framework paints them
// through its legacy fallback). The rows of views that live beside their windows elsewhere in
// the area are filled there with Fill, before the registry first runs.
class UguiSocialViewsRegistration {
 public:
  enum class Row : size_t {
    ChatWindow,
    PartyWindow,
    MailboxWindow,
    SendMailWindow,
    ChatFilterWindow,
    ClanWindow,
    ClanListWindow,
    CreateClanWindow,
    ClanAnnouncementWindow,
    ClanFundDonateWindow,
    ClanFundWithdrawWindow,
    ClanSalaryWindow,
    AddFriendWindow,
    RelationshipWindow,
    MailDetailPopup,
    RecentRecipientsPopup,
    EmoticonPickerPopup,
    ColorPickerPopup,
    ClanSkillInfoPopup,
    Count
  };
  using RegisterFunction = void (*)();
  static constexpr size_t RowCount = static_cast<size_t>(Row::Count);
  // The legacy type of each row, in order.
  static constexpr std::array<const char*, RowCount> RowTypes = {"ChatWindow",
                                                                 "PartyWindow",
                                                                 "MailboxWindow",
                                                                 "SendMailWindow",
                                                                 "ChatFilterWindow",
                                                                 "ClanWindow",
                                                                 "ClanListWindow",
                                                                 "CreateClanWindow",
                                                                 "ClanAnnouncementWindow",
                                                                 "ClanFundDonateWindow",
                                                                 "ClanFundWithdrawWindow",
                                                                 "ClanSalaryWindow",
                                                                 "AddFriendWindow",
                                                                 "RelationshipWindow",
                                                                 "MailDetailPopup",
                                                                 "RecentRecipientsPopup",
                                                                 "EmoticonPickerPopup",
                                                                 "ColorPickerPopup",
                                                                 "ClanSkillInfoPopup"};

  // Puts Register in the view registry's social area (at start-up, before the registry runs).
  static void Install();
  // Runs every filled row in order; each factory makes a new view or widget per call.
  static void Register();
  static void Fill(Row row, RegisterFunction registration);
  // The registration of a row, or nullptr while its view does not exist.
  static RegisterFunction RowRegistration(Row row);
  // The rows as at start: the chat, chat filter, picker and clan dialog rows filled, the others empty.
  static void ResetForTests();

  static void RegisterChatWindow();
  static void RegisterChatFilterWindow();
  static void RegisterEmoticonPicker();
  static void RegisterColorPicker();
  static void RegisterClanSkillInfoPopup();

 private:
  static std::array<RegisterFunction, RowCount> BuiltInRows();
  inline static std::array<RegisterFunction, RowCount> rows = BuiltInRows();
};

}  // namespace Nuvero::Game
