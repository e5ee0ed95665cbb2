#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/ChatTabWindow.h"

namespace Nuvero::Game {

class Character;
class CheckBox;
class Enemy;
class Friend;
class OptionList;
class ScrollView;
class TabBar;

// The friends, enemies and nearby players of the party and relationship windows, in front of
// their chat tab: the lists (copies of the game screen's, filtered by the online-only boxes and
// sorted), one check box per friend or enemy row, the row menus with their actions, the removal
// of ticked rows and of friend invitations, and the painting of the rows. The two windows differ
// only in their tabs and list places, which they give as a layout.
class ContactListWindow : public ChatTabWindow {
 public:
  // Which list a page shows.
  enum class Contacts { None, Friends, Enemies, Nearby };

  static constexpr int32_t OnlineOnlyAction = 100;
  static constexpr int32_t SubTabAction = 1001;
  static constexpr int32_t AddFriendButtonAction = 1002;
  static constexpr int32_t RowAction = 1003;
  static constexpr int32_t DeleteSelectedAction = 1004;
  static constexpr int32_t DeleteInvitationsAction = 1005;
  static constexpr int32_t FirstRowBoxAction = 8000;
  static constexpr int32_t LastRowBoxAction = 8999;
  // The row menus' items.
  static constexpr int32_t AcceptFriendItem = 2000;
  static constexpr int32_t RemoveItem = 2001;
  static constexpr int32_t MailItem = 2002;
  static constexpr int32_t PrivateChatItem = 2003;
  static constexpr int32_t ViewInfoItem = 2004;
  static constexpr int32_t PartyInviteItem = 2005;
  static constexpr int32_t AddFriendItem = 2006;
  static constexpr int32_t PlayerRequestItem = 2007;
  static constexpr int32_t TeleportItem = 2008;
  static constexpr int32_t ContactRowHeight = 21;
  static constexpr int32_t PlayerRowHeight = 22;
  static constexpr int32_t FullPlayerRowHeight = 42;
  static constexpr int8_t InvitedStatus = 2;
  // The cache keys of the online-only boxes, followed by the character id (the second is
  // spelled so in every stored cache).
  static constexpr const char* OnlineFriendsKey = "friend";
  static constexpr const char* OnlineEnemiesKey = "enermy";
  static std::string OnlineOnlyKey(const char* prefix);

  struct ListPlace {
    int32_t x = 0, y = 0, width = 0, height = 0, rowHeight = 0;
  };
  // What a player row shows.
  struct PlayerRowData {
    int32_t avatarIconId = -1;
    std::u16string name;
    int32_t level = 0;
    int8_t idClass = 0;
  };
  struct Layout {
    ListPlace friends;
    ListPlace enemies;
    ListPlace nearby;
  };

  ContactListWindow(MainScreen* ownerScreen, int32_t initialChannel, const std::vector<std::u16string>& tabs,
                    Layout layout);

  // Each recreates its list, its view and (friends and enemies) one row check box per row.
  void RebuildFriendList();
  void RebuildEnemyList();
  void RebuildNearbyList();

  // The list on screen now: Friends, Enemies, Nearby or None.
  virtual Contacts ShownContacts() const = 0;
  // The name behind a row of the shown friends or enemies list ("" otherwise or out of range).
  virtual std::u16string GetEntryName(int32_t row) const;
  bool IsTabHeaderVisible() const { return isTabHeaderVisible; }
  // The row check boxes: [0] friends, [1] enemies.
  const std::array<std::vector<std::shared_ptr<CheckBox>>, 2>& RowCheckBoxes() const { return rowCheckBoxes; }
  // The rows of the shown list.
  int32_t ShownCount() const;

  std::shared_ptr<CheckBox> onlineFriendsCheckBox;
  std::shared_ptr<CheckBox> onlineEnemiesCheckBox;
  std::vector<std::shared_ptr<Friend>> friends;
  std::vector<std::shared_ptr<Enemy>> enemies;
  std::vector<std::shared_ptr<Character>> nearbyChars;
  std::shared_ptr<ScrollView> friendsView;
  std::shared_ptr<ScrollView> enemiesView;
  std::shared_ptr<ScrollView> nearbyView;
  std::array<std::vector<std::shared_ptr<CheckBox>>, 2> rowCheckBoxes;
  std::array<std::vector<std::shared_ptr<ScrollView>>, 2> checkBoxViews;
  bool isTabHeaderVisible = true;
  int32_t rowHeight = ContactRowHeight;

 protected:
  using MenuItems = std::vector<std::pair<int32_t, std::u16string>>;

  // Builds the two online-only boxes from their stored states.
  void CreateOnlineBoxes(int32_t friendsX, int32_t enemiesX, int32_t y);
  // The nearby list's place (the relationship window has two).
  virtual ListPlace NearbyPlace() const { return layout.nearby; }
  ScrollView* ShownView() const;

  // The party item of a player row: an invitation while leading a party without that name, a
  // new party outside one (`outsideLabel`), none otherwise.
  static void AddPartyItem(MenuItems& items, const std::u16string& name, const std::u16string& outsideLabel);
  MenuItems FriendMenu(int32_t row) const;
  MenuItems EnemyMenu(int32_t row) const;
  // None for the player's own row.
  MenuItems NearbyMenu(int32_t row, const std::u16string& mailLabel, const std::u16string& infoLabel) const;
  // The row of a picked menu item (-1 for any other action data).
  static int32_t PickedRow(const std::any& data);
  // A tap on a sub-tab bar: the tapped tab is kept in `last` and selected; false for none.
  static bool TakeSubTabTap(TabBar& bar, int32_t& last);
  // At the tap point; a menu without items is not opened.
  void ShowRowMenu(int32_t row, const MenuItems& items, int32_t x, int32_t y);
  // Puts a new popup in the popup slot; the one it replaces leaves the controls.
  void ReplacePopup(std::shared_ptr<Popup> next);
  // The shown list's row menu, for a row of the shown list.
  void ShowShownRowMenu(int32_t x, int32_t y);

  // Actions 2000 to 2008 for the player `name`; `chatTabFirst` selects the chat tab before the
  // private chat opens (otherwise after). False for any other action.
  bool RunContactAction(int32_t actionId, Contacts list, const std::u16string& name, bool chatTabFirst);
  // Asks the server to remove a friends or enemies row.
  void RemoveEntry(Contacts list, int32_t row);
  void DeleteSelected(Contacts list);
  void DeleteInvitations();
  void ToggleRowBox(Contacts list, int32_t row);
  // The regions of the row check boxes that lie wholly inside their list.
  void AddRowBoxRegions(std::vector<TouchRegion>& regions, Contacts list);

  // ---- Painting ----------------------------------------------------------------
  // The panel under a page's list, `top` below the content top.
  void PaintListPanel(Graphics& g, int32_t top, int32_t heightTrim);
  // The friends or enemies rows inside their view.
  void PaintContactRows(Graphics& g, Contacts list);
  // "Số lượng: n" at x, then the list's scroll bar.
  void PaintCount(Graphics& g, Contacts list, int32_t x);
  void PaintPopulation(Graphics& g);
  static PlayerRowData RowOf(const Character& character);
  // The frame, selection, avatar and summary of a player row at row r of `view`; the summary's
  // y is `summaryY` below the row top.
  void PaintPlayerRow(Graphics& g, const ScrollView& view, int32_t r, const PlayerRowData& row,
                      int32_t selectionTrim, int32_t summaryY);
  // The three lines of the full nearby row.
  void PaintFullPlayerRow(Graphics& g, const ScrollView& view, int32_t r, const PlayerRowData& row);
  bool IsShifted(const ScrollView& view, int32_t r, const std::u16string& name) const;
  static std::u16string Summary(const PlayerRowData& row);
  static std::u16string ClassName(int8_t idClass);

  std::shared_ptr<ScrollView> MakeView(const ListPlace& place, int32_t count) const;
  // The add-friend dialog over this window; the friend messages that close it rebuild this
  // window's friends.
  void OpenAddFriendDialog();

  Layout layout;

 private:
  void MakeRowBoxes(size_t list, int32_t count, ScrollView& view);
};

}  // namespace Nuvero::Game
