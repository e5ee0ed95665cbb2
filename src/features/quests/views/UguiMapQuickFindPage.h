/*
 * Declares the quick finder page, its layout constants and the NpcRow used both for list entries
 * and for the header of the selected NPC. The page owns two sets of nodes, each under its own
 * group, and Refresh shows one group at a time. Rows, areas and bars are set up in Build and fed
 * from MapWindow; the accessors hand out plain pointers to them without giving up ownership.
 */
#pragma once

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "features/quests/MapWindow.h"
#include "features/shops/views/UguiShopsRowPool.h"
#include "views/UguiTabbedWindowView.h"

namespace Nuvero::Game {

class ScrollView;
class UguiIcon;
class UguiLabel;
class UguiPanelFrame;
class UguiScrollArea;
class UguiScrollBar;
class UguiWindowIsland;

// The quick finder's tab: the list of service NPCs, or the chosen NPC's header with the back
// icon, its picture and the lines of its services.
class UguiMapQuickFindPage : public UguiTabPage<MapWindow> {
 public:
  static constexpr int32_t QuickFindTab = 3;
  // Positions in the array of three scroll views that QuickFindViews returns: list, header of the
  // chosen NPC, services.
  static constexpr int32_t ListIndex = 0;
  static constexpr int32_t DetailIndex = 1;
  static constexpr int32_t ServicesIndex = 2;
  static constexpr int32_t RowFillIconId = -17;
  static constexpr int32_t RowCornerIconId = 84;
  static constexpr int32_t RowEdgeIconId = 5;
  static constexpr int32_t RowInset = 1;
  static constexpr int32_t RowHeight = 26;
  // A row and the gap under it.
  static constexpr int32_t RowPitch = 27;
  static constexpr int32_t NpcIconId = 395;
  static constexpr int32_t SelectedNpcIconId = 396;
  static constexpr int32_t BackIconId = 398;
  static constexpr int32_t IconX = 15;
  static constexpr int32_t IconCenterY = 13;
  static constexpr int32_t TextX = 26;
  static constexpr int32_t TextY = 12;
  // Added to the y of a row's text while pressed, and to both x and y of the back icon.
  static constexpr int32_t PressedOffset = 1;
  static constexpr int32_t BackRightInset = 22;
  static constexpr int32_t BackY = 4;
  static constexpr int32_t BackAnchor = 20;
  static constexpr int32_t WhiteColor = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t DarkenTint = static_cast<int32_t>(0xFF9A9A9Au);
  static constexpr int32_t DarkenColor = DarkenTint;
  static constexpr int32_t ListScrollBarOffsetX = -5;
  static constexpr int32_t ServicesScrollBarOffsetX = -12;
  static constexpr int32_t ScrollBarOffsetY = -10;
  static constexpr int32_t PreviewPanelX = 12;
  static constexpr int32_t PreviewPanelOffsetY = 40;
  // Twice PreviewPanelX, so that the panel is centred; change both together.
  static constexpr int32_t PreviewPanelWidthTrim = 24;
  static constexpr int32_t PreviewPanelHeightTrim = 78;
  static constexpr int32_t PreviewPanelFillIconId = 4;
  static constexpr int32_t PreviewPanelCornerIconId = 55;
  static constexpr int32_t PreviewPanelEdgeIconId = 56;
  static constexpr int32_t ServiceX = 7;
  static constexpr int32_t ServiceY = 7;
  static constexpr const char16_t* ServicePrefix = u"-  ";

  // A row of the list, or the chosen NPC's header.
  class NpcRow {
   public:
    NpcRow(Node* parent, int32_t iconId, bool iconUnderName);
    ~NpcRow();
    NpcRow(const NpcRow&) = delete;
    NpcRow& operator=(const NpcRow&) = delete;

    // top is relative to the scroll area's content. A press shifts the name down by one, from y =
    // 12 to 13, but not the frame or the icon.
    void Refresh(int32_t width, int32_t top, const std::u16string& text, bool pressed);
    void SetVisible(bool visible);

    Node* Root() const { return root; }
    UguiPanelFrame* Frame() const { return frame.get(); }
    UguiIcon* Icon() const { return icon; }
    UguiLabel* Name() const { return name; }

   private:
    Node* root = nullptr;
    std::unique_ptr<UguiPanelFrame> frame;
    UguiIcon* icon = nullptr;
    UguiLabel* name = nullptr;
  };

  UguiMapQuickFindPage();
  ~UguiMapQuickFindPage() override;

  void Build(Node* page) override;
  void Refresh(MapWindow& window) override;
  void PaintIslands(MapWindow& window) override;

  Node* ListGroup() const { return listGroup; }
  Node* DetailGroup() const { return detailGroup; }
  const NpcRow* ListRow(int32_t row) const { return listRows.Find(row); }
  size_t ListRowCount() const { return listRows.ActiveCount(); }
  NpcRow* DetailRow() const { return detailRow.get(); }
  UguiIcon* BackIcon() const { return backIcon; }
  // Where the back icon was placed last (its y follows the press).
  int32_t AppliedBackX() const { return backAppliedX; }
  // Worked out from the press flag rather than stored: 4 at rest, 5 while pressed. Before the
  // first placement it gives 4 while AppliedBackX is INT_MIN.
  int32_t AppliedBackY() const { return BackY + (backPressedApplied ? PressedOffset : 0); }
  UguiScrollArea* ServicesArea() const { return servicesArea.get(); }
  UguiScrollBar* ServicesScrollBar() const { return servicesScrollBar.get(); }
  const std::vector<UguiLabel*>& ServiceLines() const { return serviceLines; }

 private:
  void RefreshList(const MapWindow& window, ScrollView* view);
  void RefreshDetail(const MapWindow& window, const std::array<std::shared_ptr<ScrollView>, 3>& views);
  void RefreshBackIcon(int32_t rowWidth, bool pressed);
  void RefreshServiceLines(const std::vector<std::u16string>& lines, const ScrollView& view);

  Node* listGroup = nullptr;
  std::unique_ptr<UguiScrollArea> listArea;
  // Declared after listArea, whose content its rows are made under, so it is destroyed first.
  UguiShopsRowPool<NpcRow> listRows;
  std::unique_ptr<UguiScrollBar> listScrollBar;
  Node* detailGroup = nullptr;
  std::unique_ptr<UguiScrollArea> detailArea;
  std::unique_ptr<NpcRow> detailRow;
  UguiIcon* backIcon = nullptr;
  std::unique_ptr<UguiPanelFrame> previewPanel;
  std::unique_ptr<UguiWindowIsland> preview;
  std::unique_ptr<UguiScrollArea> servicesArea;
  // Labels are reused and only grow in number between builds; those past the current line count
  // are hidden.
  std::vector<UguiLabel*> serviceLines;
  // Runs parallel to serviceLines: each entry holds the line, without its prefix, as last written
  // to the label at the same index. Both must grow and be cleared together.
  std::vector<std::u16string> appliedServiceSources;
  std::unique_ptr<UguiScrollBar> servicesScrollBar;
  int32_t backAppliedX = INT_MIN;
  bool backPressedApplied = false;
  // Compared with the current zoom so that a zoom change places the icon again.
  int32_t backAppliedZoom = INT_MIN;
};

}  // namespace Nuvero::Game
