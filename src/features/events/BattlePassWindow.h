#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/events/BattlePassLayout.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

class Button;
class GridView;
class Item;
class Message;
class ScrollView;

// One level of the track: its free and its VIP reward with their states.
struct BattlePassReward {
  int32_t level = 0;
  std::shared_ptr<Item> freeItem;
  std::shared_ptr<Item> vipItem;
  int32_t freeState = 0;
  int32_t vipState = 0;
};

struct BattlePassTask {
  int8_t id = 0;
  std::u16string name;
  int32_t progress = 0;
  int32_t target = 0;
  int32_t exp = 0;
  int32_t state = 0;
};

// The battle pass: the reward track ("Vé") and the tasks ("Nhiệm vụ") that earn pass experience.
// Everything it shows comes from the message that opens it; a claim or the VIP purchase only sends
// the request, and the server answers with a fresh window.
//
// The open message after the function id, big-endian:
//   short level, int exp, int needed exp, bool VIP bought          (11 bytes)
//   sbyte n, n x (short level, item, sbyte free state, item, sbyte VIP state)
//   sbyte m, m x (sbyte id, string name, int progress, int target, int exp, sbyte state)
// Fewer than 11 bytes, or nothing after the header, give the default data (level 1, 0/500, no
// VIP, no entries), as does a negative count or any failure while reading. A list ends early
// where the bytes do: before an entry with fewer than 4 (reward) or 6 (task) bytes left, and
// before an entry that ran past the end, so that every entry held was read whole.
class BattlePassWindow : public FeatureWindow, public BattlePassLayout {
 public:
  static constexpr int32_t TAB_TICKET = 0;
  static constexpr int32_t TAB_TASK = 1;
  static constexpr int32_t HeaderBytes = 11;
  static constexpr int32_t MinRewardBytes = 4;
  static constexpr int32_t MinTaskBytes = 6;

  // Action ids of the regions.
  static constexpr int32_t TicketTabAction = 8800;
  static constexpr int32_t TaskTabAction = 8801;
  static constexpr int32_t FreeClaimAction = 9000;
  static constexpr int32_t VipClaimAction = 9100;
  static constexpr int32_t TaskClaimAction = 9200;
  static constexpr int32_t BuyVipAction = 9300;
  static constexpr int32_t FreeCellAction = 9400;
  static constexpr int32_t VipCellAction = 9500;
  static constexpr int32_t TicketListAction = 9600;
  static constexpr int32_t TaskListAction = 9700;

  // What a region stands for; clicks act on this, never on the action id's range, so that long
  // lists cannot reach into each other's ids.
  struct Target {
    enum class Kind { FreeCell, VipCell, FreeClaim, VipClaim, TaskClaim, BuyVip };
    Kind kind;
    int32_t index;
  };

  BattlePassWindow(MainScreen* screen, Message& msg);
  explicit BattlePassWindow(MainScreen* screen);

  void ReadData(Message* msg);
  void LoadEmptyData();
  static std::shared_ptr<Item> ReadItem(Message& msg);
  void InitControls();
  // Brings the buttons' texts and enabled states up to date; run every painted frame.
  void RunFrameLogic();
  static int32_t DisplayedProgress(int32_t progress, int32_t target) {
    return BattlePassLayout::DisplayedProgress(progress, target);
  }
  static int32_t SafeProgress(int32_t progress, int32_t target) {
    return DisplayedProgress(progress, target);
  }
  static void UpdateButtonByState(Button& button, int32_t state, bool enabledByPass,
                                  const std::u16string& lockedLabel);

  void Update() override;
  void Paint(Graphics& g) override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}

  void ClaimReward(bool vip, int32_t index);
  void ClaimTask(int32_t index);
  void BuyVip();

  // ---- Read-only state ----------------------------------------------------------------------
  bool IsTicketTab() const { return activeTab == TAB_TICKET; }
  int32_t PassLevel() const { return passLevel; }
  int32_t PassExp() const { return passExp; }
  int32_t PassNeedExp() const { return passNeedExp; }
  bool VipActive() const { return vipActive; }
  const std::vector<BattlePassReward>& Rewards() const { return rewards; }
  const std::vector<BattlePassTask>& Tasks() const { return tasks; }
  const std::shared_ptr<ScrollView>& TicketScroll() const { return ticketScroll; }
  const std::shared_ptr<ScrollView>& TaskScroll() const { return taskScroll; }
  const std::vector<std::shared_ptr<GridView>>& FreeSlots() const { return freeSlots; }
  const std::vector<std::shared_ptr<GridView>>& VipSlots() const { return vipSlots; }
  const std::vector<std::shared_ptr<Button>>& FreeButtons() const { return freeButtons; }
  const std::vector<std::shared_ptr<Button>>& VipButtons() const { return vipButtons; }
  const std::vector<std::shared_ptr<Button>>& TaskButtons() const { return taskButtons; }
  const std::shared_ptr<Button>& VipButton() const { return vipButton; }

  int32_t activeTab = TAB_TICKET;
  int32_t passLevel = 1;
  int32_t passExp = 0;
  int32_t passNeedExp = 500;
  bool vipActive = false;
  std::vector<BattlePassReward> rewards;
  std::vector<BattlePassTask> tasks;
  std::shared_ptr<ScrollView> ticketScroll;
  std::shared_ptr<ScrollView> taskScroll;
  std::vector<std::shared_ptr<GridView>> freeSlots;
  std::vector<std::shared_ptr<GridView>> vipSlots;
  std::vector<std::shared_ptr<Button>> freeButtons;
  std::vector<std::shared_ptr<Button>> vipButtons;
  std::vector<std::shared_ptr<Button>> taskButtons;
  std::shared_ptr<Button> vipButton;

 private:
  void ReadRewards(Message& msg);
  void ReadTasks(Message& msg);
  void ShowItemOf(bool vip, int32_t index);
  // A region over a control of a list, clipped to the list; none when it lies wholly outside.
  void AddListRegion(std::vector<TouchRegion>& regions, const std::shared_ptr<ScrollView>& list,
                     int32_t action, int32_t left, int32_t top, int32_t w, int32_t h, Target target);
  void Toast(const std::u16string& text, int32_t color);

  // ---- Painting (BattlePassWindowPaint.cpp) ---------------------------------------------------
  void PaintTabHeader(Graphics& g, int32_t x, const std::u16string& text, bool selected);
  void PaintTicketTab(Graphics& g);
  void PaintTaskTab(Graphics& g);
  static void PaintBar(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t value, int32_t max);
  static void PaintButton(Graphics& g, Button& button);
};

}  // namespace Nuvero::Game
