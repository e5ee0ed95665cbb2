/*
 * Declares the page's layout numbers, the records that remember what each row's text was made
 * from, and the widgets themselves. Widgets held by unique_ptr are owned by the page; labels are
 * plain pointers that it doesn't delete. The accessors expose the widgets for reading from outside
 * and return null for single widgets until Build has run.
 */
#pragma once

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Party.h"
#include "features/quests/MapWindow.h"
#include "views/UguiTabbedWindowView.h"

namespace Nuvero::Game {

class UguiLabel;
class UguiLine;
class UguiPanelFrame;
class UguiRichText;
class UguiScrollArea;
class UguiScrollBar;

// The clan territories' tab: a row per territory map with its owner clan, and the panel of
// how many territories each clan holds, with the guide link under it.
class UguiMapTerritoryPage : public UguiTabPage<MapWindow> {
 public:
  static constexpr int32_t TerritoryTab = 2;
  // This and ClanListIndex select the scroll view within the window's TerritoryViews.
  static constexpr int32_t TerritoryListIndex = 0;
  static constexpr int32_t ClanListIndex = 1;
  static constexpr int32_t LineX = 9;
  static constexpr int32_t LineY = 7;
  // Shared by both lists: territory row 2 is at 7 + 2 * 13 = 33, clan row 2 at 6 + 26 = 32.
  static constexpr int32_t LineHeight = 13;
  // The cast is needed because the unsigned value is above the int32_t maximum; the bits are kept
  // and the number turns negative.
  static constexpr int32_t OwnedColor = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t NeutralColor = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t TerritoryScrollBarOffsetX = -5;
  static constexpr int32_t ClanScrollBarOffsetX = -12;
  static constexpr int32_t ScrollBarOffsetY = -10;
  // Used together with PanelMargin, so the panel's left edge is 97 from the window's right side.
  static constexpr int32_t PanelRightInset = 93;
  static constexpr int32_t PanelTopOffset = 11;
  static constexpr int32_t PanelWidth = 92;
  static constexpr int32_t PanelHeightTrim = 27;
  static constexpr int32_t PanelFillIconId = -11;
  static constexpr int32_t PanelCornerIconId = 22;
  static constexpr int32_t PanelEdgeIconId = 23;
  static constexpr int32_t PanelInset = 1;
  static constexpr int32_t StatisticsOffsetY = 18;
  static constexpr int32_t StatisticsColor = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t ClanLineX = 3;
  static constexpr int32_t ClanLineY = 6;
  static constexpr int32_t ClanColor = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t GuideRightInset = 40;
  // The guide sits 12 above the content's end and its underline 8 above it, both below the panel,
  // which ends 16 above.
  static constexpr int32_t GuideBottomInset = 12;
  static constexpr int32_t GuideUnderlineOffsetY = 4;
  static constexpr int32_t GuideColor = static_cast<int32_t>(0xFFFFFFFFu);
  // The frame's space right of the panel.
  static constexpr int32_t PanelMargin = 4;

  // The order of this array fixes the rows: territory line i stands for id i.
  static const std::array<int32_t, MapWindow::TerritoryRows>& TerritoryMapIds() {
    return MapWindow::TerritoryMapIds();
  }

  // One territory row, its text made again only when its owner changes.
  struct TerritoryLine {
    UguiRichText* label = nullptr;
    // False until the first text is made, so that a line without an owner gets its text too.
    bool built = false;
    // Empty means that the text was made for a map without an owner, which is distinct from an
    // owner whose name is empty.
    std::optional<std::u16string> appliedOwner;
    std::u16string text;

    void Refresh(int32_t mapId, const std::u16string* owner, int32_t x, int32_t y);
  };

  // One clan statistics row and what its text was made from.
  struct AppliedClanLine {
    // Used only as an identity to compare and never dereferenced, so it may outlive the entry.
    // Null at the start, it differs from every entry that is shown and forces the first text.
    const ClanTerritory* entry = nullptr;
    std::u16string clanName;
    // A starting value that stands for no count applied yet.
    int32_t count = INT_MIN;
    std::u16string text;
  };

  UguiMapTerritoryPage();
  ~UguiMapTerritoryPage() override;

  void Build(Node* page) override;
  void Refresh(MapWindow& window) override;

  UguiScrollArea* TerritoryArea() const { return territoryArea.get(); }
  const std::vector<TerritoryLine>& TerritoryLines() const { return territoryLines; }
  UguiScrollArea* ClanArea() const { return clanArea.get(); }
  const std::vector<UguiRichText*>& ClanLines() const { return clanLines; }
  UguiRichText* Statistics() const { return statistics; }
  UguiLabel* Guide() const { return guide; }
  UguiLine* GuideUnderline() const { return guideUnderline.get(); }
  UguiScrollBar* ClanScrollBar() const { return clanScrollBar.get(); }

 private:
  void RefreshTerritoryLines();
  // Takes the counts from the caller, which has already checked that the list isn't empty.
  void RefreshClanLines(const std::vector<std::shared_ptr<ClanTerritory>>& counts);

  std::unique_ptr<UguiScrollArea> territoryArea;
  // Sized once in Build, one line per map id.
  std::vector<TerritoryLine> territoryLines;
  std::unique_ptr<UguiScrollBar> territoryScrollBar;
  std::unique_ptr<UguiPanelFrame> statisticsPanel;
  UguiRichText* statistics = nullptr;
  std::unique_ptr<UguiScrollArea> clanArea;
  // Only grows between builds; its size is the longest list seen, not the number of clans shown
  // now.
  std::vector<UguiRichText*> clanLines;
  // Parallel to clanLines: record i describes the text of row i, so both must be grown and cleared
  // together.
  std::vector<AppliedClanLine> appliedClanLines;
  std::unique_ptr<UguiScrollBar> clanScrollBar;
  UguiLabel* guide = nullptr;
  std::unique_ptr<UguiLine> guideUnderline;
};

}  // namespace Nuvero::Game
