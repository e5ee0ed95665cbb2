#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/events/WheelSpin.h"
#include "ui/TabbedWindow.h"

namespace Nuvero::Game {

class Button;
class GridView;
class Item;
class Message;
class NestedScrollView;
class PhucLoiWindow;
class VerticalTabBar;

// One reward cell of a welfare entry.
class WelfareReward {
 public:
  WelfareReward() = default;

  int32_t rewardId = 0;
  std::u16string title;
  int32_t groupId = 0;
  std::shared_ptr<Item> item;
  bool isClaimable = false;
};

// One sector of the top-up wheel, in degrees of the wheel picture.
class WheelSector {
 public:
  WheelSector() = default;
  WheelSector(PhucLoiWindow* ownerWindow, int32_t from, int32_t to)
      : minAngle(from), maxAngle(to), owner(ownerWindow) {}

  int32_t minAngle = 0;
  int32_t maxAngle = 0;
  PhucLoiWindow* owner = nullptr;
};

// The welfare window: one tab per group of the server's welfare list, one vertical sub-tab per
// entry of a group. An ordinary entry shows its reward cells four to a row, each with a claim
// button; a package entry adds a buy button; the top-up entry shows the spin wheel. The same window
// also serves auto-play unopened, to claim everything there is.
class PhucLoiWindow : public TabbedWindow {
 public:
  using RewardList = std::vector<std::shared_ptr<WelfareReward>>;

  // One entry: a sub-tab.
  class PhucLoi {
   public:
    PhucLoi(std::u16string entryName, const RewardList& initialRewards);
    // A package entry whose introduction is `text`.
    PhucLoi(std::u16string entryName, std::u16string text);

    int32_t id = 0;
    RewardList rewards;
    std::u16string name;
    int32_t color1 = -1;
    int32_t color2 = -1;
    std::u16string text1;
    std::u16string text2;
    bool isVongXoay = false;
    bool isChiTiet = false;
    std::u16string textChiTiet;
    bool isMuaGoi = true;
    std::u16string textGioiThieuGoi;
    bool isDaMua = false;
    std::shared_ptr<Button> buyButton;
    std::u16string textChiTietVongXoay;
  };

  // One group: a tab.
  class PhucLoiTong {
   public:
    explicit PhucLoiTong(std::u16string groupName) : name(std::move(groupName)) {}
    std::vector<std::u16string> GetEntryNames() const;

    std::u16string name;
    std::vector<std::shared_ptr<PhucLoi>> listPhucLoi;
  };

  static constexpr int32_t WindowWidth = 306;
  static constexpr int32_t WindowHeight = 230;
  static constexpr int32_t SectorCount = 6;
  static constexpr int32_t Columns = 4;
  static constexpr int32_t TabListAction = 5000;
  static constexpr int32_t SubTabAction = 1001;
  static constexpr int32_t GridAction = 1002;
  static constexpr int32_t ClaimButtonAction = 1100;
  static constexpr int32_t DetailsAction = 1204;
  static constexpr int32_t SpinAction = 1205;
  static constexpr int32_t CloseAction = 1206;
  static constexpr int32_t SpinRulesAction = 1207;
  static constexpr int32_t ClaimAction = 2000;
  static constexpr int32_t BuyAction = 2907;
  static constexpr int32_t BuyAgreedAction = 2908;
  static constexpr int32_t BuyCancelledAction = 2909;
  static constexpr int32_t SlotAction = 3000;
  static constexpr int32_t SlowdownEvery = 5;
  static constexpr int32_t StartSpeed = 50;
  static constexpr int32_t WheelIconId = 710;
  static constexpr int32_t PointerIconId = 708;
  static constexpr int32_t SpinButtonStyle = 709;
  static constexpr int32_t RewardColor = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t EndedColor = static_cast<int32_t>(0xFFFF0000u);
  static constexpr const char16_t* SpinEntryPrefix = u"VONG_QUAY_NAP@";

  // The sectors' angles, sector 0 first.
  static constexpr std::array<std::array<int32_t, 2>, SectorCount> SectorAngles = {
      {{301, 360}, {241, 300}, {181, 240}, {121, 180}, {61, 120}, {0, 60}}};
  // Points needed for 1..5 spins (index 0 is never compared) and the locked gold of spin 1..5.
  static constexpr std::array<int32_t, 6> SpinPointThresholds = {0, 800, 4800, 8800, 18800, 32800};
  static constexpr std::array<int32_t, 6> SpinRewardGold = {0, 80, 480, 880, 1880, 3280};

  // Builds the window from the server's welfare list; `IsBuilt` tells whether the list was read.
  PhucLoiWindow(MainScreen* screen, Message& msg);
  ~PhucLoiWindow() override;

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}
  void SelectTab(int32_t tabIndex) override;

  // Reads a welfare list and rebuilds the tabs, sub-tabs, buttons and cells. A list whose group
  // count is negative or whose counts run past its end is logged and changes nothing (false).
  bool ReadPhucLoiData(Message& msg);
  void RefreshClaimBadges();
  // Sends the first claimable reward of every entry.
  void ClaimAllRewards();
  int32_t GetAvailableSpins() const;
  int32_t GetNextSpinReward() const;
  // The claimed answer: the first reward of that id is no longer claimable.
  void OnRewardClaimed(int32_t rewardId);
  // The spin answer: the wheel slows down toward the sector and then announces the reward.
  void OnSpinResult(int32_t spinsUsed, int32_t sector, int32_t reward);
  // Sets each shown claim button's disabled state from its reward.
  void RunFrameLogic();
  // What a region of the window's own painting presses: "Nhận" over a claim button, "Chi tiết"
  // over a details link; empty for the rest.
  std::u16string RegionLabel(const TouchRegion& region) const;
  // A signed count, then that many strings.
  static std::vector<std::u16string> ReadStringArray(Message& msg);
  // The price the purchase question names for an entry.
  static int32_t PackagePrice(int32_t entryId) { return entryId == 14 ? 30000 : 10000; }

  bool IsBuilt() const { return built; }
  int32_t AvailableSpins() const { return GetAvailableSpins(); }
  int32_t NextSpinReward() const { return GetNextSpinReward(); }
  VerticalTabBar* SelectedSubTabBar() const;
  std::shared_ptr<PhucLoi> SelectedEntry() const;
  GridView* SelectedRewardGrid() const;
  const RewardList* SelectedRewards() const;
  const std::vector<std::shared_ptr<Button>>* SelectedClaimButtons() const;
  int32_t SelectedRewardIndex() const { return selectedRewardIndex; }
  int32_t RewardCellWidth() const { return cellWidth; }
  int32_t RewardCellHeight() const { return cellHeight; }
  const std::vector<std::shared_ptr<PhucLoiTong>>& Groups() const { return dataPhucLoi; }
  const std::array<WheelSector, SectorCount>& Sectors() const { return wheelSegments; }
  const std::shared_ptr<Button>& CloseButton() const { return customCloseButton; }
  WheelSpin& Spin() { return spin; }
  int32_t WheelAngle() const { return spin.Angle(); }
  bool IsSpinning() const { return spin.Spinning(); }

  int32_t spinPoints = 0;
  int32_t usedSpins = 0;
  int32_t spinReward = 0;
  int32_t resultSegment = -1;
  int32_t cellWidth = 50;
  int32_t cellHeight = 76;
  int32_t selectedRewardIndex = -1;

 private:
  // Reads the groups into `groups`; false when a count is unusable.
  bool ReadGroups(Message& msg, std::vector<std::shared_ptr<PhucLoiTong>>& groups);
  void ReadEntryText(PhucLoi& entry, const std::u16string& text);
  void BuildControls();
  void BuildCells();
  void StartSpin();
  void ShowBuyQuestion();
  void ShowSlotInfo(const TouchRegion& region, int32_t x, int32_t y);
  void AnnounceSpinReward();
  void PaintSpinEntry(Graphics& g, const PhucLoi& entry);
  void PaintEntryTexts(Graphics& g, const PhucLoi& entry);
  void PaintRewardCells(Graphics& g);
  // Every cell of the selected entry in a shown row: its index, column and row.
  void ForEachShownCell(const std::function<void(size_t, int32_t, int32_t)>& visit) const;
  int32_t BarWidth() const;
  int32_t BarTop() const;
  int32_t SelectedEntryIndex() const;

  std::vector<std::shared_ptr<PhucLoiTong>> dataPhucLoi;
  std::vector<std::vector<RewardList>> rewards;
  std::vector<std::vector<std::shared_ptr<GridView>>> rewardGrids;
  std::vector<std::vector<std::vector<std::shared_ptr<Button>>>> claimButtons;
  std::vector<std::vector<std::vector<std::shared_ptr<NestedScrollView>>>> claimButtonViews;
  std::vector<std::shared_ptr<VerticalTabBar>> subTabBars;
  std::vector<std::shared_ptr<Button>> entryButtons;
  std::shared_ptr<Button> customCloseButton;
  std::array<WheelSector, SectorCount> wheelSegments;
  WheelSpin spin{SlowdownEvery, StartSpeed};
  bool built = false;
};

}  // namespace Nuvero::Game
