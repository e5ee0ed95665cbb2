/*
 * Declares the page behind the activity window's two guide tabs, along with the row and reward
 * cell it builds its list from. The page keeps two node groups, one for the list and one for the
 * open entry, and a refresh shows exactly one of them. Rows own their reward cells, and the pools
 * hand out rows, text lines and item slots as a refresh asks for them. The constants hold the
 * layout that the refresh code adds to the sizes supplied by the window and its scroll views.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/events/ActivityWindow.h"
#include "features/events/views/UguiWelfarePool.h"
#include "platform/RetainedTypes.h"
#include "views/UguiTabbedWindowView.h"

namespace Nuvero::Game {

// Forward declarations are enough for the pointers below, but the classes that own such objects
// through unique_ptr then need destructors defined where the types are complete.
class Item;
class UguiItemSlot;
class UguiLabel;
class UguiPanelFrame;
class UguiRichText;
class UguiScrollArea;
class UguiScrollBar;
class UguiWelfareIcon;

// A guide tab of the activity window (the handbook, with rewards, or the guide to getting
// stronger): the list of entries in a panel, or the open entry's header, text and rewards.
class UguiActivityGuidePage : public UguiTabPage<ActivityWindow> {
 public:
  // These three numbers are passed to the window's TabView together with the tab index, so they
  // must agree with the window's own numbering of its views.
  static constexpr int32_t ListViewIndex = 0;
  static constexpr int32_t LinesViewIndex = 1;
  static constexpr int32_t HeaderViewIndex = 2;
  static constexpr int32_t PanelX = 7;
  static constexpr int32_t PanelTopGap = 5;
  // Twice PanelX, so the margins match: in a window 200 wide the panel runs from 7 to 193.
  // PanelHeightTrim is twice PanelTopGap in the same way.
  static constexpr int32_t PanelWidthTrim = 14;
  static constexpr int32_t PanelHeightTrim = 10;
  static constexpr int32_t PanelFillIconId = 4;
  static constexpr int32_t PanelCornerIconId = 55;
  static constexpr int32_t PanelEdgeIconId = 56;
  static constexpr int32_t EntryHeight = 26;
  static constexpr int32_t EntryFillIconId = -17;
  static constexpr int32_t EntryCornerIconId = 84;
  static constexpr int32_t EntryEdgeIconId = 5;
  static constexpr int32_t EntryInset = 1;
  static constexpr int32_t EntryIconId = 395;
  static constexpr int32_t EntryIconX = 6;
  static constexpr int32_t EntryIconY = 8;
  static constexpr int32_t EntryTextX = 22;
  static constexpr int32_t EntryTextY = 12;
  static constexpr int32_t PressedShift = 1;
  static constexpr int32_t OpenEntryIconId = 396;
  static constexpr int32_t CloseIconId = 398;
  static constexpr int32_t CloseIconRightGap = 22;
  static constexpr int32_t CloseIconY = 4;
  static constexpr int32_t AnchorTopLeft = 20;
  static constexpr int32_t AnchorCenter = 3;
  static constexpr int32_t WhiteColor = -1;
  // Three more than the slot size of 22, which leaves a gap of 3 between neighbouring slots.
  static constexpr int32_t RewardCellSpacing = 25;
  static constexpr int32_t RewardSlotIconId = 53;
  static constexpr int32_t RewardSlotSize = 22;
  static constexpr int32_t RewardSlotTop = 2;
  static constexpr int32_t RewardIconOffset = 12;
  static constexpr int32_t RewardIconPercent = 95;
  static constexpr int32_t RewardLockIconId = 44;
  static constexpr int32_t RewardLockOffset = 2;
  static constexpr int32_t RewardLockPercent = 80;
  static constexpr int32_t ListScrollBarOffsetX = -4;
  static constexpr int32_t ListScrollBarOffsetY = -10;
  static constexpr int32_t LineX = 2;
  static constexpr int32_t LineTop = 6;
  static constexpr int32_t LinesScrollBarOffsetX = -12;
  static constexpr int32_t LinesScrollBarOffsetY = -10;
  static constexpr int32_t RewardLabelX = 16;
  static constexpr int32_t RewardLabelRise = 52;
  static constexpr int32_t DetailRewardX = 75;
  static constexpr int32_t DetailRewardSpacing = 35;
  // Measured upwards like RewardLabelRise, so the slots start 20 above the label's position.
  static constexpr int32_t DetailRewardRise = 72;
  // The value does not fit a signed 32-bit integer as written, hence the unsigned literal and the
  // cast, which keeps the bits.
  static constexpr int32_t DarkenTint = static_cast<int32_t>(0xFF9A9A9Au);
  static const Engine::Platform::Color DarkenColor;

  // One reward of an entry row: the slot, the item's icon and the lock of a bound item.
  class RewardCell {
   public:
    RewardCell(Node* parent, int32_t index);
    ~RewardCell();
    // The item must not be null; x and top are the cell's left edge and the top of its row.
    void Set(const std::shared_ptr<Item>& item, int32_t x, int32_t top);
    void SetVisible(bool visible);
    Node* Root() const { return root; }
    UguiWelfareIcon& Slot() const { return *slot; }
    UguiWelfareIcon& Icon() const { return *icon; }
    UguiWelfareIcon& Lock() const { return *lock; }

   private:
    Node* root;
    std::unique_ptr<UguiWelfareIcon> slot;
    std::unique_ptr<UguiWelfareIcon> icon;
    std::unique_ptr<UguiWelfareIcon> lock;
  };

  // One entry of the list: its panel, icon, title and rewards.
  class EntryRow {
   public:
    EntryRow(Node* parent, int32_t index);
    ~EntryRow();
    // The rewards pointer may be null, and the vector is read only during the call. Single
    // elements may be null as well.
    void Set(const ScrollView& view, int32_t index, const std::u16string& title,
             const std::vector<std::shared_ptr<Item>>* rewards);
    void SetVisible(bool visible);
    Node* Root() const { return root; }
    UguiLabel* Label() const { return label; }
    const std::vector<std::unique_ptr<RewardCell>>& Rewards() const { return rewards; }

   private:
    Node* root;
    std::unique_ptr<UguiPanelFrame> frame;
    std::unique_ptr<UguiWelfareIcon> icon;
    UguiLabel* label;
    Node* rewardGroup;
    // Holds as many cells as the longest entry this row has shown; surplus cells are hidden, so
    // the size is not the number of rewards on screen.
    std::vector<std::unique_ptr<RewardCell>> rewards;
  };

  using Entries = UguiWelfarePool<std::unique_ptr<EntryRow>>;
  using Lines = UguiWelfarePool<UguiRichText*>;
  using Slots = UguiWelfarePool<std::unique_ptr<UguiItemSlot>>;

  UguiActivityGuidePage(int32_t tabIndex, bool withRewards);
  ~UguiActivityGuidePage() override;

  void Build(Node* page) override;
  void Refresh(ActivityWindow& window) override;
  void PaintIslands(ActivityWindow& window) override;

  Node* ListGroup() const { return listGroup; }
  Node* DetailGroup() const { return detailGroup; }
  // The pool accessors dereference pointers that Build fills, so they may be used only after it.
  Entries& EntryRows() { return *entries; }
  Lines& TextLines() { return *lines; }
  Slots& RewardSlots() { return *rewardSlots; }
  UguiLabel* HeaderLabel() const { return headerLabel; }
  UguiLabel* RewardLabel() const { return rewardLabel; }
  UguiWelfareIcon& CloseIcon() const { return *closeIcon; }

 private:
  // Each Refresh calls either this or RefreshDetail, with the titles of the page's own tab.
  void RefreshList(ActivityWindow& window, const std::vector<std::u16string>& titles);
  void RefreshDetail(ActivityWindow& window, const std::vector<std::u16string>& titles);

  // Set at construction and independent of the tab index, which picks the text; a page with
  // rewards reads them from the handbook's lists.
  bool showsRewards;
  std::unique_ptr<UguiPanelFrame> panel;
  Node* listGroup = nullptr;
  std::unique_ptr<UguiScrollArea> listArea;
  // Declared after listArea and therefore destroyed before it, so the rows go while the area
  // holding their nodes still exists.
  std::unique_ptr<Entries> entries;
  std::unique_ptr<UguiScrollBar> listScrollBar;
  Node* detailGroup = nullptr;
  std::unique_ptr<UguiScrollArea> headerArea;
  std::unique_ptr<UguiPanelFrame> headerFrame;
  // Raw pointers such as this one are null until Build.
  UguiLabel* headerLabel = nullptr;
  std::unique_ptr<UguiWelfareIcon> closeIcon;
  std::unique_ptr<UguiWelfareIcon> openEntryIcon;
  std::unique_ptr<UguiScrollArea> linesArea;
  std::unique_ptr<Lines> lines;
  std::unique_ptr<UguiScrollBar> linesScrollBar;
  UguiLabel* rewardLabel = nullptr;
  Node* rewardGroup = nullptr;
  std::unique_ptr<Slots> rewardSlots;
};

}  // namespace Nuvero::Game
