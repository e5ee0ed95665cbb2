/*
 * Declares the welfare window's view, the page that does its work and the reward cell that page
 * pools. The view adds the page and forwards frame logic to the window; the page owns the widgets,
 * holds raw pointers to labels and nodes, and remembers the values last written. The accessors
 * that dereference a pointer are valid only once Build has created the widget.
 */
#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/events/PhucLoiWindow.h"
#include "features/events/views/UguiWelfarePool.h"
#include "views/UguiTabbedWindowView.h"

namespace Nuvero::Game {

// Forward declarations suffice because the constructors and destructors of the cell and the page
// are defined in the source file, where unique_ptr can see the complete types.
class Button;
class UguiItemSlot;
class UguiLabel;
class UguiPanelFrame;
class UguiScrollArea;
class UguiVerticalTabBar;
class UguiWelfareButton;
class UguiWelfareFill;
class UguiWelfareIcon;

// The welfare window: one page for every tab with the group's sub-tab bar, the top-up wheel or the
// selected entry's texts, and the reward cells with their claim buttons on the entry's grid.
class UguiPhucLoiView : public UguiTabbedWindowView<PhucLoiWindow> {
 public:
  // One reward cell: its frame, title, item slot and the mirror of its claim button.
  class RewardCell {
   public:
    RewardCell(Node* parent, int32_t index);
    ~RewardCell();
    // A copy would share the raw root and title pointers, so cells are not copyable; the pool
    // holds them through unique_ptr.
    RewardCell(const RewardCell&) = delete;
    RewardCell& operator=(const RewardCell&) = delete;

    // Rewrites the whole cell, since a pooled cell may have shown a different reward before. The
    // button may be null, the reward may not.
    void Set(const WelfareReward& reward, Button* button, int32_t cellX, int32_t cellY, int32_t cellWidth,
             int32_t cellHeight, bool selected);
    void SetVisible(bool visible);
    void PaintIslands();

    Node* Root() const { return root; }
    UguiPanelFrame& Frame() const { return *frame; }
    UguiLabel* Title() const { return title; }
    UguiItemSlot& Slot() const { return *slot; }
    UguiWelfareButton& ClaimButton() const { return *claimButton; }

   private:
    // Declared first so that it is initialised before the parts created under it. The destructor
    // does not delete it.
    Node* root;
    std::unique_ptr<UguiPanelFrame> frame;
    UguiLabel* title;
    std::unique_ptr<UguiItemSlot> slot;
    std::unique_ptr<UguiWelfareButton> claimButton;
  };

  // The page for any tab. Its refresh picks between two sibling groups, the wheel and the entry's
  // texts, and leaves the reward cells independent of that choice.
  class WelfarePage : public UguiTabPage<PhucLoiWindow> {
   public:
    static constexpr int32_t SubTabPanelImageId = -11;
    static constexpr int32_t WheelIconId = 710;
    static constexpr int32_t WheelPointerIconId = 708;
    static constexpr int32_t AnchorCenter = 3;
    static constexpr int32_t WheelCenterLift = 5;
    static constexpr int32_t PointerLift = 70;
    static constexpr int32_t SpinPointsOffsetX = 109;
    static constexpr int32_t SpinPointsY = 41;
    static constexpr int32_t SpinPointsColor = static_cast<int32_t>(0xFF00FFFFu);
    static constexpr int32_t TextOffsetX = 10;
    static constexpr int32_t DetailsColor = static_cast<int32_t>(0xFF88CC22u);
    // The Rise values are subtracted from the window height, so a larger one sits higher: in a
    // window 240 high, the wheel's details text is at 186 and the spin reward at 210.
    static constexpr int32_t WheelDetailsRise = 54;
    static constexpr int32_t WheelDetailsUnderlineRise = 50;
    static constexpr int32_t SpinCountRise = 42;
    static constexpr int32_t SpinRewardRise = 30;
    static constexpr int32_t EntryDetailsRise = 36;
    static constexpr int32_t IntroTop = 25;
    static constexpr int32_t IntroLineSpacing = 15;
    static constexpr int32_t FirstTextRise = 26;
    static constexpr int32_t SecondTextRise = 16;
    // All bits set, which as ARGB is opaque white.
    static constexpr int32_t WhiteColor = -1;
    static constexpr int32_t CellFrameTrim = 3;
    static constexpr int32_t CellFillIconId = -22;
    static constexpr int32_t CellCornerIconId = 55;
    static constexpr int32_t CellEdgeIconId = 56;
    static constexpr int32_t CellTitleY = 9;
    static constexpr int32_t CellSlotX = 9;
    static constexpr int32_t CellSlotY = 16;
    // Where the window puts its bar when it has none.
    static constexpr int32_t DefaultBarWidth = 87;
    static constexpr int32_t DefaultBarRise = 3;

    WelfarePage();
    ~WelfarePage() override;

    // Overrides the per-tab choice, so the page stays shown even when no entry is selected.
    bool IsShownFor(PhucLoiWindow&) override { return true; }
    void Build(Node* page) override;
    void Refresh(PhucLoiWindow& window) override;
    void PaintIslands(PhucLoiWindow& window) override;

    UguiVerticalTabBar& SubTabBar() const { return *subTabBar; }
    Node* SpinWheel() const { return spinWheel; }
    Node* EntryInfo() const { return entryInfo; }
    UguiWelfareIcon& Wheel() const { return *wheel; }
    UguiWelfareIcon& WheelPointer() const { return *wheelPointer; }
    UguiLabel* SpinPoints() const { return spinPoints; }
    UguiLabel* WheelDetails() const { return wheelDetails; }
    UguiWelfareFill& WheelDetailsUnderline() const { return *wheelDetailsUnderline; }
    UguiLabel* SpinCount() const { return spinCount; }
    UguiLabel* SpinReward() const { return spinReward; }
    UguiLabel* EntryDetails() const { return entryDetails; }
    UguiWelfarePool<UguiLabel*>& IntroLines() { return introLines; }
    UguiLabel* FirstText() const { return firstText; }
    UguiLabel* SecondText() const { return secondText; }
    UguiScrollArea& RewardArea() const { return *rewardArea; }
    UguiWelfarePool<std::unique_ptr<RewardCell>>& Cells() { return cells; }

   private:
    void RefreshWheel(PhucLoiWindow& window, int32_t barWidth, int32_t barTop);
    void RefreshEntryInfo(PhucLoiWindow& window, const PhucLoiWindow::PhucLoi& entry, int32_t barWidth,
                          int32_t barTop);
    // Run after the wheel or the entry's texts on each refresh, as both kinds of entry can have
    // rewards.
    void RefreshCells(PhucLoiWindow& window);

    std::unique_ptr<UguiVerticalTabBar> subTabBar;
    Node* spinWheel = nullptr;
    std::unique_ptr<UguiWelfareIcon> wheel;
    std::unique_ptr<UguiWelfareIcon> wheelPointer;
    UguiLabel* spinPoints = nullptr;
    UguiLabel* wheelDetails = nullptr;
    std::unique_ptr<UguiWelfareFill> wheelDetailsUnderline;
    UguiLabel* spinCount = nullptr;
    UguiLabel* spinReward = nullptr;
    Node* entryInfo = nullptr;
    UguiLabel* entryDetails = nullptr;
    Node* intro = nullptr;
    // Holds plain label pointers, unlike the cell pool, so destroying this pool deletes no labels.
    UguiWelfarePool<UguiLabel*> introLines;
    UguiLabel* firstText = nullptr;
    UguiLabel* secondText = nullptr;
    std::unique_ptr<UguiScrollArea> rewardArea;
    // Declared after rewardArea, so the cells are destroyed before the area they were created in.
    UguiWelfarePool<std::unique_ptr<RewardCell>> cells;
    // INT_MIN means nothing has been written yet, so a real count of 0 still produces its text on
    // the first refresh.
    int32_t appliedSpinPoints = INT_MIN;
    int32_t appliedSpinCount = INT_MIN;
    int32_t appliedSpinReward = INT_MIN;
    std::u16string appliedSpinPointsFormat;
    // Source text of introSplit; the two must change together, or the old lines would stay on
    // show.
    std::u16string appliedIntroSource;
    std::vector<std::u16string> introSplit;
  };

  std::string ViewName() const override { return "Nuvero Phuc Loi"; }

 protected:
  void AddTabPages() override;
  // Passes the call straight on, so an exception from the window's logic reaches the caller.
  void RunFrameLogic(PhucLoiWindow& window) override { window.RunFrameLogic(); }
};

}  // namespace Nuvero::Game
