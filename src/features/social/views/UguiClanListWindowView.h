#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "data/EventInfo.h"
#include "features/social/ClanListWindows.h"
#include "features/social/views/UguiSocialElements.h"
#include "features/social/views/UguiSocialRows.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

class Button;
class UguiButtonWidget;
class UguiLabel;
class UguiScrollArea;
class UguiScrollBar;

// One clan of the clan list: the selection fill, the name, level, members and leader columns
// and the row's join button.
class UguiSocialClanListRow : public UguiSocialRow {
 public:
  static constexpr size_t ColumnCount = 4;

  UguiSocialClanListRow(Node* parent, const std::string& name,
                        const std::array<int32_t, ColumnCount>& centres, int32_t textY, int32_t color);
  ~UguiSocialClanListRow() override;

  // Binds the entry and sets the four column texts.
  void SetEntry(const RankingEntry* entry, const std::array<std::u16string, ColumnCount>& texts);
  // Shows the button's widget only for a button, bound to it, at (x, y).
  void SetJoinButton(Button* button, int32_t x, int32_t y);
  UguiLabel* Column(size_t i) const { return columns[i]; }
  const RankingEntry* Entry() const { return entry; }

  UguiSocialIcon Selection;

 private:
  std::array<UguiLabel*, ColumnCount> columns{};
  std::unique_ptr<UguiButtonWidget> joinButton;
  const RankingEntry* entry = nullptr;
};

// The clan list: the header panel with its five column names, the clan rows in a scroll area
// following the list view, and its scroll bar.
class UguiClanListWindowView : public UguiWindowView<ClanListWindow> {
 public:
  static constexpr std::array<int32_t, 5> HeaderCenters = {40, 90, 158, 224, 279};
  static constexpr std::array<int32_t, UguiSocialClanListRow::ColumnCount> ColumnCenters = {40, 90, 158, 224};
  static constexpr int32_t HeaderFill = -11;
  static constexpr int32_t HeaderHeight = 28;
  static constexpr int32_t HeaderTextY = -15;
  static constexpr int32_t RowTextY = 8;
  static constexpr int32_t HeaderColor = static_cast<int32_t>(0xFFFFE6A8u);
  static constexpr int32_t RowColor = static_cast<int32_t>(0xFFC8FF87u);
  static constexpr int32_t SelectionColor = 0xC8722A;
  static constexpr int32_t SelectionRightGap = 50;
  static constexpr int32_t ScrollBarOffsetX = -15;
  static constexpr int32_t ScrollBarOffsetY = -10;

  UguiClanListWindowView();
  ~UguiClanListWindowView() override;

  std::string ViewName() const override { return "Nuvero Clan List"; }
  Node* Header() const { return header; }
  UguiSocialRowPool<UguiSocialClanListRow>& Rows() const { return *rows; }

 protected:
  void BuildContent(Node* content) override;
  void RefreshFrame(ClanListWindow& window) override;
  void RefreshContent(ClanListWindow& window) override;

 private:
  Node* header = nullptr;
  std::unique_ptr<UguiSocialFrame> headerFrame;
  std::array<UguiLabel*, 5> headerTexts{};
  std::unique_ptr<UguiScrollArea> list;
  std::unique_ptr<UguiSocialRowPool<UguiSocialClanListRow>> rows;
  std::unique_ptr<UguiScrollBar> scrollBar;
};

}  // namespace Nuvero::Game
