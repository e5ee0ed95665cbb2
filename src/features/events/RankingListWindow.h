#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/EventInfo.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

class ComboBox;
class Graphics;
class ScrollView;
class TabBar;

// The frame every ranking window shares: a window titled "Bảng xếp hạng", a tab bar, an optional
// filter, one rank list and the row menu. A window of this family gives its columns as data
// (where each stands, its header and what a row shows in it), the rows it lists and what its tabs
// and filter do; this base lays out, paints and answers the list and its menu:
//   - the list: rows of 18 under a header band 28 high; headers in the large font, rows in the
//     regular font, the selected row filled first; the rank column shows the row's position + 1
//     (never the row's own rank);
//   - a row tap opens the menu "Xem thông tin", "Kết bạn", "Chat riêng" (and an optional fourth
//     entry) 25 to the right of the tap; the entries ask for the player's details, ask them to be
//     friends, or open the chat window on the private channel with them.
class RankingListWindow : public FeatureWindow {
 public:
  static constexpr int32_t TabStripAction = 1001;
  static constexpr int32_t FilterAction = 1002;
  static constexpr int32_t RankListAction = 1003;
  static constexpr int32_t ViewInfoAction = 2002;
  static constexpr int32_t AddFriendAction = 2003;
  static constexpr int32_t PrivateChatAction = 2004;
  static constexpr int32_t WindowWidth = 316;
  static constexpr int32_t WindowHeight = 213;
  static constexpr int32_t RowHeight = 18;
  static constexpr int32_t HeaderHeight = 28;
  static constexpr int32_t ListHeight = 126;
  static constexpr int32_t FilterWidth = 80;
  static constexpr int32_t RowMenuOffsetX = 25;
  static constexpr int32_t HeaderColor = static_cast<int32_t>(0xFFFFE6A8u);
  static constexpr int32_t RowColor = static_cast<int32_t>(0xFFC8FF87u);
  static constexpr int32_t SelectedRowColor = static_cast<int32_t>(0xFFC8722Au);

  // One column of the list.
  struct Column {
    int32_t x = 0;
    // Empty: the column has no header.
    std::u16string header;
    // The text of a row at a position of the list.
    std::function<std::u16string(const RankingEntry& row, int32_t position)> cell;
    // Where the cells stand when not under the header's x.
    std::optional<int32_t> cellX;
    // Shown only while this tab is selected; none: on every tab.
    std::optional<int32_t> onlyOnTab;
  };
  // A menu entry: its action id and label.
  struct MenuEntry {
    int32_t actionId = 0;
    std::u16string label;
  };

  // The cells most rankings share.
  static std::u16string RankCell(const RankingEntry& row, int32_t position);
  static std::u16string NameCell(const RankingEntry& row, int32_t position);
  // The main value with "." thousands separators.
  static std::u16string ValueCell(const RankingEntry& row, int32_t position);
  static std::u16string ClanCell(const RankingEntry& row, int32_t position);
  // The name of the row's class; empty for an index outside the class table.
  static std::u16string ClassCell(const RankingEntry& row, int32_t position);
  // The clan tables' cells: the clan's name, its level as a plain number, the level with its
  // percent ("12+35%"), the members as "count/limit", and the level with thousands separators.
  static std::u16string ClanNameCell(const RankingEntry& row, int32_t position);
  static std::u16string LevelCell(const RankingEntry& row, int32_t position);
  static std::u16string ClanLevelCell(const RankingEntry& row, int32_t position);
  static std::u16string MembersCell(const RankingEntry& row, int32_t position);
  static std::u16string GroupedLevelCell(const RankingEntry& row, int32_t position);

  virtual std::shared_ptr<TabBar> RankingTabs() const = 0;
  virtual std::shared_ptr<ScrollView> RankListView() const = 0;
  // The rows the list shows, in its order.
  virtual const std::vector<RankingEntry>& ListedRows() const = 0;

  // The selected tab; 0 without a tab bar.
  int32_t SelectedTab() const;
  // The columns the selected tab shows, in order.
  std::vector<const Column*> ShownColumns() const;
  // The texts of the listed row at that position, one per shown column; none past the rows.
  std::vector<std::u16string> CellTexts(int32_t position) const;
  // The row menu's entries, in order.
  std::vector<MenuEntry> RowMenuEntries() const;

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void OnActionHold(int32_t, std::any) override {}

 protected:
  RankingListWindow(MainScreen* ownerScreen, std::vector<Column> listColumns);

  // A tab bar at (x, content top), as wide as the window less x on each side.
  std::shared_ptr<TabBar> MakeTabBar(const std::vector<std::u16string>& labels, int32_t x, int32_t tabWidth);
  // The filter combo box at x, 4 under the tab bar, dropping down.
  std::shared_ptr<ComboBox> MakeFilter(const TabBar& tabs, int32_t x, int32_t visibleRows,
                                       const std::vector<std::u16string>& labels);
  // A fresh list of `rowCount` rows, 28 under the tab bar (room for the header band).
  std::shared_ptr<ScrollView> MakeRankList(const TabBar& tabs, size_t rowCount, int32_t listHeight = ListHeight) const;
  // Sends one request; a failure is logged and the window goes on.
  static void SendGuarded(const char* what, const std::function<void()>& send);

  // The header band, the visible rows and, when the window paints one, the scroll bar.
  void PaintRankList(Graphics& g, ScrollView& view);

  // A tab of the strip was tapped (its index, at least 0).
  virtual void OnTabClicked(int32_t tabIndex) = 0;
  // The filter's choice changed.
  virtual void OnFilterChanged() {}
  // The optional fourth menu entry was picked for that row.
  virtual void OnExtraMenuAction(const RankingEntry&) {}
  // The player the menu's first three entries act on for that row.
  virtual std::u16string MenuPlayer(const RankingEntry& row) const { return row.name; }

  std::vector<Column> columns;
  std::optional<MenuEntry> extraMenuEntry;
  bool paintsScrollBar = false;
  // The header band's fill picture and the headers' colour.
  int32_t headerFill = -11;
  int32_t headerColor = HeaderColor;

 private:
  void ShowRowMenu(int32_t x, int32_t y);
  void RunRowMenuAction(int32_t actionId, const std::any& data);
};

}  // namespace Nuvero::Game
