#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/TabbedWindow.h"

namespace Nuvero::Game {

class Button;
class GridView;
class Item;
class Message;
class ScrollView;

// The seasonal event: an item exchange, a second exchange that also costs gold (the wedding
// gifts), two rows of point milestones and the event's top list with the rewards of each place.
// Everything it shows comes from the message that opens it; a request only sends, and the server
// answers with a fresh window.
//
// The open message after the function id, big-endian, counts as signed bytes:
//   n x (sbyte recipe id, sbyte m, m x (short id, int need, int held), short reward id, int amount)
//   w x (the same materials, int gold cost, long gold held, short id, int amount, string options)
//   t x (sbyte rank, string name, int points)
//   bool ended, int top reward claimed, 10 x (sbyte k, k x (short id, int amount, string options)),
//   int points, int common claimed mask, int personal claimed mask
// A count that runs past the end, is negative or exceeds the bytes left, or any failure while
// reading, opens the window empty; a message cut inside a number or a text reads the rest as zero.
class EventWindow : public TabbedWindow {
 public:
  static constexpr int8_t ExchangeTabIndex = 3;
  static constexpr int32_t WindowWidth = 360;
  static constexpr int32_t WindowHeight = 255;
  static constexpr int32_t TabListAction = -1000;
  static constexpr int32_t GoldTemplateId = 193;
  static constexpr int32_t MilestoneRewardTemplateId = 419;
  static constexpr int32_t TopRewardGroups = 10;
  static constexpr int32_t TopRowsShown = 10;
  static constexpr int32_t TopRewardSlotCount = 8;
  // Material slots are reachable for the first ten rows and the first ten materials of a row.
  static constexpr int32_t TappableMaterials = 10;

  static constexpr int32_t TabExchange = 0;
  static constexpr int32_t TabWedding = 1;
  static constexpr int32_t TabMilestones = 2;
  static constexpr int32_t TabTopList = 3;

  // Action ids of the regions.
  static constexpr int32_t ExchangeButtonAction = 7000;
  static constexpr int32_t ExchangeMaterialAction = 7100;
  static constexpr int32_t ExchangeRewardAction = 7200;
  static constexpr int32_t ExchangeListAction = 7600;
  static constexpr int32_t WeddingButtonAction = 7300;
  static constexpr int32_t WeddingMaterialAction = 7400;
  static constexpr int32_t WeddingRewardAction = 7500;
  static constexpr int32_t WeddingGoldAction = 7600;
  static constexpr int32_t WeddingListAction = 7700;
  static constexpr int32_t CommonSlotAction = 8000;
  static constexpr int32_t PersonalSlotAction = 8100;
  static constexpr int32_t CommonButtonAction = 8200;
  static constexpr int32_t PersonalButtonAction = 8201;
  static constexpr int32_t TopRowAction = 8500;
  static constexpr int32_t TopSlotAction = 8550;
  static constexpr int32_t TopClaimAction = 8600;
  static constexpr int32_t TopCloseAction = 8601;
  static constexpr int32_t TopOutsideAction = 8602;

  // What a region stands for; clicks act on this, so that ids of long lists never meet.
  struct Target {
    enum class Kind {
      ExchangeButton,
      ExchangeMaterial,
      ExchangeReward,
      WeddingButton,
      WeddingMaterial,
      WeddingReward,
      WeddingGold,
      CommonSlot,
      PersonalSlot,
      CommonButton,
      PersonalButton,
      TopRow,
      TopSlot,
      TopClaim,
      TopClose,
    };
    Kind kind;
    int32_t row = 0;
    int32_t index = 0;
  };

  EventWindow(MainScreen* screen, Message& msg);

  void ReadExchangeItems(Message& msg);
  static std::shared_ptr<Item> NewPreviewItem(int32_t id, int32_t amount);
  bool IsEnough(int32_t row) const;
  bool IsWeddingEnough(int32_t row) const;
  bool CanReceiveMilestone(int32_t rewarded, const std::vector<int32_t>& points) const;

  void RunFrameLogic();
  void UpdateMilestoneButtons();
  void Update() override;
  void Paint(Graphics& g) override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}

  // What a region shows the player: its button's text, "Xem" for a top-list row; empty for slots
  // and lists. The window paints its own buttons, so the debug bridge finds them through this.
  std::u16string RegionLabel(const TouchRegion& region) const;

  void ExchangeItem(int32_t recipe);
  void ExchangeWeddingItem(int32_t recipe);
  void ReceiveMilestone(int32_t type);
  void ReceiveTopReward();

  // ---- Read-only state ----------------------------------------------------------------------
  using Items = std::vector<std::shared_ptr<Item>>;
  using Slots = std::vector<std::shared_ptr<GridView>>;
  using Buttons = std::vector<std::shared_ptr<Button>>;
  const std::shared_ptr<ScrollView>& ExchangeScroll() const { return exchangeScroll; }
  const std::vector<Items>& ExchangeMaterials() const { return materials; }
  const std::vector<std::vector<int32_t>>& ExchangeMaterialNeeds() const { return materialNeeds; }
  const std::vector<std::vector<int32_t>>& ExchangeMaterialHas() const { return materialHas; }
  const Items& ExchangeRewards() const { return rewards; }
  const std::vector<Slots>& ExchangeMaterialSlots() const { return materialSlots; }
  const Slots& ExchangeRewardSlots() const { return rewardSlots; }
  const Buttons& ExchangeButtons() const { return changeButtons; }
  const std::shared_ptr<ScrollView>& WeddingScroll() const { return weddingScroll; }
  const std::vector<Items>& WeddingMaterials() const { return weddingMaterials; }
  const std::vector<std::vector<int32_t>>& WeddingMaterialNeeds() const { return weddingMaterialNeeds; }
  const std::vector<std::vector<int32_t>>& WeddingMaterialHas() const { return weddingMaterialHas; }
  const std::vector<int32_t>& WeddingGoldNeeds() const { return weddingGoldNeeds; }
  const std::vector<int64_t>& WeddingGoldHas() const { return weddingGoldHas; }
  const Items& WeddingGoldItems() const { return weddingGoldItems; }
  const Items& WeddingRewards() const { return weddingRewards; }
  const std::vector<Slots>& WeddingMaterialSlots() const { return weddingMaterialSlots; }
  const Slots& WeddingGoldSlots() const { return weddingGoldSlots; }
  const Slots& WeddingRewardSlots() const { return weddingRewardSlots; }
  const Buttons& WeddingButtons() const { return weddingButtons; }
  int32_t CurrentEventPoint() const { return currentEventPoint; }
  const std::vector<int32_t>& CommonMilestonePoints() const { return commonMilestonePoints; }
  const std::vector<int32_t>& PersonalMilestonePoints() const { return personalMilestonePoints; }
  const Items& CommonMilestoneRewards() const { return commonMilestoneRewards; }
  const Items& PersonalMilestoneRewards() const { return personalMilestoneRewards; }
  const Slots& CommonMilestoneSlots() const { return commonMilestoneSlots; }
  const Slots& PersonalMilestoneSlots() const { return personalMilestoneSlots; }
  const std::shared_ptr<Button>& CommonMilestoneButton() const { return commonMilestoneButton; }
  const std::shared_ptr<Button>& PersonalMilestoneButton() const { return personalMilestoneButton; }
  const std::vector<int8_t>& TopRanks() const { return topRanks; }
  const std::vector<std::u16string>& TopNames() const { return topNames; }
  const std::vector<int32_t>& TopPoints() const { return topPoints; }
  const std::vector<Items>& TopRewards() const { return topRewards; }
  int32_t SelectedTopReward() const { return selectedTopReward; }
  const Slots& TopRewardSlots() const { return topRewardSlots; }
  const std::shared_ptr<Button>& TopRewardButton() const { return topRewardButton; }
  const std::shared_ptr<Button>& TopRewardCloseButton() const { return topRewardCloseButton; }

  // ---- Data ---------------------------------------------------------------------------------
  std::vector<int8_t> recipeIds;
  std::vector<Items> materials;
  std::vector<std::vector<int32_t>> materialNeeds;
  std::vector<std::vector<int32_t>> materialHas;
  Items rewards;
  std::vector<int8_t> weddingRecipeIds;
  std::vector<Items> weddingMaterials;
  std::vector<std::vector<int32_t>> weddingMaterialNeeds;
  std::vector<std::vector<int32_t>> weddingMaterialHas;
  std::vector<int32_t> weddingGoldNeeds;
  std::vector<int64_t> weddingGoldHas;
  Items weddingRewards;
  std::vector<int8_t> topRanks;
  std::vector<std::u16string> topNames;
  std::vector<int32_t> topPoints;
  std::vector<Items> topRewards;
  bool eventEnded = false;
  int32_t topRewarded = 0;
  int32_t selectedTopReward = -1;
  int32_t currentEventPoint = 0;
  int32_t commonMilestoneRewarded = 0;
  int32_t personalMilestoneRewarded = 0;
  Items weddingGoldItems;
  Items commonMilestoneRewards;
  Items personalMilestoneRewards;
  std::vector<int32_t> commonMilestonePoints;
  std::vector<int32_t> personalMilestonePoints;

  // ---- Controls -----------------------------------------------------------------------------
  std::vector<Slots> materialSlots;
  Slots rewardSlots;
  Buttons changeButtons;
  std::shared_ptr<ScrollView> exchangeScroll;
  std::vector<Slots> weddingMaterialSlots;
  Slots weddingGoldSlots;
  Slots weddingRewardSlots;
  Buttons weddingButtons;
  std::shared_ptr<ScrollView> weddingScroll;
  Slots commonMilestoneSlots;
  Slots personalMilestoneSlots;
  std::shared_ptr<Button> commonMilestoneButton;
  std::shared_ptr<Button> personalMilestoneButton;
  Slots topRewardSlots;
  std::shared_ptr<Button> topRewardButton;
  std::shared_ptr<Button> topRewardCloseButton;

 private:
  void LoadEmptyData();
  void ReadMaterials(Message& msg, Items& items, std::vector<int32_t>& needs, std::vector<int32_t>& has);
  void InitExchangeSlots();
  void InitWeddingSlots();
  void InitMilestoneSlots();
  void InitTopRewardSlots();
  bool HasTopGroup() const;
  // A region over an element of a list, in window coordinates, scrolled with the list.
  void AddListRegion(std::vector<TouchRegion>& regions, const ScrollView& list, int32_t action, int32_t x,
                     int32_t y, int32_t w, int32_t h, Target target);
  void AddRegion(std::vector<TouchRegion>& regions, int32_t action, int32_t x, int32_t y, int32_t w,
                 int32_t h, Target target);
  void ShowItem(const std::shared_ptr<Item>& item, int32_t x, int32_t y, int32_t cell);
  void ShowListItem(const ScrollView& list, const GridView& slot, const std::shared_ptr<Item>& item);
  void NoteUntappableSlots();

  // ---- Painting (EventWindowPaint.cpp) ------------------------------------------------------
  void PaintExchangeTab(Graphics& g);
  void PaintWeddingTab(Graphics& g);
  void PaintMilestoneTab(Graphics& g);
  void PaintTopListTab(Graphics& g);
  void PaintMilestoneBox(Graphics& g, int32_t x, int32_t y, const std::u16string& title,
                         const std::vector<int32_t>& points, const Items& items, const Slots& slots,
                         Button& button);
  void PaintMaterials(Graphics& g, const Items& items, const std::vector<int32_t>& needs,
                      const std::vector<int32_t>& has, const Slots& slots, int32_t plusGap,
                      bool plusAfterLast);
  static void PaintButton(Graphics& g, Button& button);

  bool untappableNoted = false;
};

}  // namespace Nuvero::Game
