/*
 * Declares a tabbed window view with two event pages, together with the offsets, icon ids and
 * limits that their drawing code uses. Build fills the pages' pointers and Refresh works through
 * them, so the accessors that dereference a member are valid only after Build. Nodes and labels
 * are held as raw pointers that these classes do not delete, while the slots, icons and frames are
 * owned through unique_ptr.
 */
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/events/BachBaoRuongWindow.h"
#include "features/items/views/UguiBagTabView.h"

namespace Nuvero::Game {

// Only named here, so the classes that own some of these through unique_ptr define their
// destructors in the source file, where the types are complete.
class Item;
class UguiItemSlot;
class UguiLabel;
class UguiPanelFrame;
class UguiRectOutline;
class UguiWelfareIcon;

// The treasure chest: the bag page of its bag tab, the shell game's board with the lit cell and
// its trail over the prize pyramid, and the crafting panel, at the window's own coordinates.
class UguiBachBaoRuongView : public UguiBagTabView<BachBaoRuongWindow> {
 public:
  // Each page hands its tab number to the tab page base class.
  static constexpr int32_t ShellGameTab = 0;
  static constexpr int32_t CraftTab = 1;
  static constexpr int32_t WhiteColor = -1;
  // The signed 32-bit form of the ARGB value 0xFFFFF600; white is 0xFFFFFFFF in the same way.
  static constexpr int32_t YellowColor = -2560;

  // One ring cell of the board: its item slot and its prize icon.
  class BoardCell {
   public:
    // The index only names the node, as in "cell0"; the place on the board comes later through
    // Set.
    BoardCell(Node* parent, int32_t index);
    ~BoardCell();
    BoardCell(const BoardCell&) = delete;
    BoardCell& operator=(const BoardCell&) = delete;

    void SetVisible(bool visible);
    void Set(int32_t slotX, int32_t slotY, const std::shared_ptr<Item>& item, bool selected, int32_t iconId,
             int32_t iconX, int32_t iconY);
    Node* Root() const { return root; }
    UguiItemSlot& Slot() const { return *slot; }
    UguiWelfareIcon& Icon() const { return *icon; }

   private:
    // Must stay declared before slot and icon: members are initialised in this order, and both are
    // created under root.
    Node* root;
    std::unique_ptr<UguiItemSlot> slot;
    std::unique_ptr<UguiWelfareIcon> icon;
  };

  // The board page. Refresh updates the cells, the light, the result line, the pyramid and the
  // side column in that order, from the window's current state.
  class ShellGamePage : public UguiTabPage<BachBaoRuongWindow> {
   public:
    static constexpr int32_t AnchorNone = 0;
    static constexpr int32_t AnchorCenter = 3;
    static constexpr int32_t AnchorTopLeft = 20;
    static constexpr int32_t CellIconOffsetX = 5;
    static constexpr int32_t CellIconOffsetY = 15;
    static constexpr int32_t LitIconId = 893;
    static constexpr int32_t AlternateLitIconId = 891;
    static constexpr int32_t MiddleTrailIconId = 892;
    static constexpr int32_t FlickerPeriod = 5;
    // Inclusive: remainders 0 to 2 of the period of 5 show the normal light icon.
    static constexpr int32_t FlickerThreshold = 2;
    static constexpr int32_t TrailStepDelayLimit = 2;
    // Exclusive upper bounds for the trail counter: the nearer the trail, the longer it shows. The
    // far trail's bound is 1, written directly in RefreshLitCell.
    static constexpr int32_t NearTrailLimit = 3;
    static constexpr int32_t MiddleTrailLimit = 2;
    static constexpr int32_t ResultTextX = 110;
    static constexpr int32_t ResultTextY = 41;
    static constexpr int32_t BlinkPeriod = 10;
    // Inclusive, so six ticks of every ten are yellow and four white.
    static constexpr int32_t BlinkThreshold = 5;
    static constexpr int32_t ResultRectX = 35;
    static constexpr int32_t ResultRectY = 46;
    // Equal to PyramidStep, so that each level moves the outline by exactly one pyramid row;
    // change the two together.
    static constexpr int32_t ResultRectStep = 15;
    static constexpr int32_t ResultRectWidth = 150;
    // One less than the step, so the outlines of neighbouring levels never overlap.
    static constexpr int32_t ResultRectHeight = 14;
    static constexpr int32_t ShellIconId = 51;
    // Rows are counted from 1, so the first one lies at PyramidY + PyramidStep = 47, not at
    // PyramidY.
    static constexpr int32_t PyramidRows = 7;
    static constexpr int32_t PyramidX = 36;
    static constexpr int32_t PyramidY = 32;
    static constexpr int32_t PyramidStep = 15;
    // Used to find where the side column starts. It has to agree with the columns that
    // BoardCellColumn gives, or the side texts would overlap the board or drift from it.
    static constexpr int32_t BoardColumns = 7;
    static constexpr int32_t SideTextGap = 13;
    static constexpr int32_t SideTextY = 5;
    static constexpr int32_t BoardLabelGap = 3;
    static constexpr int32_t BoardLabelDrop = 5;
    static constexpr int32_t CounterBarCapIconId = 26;
    static constexpr int32_t CounterBarMiddleIconId = 27;
    // Added on top of SideTextGap: the bar starts 13 + 2 = 15 right of the board and, being 88
    // wide, ends at 103.
    static constexpr int32_t CounterBarGap = 2;
    static constexpr int32_t CounterBarTop = 14;
    static constexpr int32_t CounterBarWidth = 88;
    static constexpr int32_t CounterBarHeight = 21;
    static constexpr int32_t CounterIconId = 228;
    static constexpr int32_t CounterIconGap = 18;
    static constexpr int32_t CounterIconY = 17;
    static constexpr int32_t CounterIconPercent = 80;
    static constexpr int32_t CounterTextGap = 43;
    static constexpr int32_t CounterTextY = 24;
    // The bag item whose count is shown as the shell counter.
    static constexpr int32_t CounterItemId = 176;
    static constexpr int32_t BetLabelY = 55;
    // This and the next two are indexes into Caption::shellGameLabels; an index past its end gives
    // a blank label.
    static constexpr size_t SideTitleLabel = 0;
    static constexpr size_t BetLabel = 1;
    static constexpr size_t BoardLabel = 8;

    ShellGamePage();
    ~ShellGamePage() override;

    void Build(Node* page) override;
    void Refresh(BachBaoRuongWindow& window) override;
    void PaintIslands(BachBaoRuongWindow& window) override;

    const std::vector<std::unique_ptr<BoardCell>>& Cells() const { return cells; }
    Node* Board() const { return board; }
    Node* LitGroup() const { return litGroup; }
    UguiWelfareIcon& LitIcon() const { return *litIcon; }
    UguiWelfareIcon& NearTrail() const { return *nearTrail; }
    UguiWelfareIcon& MiddleTrail() const { return *middleTrail; }
    UguiWelfareIcon& FarTrail() const { return *farTrail; }
    const BoardCell* LitOwner() const { return litOwner; }
    UguiLabel* ResultText() const { return resultText; }
    UguiRectOutline& ResultRect() const { return *resultRect; }
    Node* Pyramid() const { return pyramid; }
    UguiLabel* CounterText() const { return counterText; }
    UguiLabel* BoardLabelText() const { return boardLabel; }
    UguiLabel* SideTitle() const { return sideTitle; }
    UguiLabel* BetLabelText() const { return betLabel; }
    Node* CounterBar() const { return counterBar; }
    UguiWelfareIcon& CounterIcon() const { return *counterIcon; }
    // How many times the counter text was made.
    int32_t CounterTexts() const { return counterTexts; }

   private:
    void RefreshCells(BachBaoRuongWindow& window);
    void RefreshLitCell(BachBaoRuongWindow& window);
    void RefreshResult(BachBaoRuongWindow& window);
    void RefreshSide(BachBaoRuongWindow& window);
    static void PlaceCharIcon(UguiWelfareIcon& icon, const BachBaoRuongWindow& window, int32_t iconId,
                              int32_t cell);
    // Hides the icon when `shown` is false, otherwise places it `stepsBehind` cells back round the
    // ring from the light.
    static void PlaceTrail(UguiWelfareIcon& icon, const BachBaoRuongWindow& window, bool shown,
                           int32_t iconId, int32_t stepsBehind);

    // Held by pointer so that a cell keeps its address when the vector grows, which litOwner
    // relies on.
    std::vector<std::unique_ptr<BoardCell>> cells;
    Node* board = nullptr;
    Node* litGroup = nullptr;
    std::unique_ptr<UguiWelfareIcon> litIcon;
    std::unique_ptr<UguiWelfareIcon> nearTrail;
    std::unique_ptr<UguiWelfareIcon> middleTrail;
    std::unique_ptr<UguiWelfareIcon> farTrail;
    // The cell for which the lit group was last raised. It does not own the cell, and Build clears
    // it because the cells it could point to are destroyed there.
    const BoardCell* litOwner = nullptr;
    UguiLabel* resultText = nullptr;
    std::unique_ptr<UguiRectOutline> resultRect;
    Node* pyramid = nullptr;
    UguiLabel* boardLabel = nullptr;
    UguiLabel* sideTitle = nullptr;
    Node* counterBar = nullptr;
    std::unique_ptr<UguiWelfareIcon> counterIcon;
    UguiLabel* counterText = nullptr;
    UguiLabel* betLabel = nullptr;
    // The count last written to counterText; INT_MIN is below any real count, so the first refresh
    // writes the text.
    int32_t appliedCounter = INT_MIN;
    // Unlike appliedCounter this is not reset by Build, so it goes on counting across builds.
    int32_t counterTexts = 0;
  };

  // A framed panel with six lines of text. Everything hangs under one root node, which is hidden
  // while the window has no texts to give.
  class CraftPage : public UguiTabPage<BachBaoRuongWindow> {
   public:
    // Half of PanelWidth, which centres the panel; change the two together.
    static constexpr int32_t PanelHalfWidth = 110;
    static constexpr int32_t PanelTopGap = 3;
    static constexpr int32_t PanelWidth = 220;
    // Twice PanelTopGap, which leaves 3 free above the panel and 3 below it.
    static constexpr int32_t PanelHeightTrim = 6;
    static constexpr int32_t PanelFillIconId = 61;
    static constexpr int32_t PanelCornerIconId = 55;
    static constexpr int32_t PanelEdgeIconId = 56;
    static constexpr int32_t TextX = 100;
    static constexpr int32_t TextColor = -6488;
    static constexpr int32_t LevelY = 55;
    static constexpr int32_t ExperienceY = 70;
    // The Rise values count upwards from the window's bottom, the Y values downwards from its top.
    // The three Rise lines are 12 apart.
    static constexpr int32_t OwnedRise = 74;
    static constexpr int32_t StaminaRise = 62;
    static constexpr int32_t StockRise = 50;
    static constexpr int32_t RequirementY = 125;

    CraftPage();
    ~CraftPage() override;

    void Build(Node* page) override;
    void Refresh(BachBaoRuongWindow& window) override;

    Node* Panel() const { return root; }
    UguiPanelFrame& Frame() const { return *panel; }
    // The index must be below 6, since the array access is unchecked.
    UguiLabel* Text(size_t index) const { return texts[index]; }

   private:
    void Place(size_t index, const std::u16string& value, int32_t y);

    std::array<UguiLabel*, 6> texts{};
    Node* root = nullptr;
    std::unique_ptr<UguiPanelFrame> panel;
  };

  std::string ViewName() const override { return "Nuvero Bach Bao Ruong"; }

 protected:
  void AddTabPages() override;
  void RunFrameLogic(BachBaoRuongWindow& window) override { window.RunFrameLogic(); }
};

}  // namespace Nuvero::Game
