#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/ItemOption.h"
#include "features/crafting/EquipBagTabWindow.h"

namespace Nuvero::Game {

class Button;
class GridView;
class Item;

// One kind of Hokage gear upgrade: what it takes, the gem it spends, the options its preview
// adds and its texts. The option rules get the item, its level requirement and, for the tier
// rules, the option template type of the option just walked.
struct HokageUpgradeKind {
  const std::u16string* tabLabel;
  bool (Item::*accepts)() const;
  int32_t gemTemplateId;
  const std::u16string* requirementLine;
  const std::vector<std::u16string>* gemSlotHints;
  // Named by the success line.
  int32_t forgedOptionTemplateId;
  // Appended last to the preview's options.
  const char16_t* marker;
  // The item detail popup's choose and take-out actions.
  int32_t chooseAction;
  int32_t takeOutAction;
  // Inserted before the first option of template type 2.
  std::vector<std::u16string> (*elementPair)(const Item& item);
  // The options a tier rule adds after an option of `optionType`; none when no rule matches.
  std::optional<std::vector<std::u16string>> (*tierOptions)(const Item& item, int32_t levelNeed,
                                                            int32_t optionType);
  // Appends what an option of template type 7 adds.
  void (*typeSevenOptions)(const Item& item, int32_t levelNeed, std::vector<ItemOption>& list);
};

// Gear upgraded into a stronger form by spending gems: the item slot (its preview beside it)
// and six gem cells. A window with a kind builds its preview every tick from the kind's option
// rules and sends the upgrade; one without shows only the slots.
class HokageUpgradeWindow : public EquipBagTabWindow {
 public:
  static constexpr size_t GemSlotCount = 6;
  static constexpr int32_t UpgradeAction = 0;
  static constexpr int32_t FirstSlotAction = 1001;
  static constexpr int32_t ArrowIconId = 95;
  static constexpr int32_t SuccessBlinkTicks = 200;

  HokageUpgradeWindow(MainScreen* screen, const std::u16string& title)
      : EquipBagTabWindow(screen, title), upgradeItems(2), gemItems(GemSlotCount) {}
  HokageUpgradeWindow(MainScreen* screen, const HokageUpgradeKind& kind);
  void Init() override;

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnClose() override;
  void SelectTab(int32_t tabIndex) override;
  void RefreshBagItems() override;

  // The preview of an item upgraded by `kind`: options at level 0 walked through its rules, the
  // marker last, the item's own level, locked.
  static std::shared_ptr<Item> BuildPreview(const HokageUpgradeKind& kind, const Item& item);
  // Gems the item needs: 700 for requirement 60-69, else (requirement / 10) x 100.
  static int32_t GemCost(int32_t levelNeed);
  // Locked silver: 30,000,000 for 50-59, 40,000,000 for 60-69, else 25,000,000.
  static int32_t SilverCost(int32_t levelNeed);

  // Sends the upgrade with an item and at least one gem, else the red hint.
  void SendUpgrade();
  // The server's upgraded item: the gems are spent, the preview slot shows it.
  void OnUpgradeDone(const std::shared_ptr<Item>& item);
  std::u16string GemName() const;
  const HokageUpgradeKind* Kind() const { return kind; }
  std::span<const std::shared_ptr<GridView>> SlotGrids() const { return slotGrids; }

  // 0 the item, 1 its preview.
  std::vector<std::shared_ptr<Item>> upgradeItems;
  std::vector<std::shared_ptr<Item>> gemItems;
  // 0 the item slot, 1 the gem grid, 2 the preview slot.
  std::array<std::shared_ptr<GridView>, 3> slotGrids;
  std::shared_ptr<Button> upgradeButton;
  // 1 the item slot, 2 a gem cell, 3 the preview slot.
  int32_t selectedSlotType = -1;
  bool isUpgradeDone = false;

 private:
  const HokageUpgradeKind* kind = nullptr;
};

class LucDaoUpgradeWindow : public HokageUpgradeWindow {
 public:
  using HokageUpgradeWindow::HokageUpgradeWindow;
};

// Sage weapons.
class HienNhanUpgradeWindow : public HokageUpgradeWindow {
 public:
  static const HokageUpgradeKind& UpgradeKind();
  explicit HienNhanUpgradeWindow(MainScreen* screen) : HokageUpgradeWindow(screen, UpgradeKind()) {}
};

class SharinganUpgradeWindow : public HokageUpgradeWindow {
 public:
  using HokageUpgradeWindow::HokageUpgradeWindow;
};

// Byakugan gear: pants, hooks and pouches.
class ByakuganUpgradeWindow : public HokageUpgradeWindow {
 public:
  static const HokageUpgradeKind& UpgradeKind();
  explicit ByakuganUpgradeWindow(MainScreen* screen) : HokageUpgradeWindow(screen, UpgradeKind()) {}
};

class RinneganUpgradeWindow : public HokageUpgradeWindow {
 public:
  using HokageUpgradeWindow::HokageUpgradeWindow;
};

}  // namespace Nuvero::Game
