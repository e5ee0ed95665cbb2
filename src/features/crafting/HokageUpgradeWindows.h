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
// rules, the option template type of the option just walked. A kind without a marker builds no
// preview and has no option rules.
struct HokageUpgradeKind {
  const std::u16string* tabLabel;
  // The bag items its bag tab lists.
  bool (*accepts)(const Item& item);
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
  // Locked silver shown for a requirement of 50-59, of 60-69 and of any other level.
  std::array<int32_t, 3> lockedSilver;
};

// Gear upgraded into a stronger form by spending gems: the item slot (its preview beside it)
// and six gem cells. The window builds its preview every tick from its kind's option rules and
// sends the upgrade.
class HokageUpgradeWindow : public EquipBagTabWindow {
 public:
  static constexpr size_t GemSlotCount = 6;
  static constexpr int32_t UpgradeAction = 0;
  static constexpr int32_t FirstSlotAction = 1001;
  static constexpr int32_t ArrowIconId = 95;
  static constexpr int32_t SuccessBlinkTicks = 200;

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
  // marker last, the item's own level, locked. Null for a kind without a marker.
  static std::shared_ptr<Item> BuildPreview(const HokageUpgradeKind& kind, const Item& item);
  // Gems the item needs: 700 for requirement 60-69, else (requirement / 10) x 100.
  static int32_t GemCost(int32_t levelNeed);
  // The kind's locked silver for a level requirement.
  static int32_t SilverCost(const HokageUpgradeKind& kind, int32_t levelNeed);

  // The cost lines' amounts for the item in the slot; shown only, the server checks them.
  virtual int64_t GemsShown(int32_t levelNeed) const;
  virtual int64_t SilverShown(int32_t levelNeed) const;
  // The hint over the slots and what follows the gem amount.
  virtual std::u16string HintLine() const;
  virtual std::u16string GemCostSuffix() const { return GemName(); }
  // The red toast of an upgrade without an item or without a gem.
  virtual std::u16string MissingPartsToast() const { return HintLine(); }

  // Sends the upgrade with an item and at least one gem, else the red toast.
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

 protected:
  // The request for the item in the slot and the filled gem cells.
  virtual void SendRequest(const Item& item);

 private:
  const HokageUpgradeKind* kind = nullptr;
};

// Takes advanced gear one tier up: Sharingan, Rinnegan, Byakugan and sage gear to the six paths,
// six-paths gear to the heavenly path, heavenly gear to the infinity tier. It builds no preview:
// its preview slot shows the server's item after an upgrade.
class LucDaoUpgradeWindow : public HokageUpgradeWindow {
 public:
  enum class Mode { SixPaths, Heavenly, Infinity };
  static const HokageUpgradeKind& UpgradeKind(Mode mode);

  explicit LucDaoUpgradeWindow(MainScreen* screen);
  // The heavenly and the infinity modes; the marker is not used.
  LucDaoUpgradeWindow(MainScreen* screen, const std::u16string& thienDaoMarker);
  LucDaoUpgradeWindow(MainScreen* screen, int32_t voCucMarker);

  int64_t GemsShown(int32_t levelNeed) const override;
  int64_t SilverShown(int32_t levelNeed) const override;
  std::u16string HintLine() const override;
  std::u16string GemCostSuffix() const override;
  std::u16string MissingPartsToast() const override;

  // The heavenly mode: the input is six-paths gear.
  bool isLucDao = false;
  // The infinity mode: the input is heavenly gear.
  bool isThienDao = false;

 protected:
  void SendRequest(const Item& item) override;

 private:
  LucDaoUpgradeWindow(MainScreen* screen, Mode mode);
  Mode GetMode() const;
};

// Sage weapons.
class HienNhanUpgradeWindow : public HokageUpgradeWindow {
 public:
  static const HokageUpgradeKind& UpgradeKind();
  explicit HienNhanUpgradeWindow(MainScreen* screen) : HokageUpgradeWindow(screen, UpgradeKind()) {}
};

// Shirts, dart tubes and shoes.
class SharinganUpgradeWindow : public HokageUpgradeWindow {
 public:
  static const HokageUpgradeKind& UpgradeKind();
  explicit SharinganUpgradeWindow(MainScreen* screen) : HokageUpgradeWindow(screen, UpgradeKind()) {}
};

// Byakugan gear: pants, hooks and pouches.
class ByakuganUpgradeWindow : public HokageUpgradeWindow {
 public:
  static const HokageUpgradeKind& UpgradeKind();
  explicit ByakuganUpgradeWindow(MainScreen* screen) : HokageUpgradeWindow(screen, UpgradeKind()) {}
};

// Headbands, ropes and gloves.
class RinneganUpgradeWindow : public HokageUpgradeWindow {
 public:
  static const HokageUpgradeKind& UpgradeKind();
  explicit RinneganUpgradeWindow(MainScreen* screen) : HokageUpgradeWindow(screen, UpgradeKind()) {}
};

}  // namespace Nuvero::Game
