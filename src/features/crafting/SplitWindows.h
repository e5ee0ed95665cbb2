#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "features/crafting/EquipBagTabWindow.h"

namespace Nuvero::Game {

class Button;
class GridView;
class Item;

// Which bag and worn items a split window lists and takes. Each takes only combined items
// (level above 0) that never expire.
enum class SplitFilter : uint8_t {
  // Template type = the member's item type.
  OfItemType,
  Costume,
  // The aura window's target type.
  Aura,
};

// The texts of one split window; the aura window builds its own from the type name.
struct SplitTexts {
  // The first tab's label.
  std::u16string title;
  // The page's top line; toasted red when "Tách" finds nothing to split (`emptyError`).
  std::u16string instruction;
  std::u16string requirement;
  // Shown white after a tap on the empty main slot.
  std::u16string prompt;
  std::u16string confirm;
  std::u16string success;
  std::u16string emptyError;
};

// The captions a member's texts come from (null: built another way).
struct SplitCaptions {
  const std::u16string* title;
  const std::u16string* instruction;
  const std::u16string* requirement;
  const std::u16string* prompt;
  const std::u16string* confirm;
  const std::u16string* success;
};

// One member of the split window family.
struct GearSplitMember {
  // The item template type split; -1 for the costume and aura windows.
  int32_t itemType;
  int8_t previewCommand;
  int8_t splitCommand;
  // The main slot's region is base + 1, the parts grid's base + 3.
  int32_t actionBase;
  int32_t confirmAction;
  SplitFilter filter;
  // Shows a preview of its own until the server's arrives.
  bool previewsLocally;
  SplitCaptions captions;
};

// A combined gear item split back into what it was combined from. Tab 0 holds the main slot
// and a grid of 4 x 5 parts: a chosen item asks the server for the parts (the preview), "Tách"
// asks, then sends the split; the answer shows the item the split gives back. The members
// differ only by their row of `Members()` and their texts.
class GearSplitWindowBase : public EquipBagTabWindow {
 public:
  static constexpr size_t PartCells = 20;
  static constexpr int32_t PartColumns = 4;
  static constexpr int32_t PartRows = 5;
  // The parts grid numbers its cells with this row stride.
  static constexpr int32_t PartSelectionStride = 5;
  static constexpr int32_t SplitAction = 0;
  static constexpr int32_t MainGrid = 0;
  static constexpr int32_t PartsGrid = 2;
  // Option templates of this type name the costumes a costume was combined from.
  static constexpr int8_t CostumeNameOptionType = 14;

  enum MemberRow : size_t { Pet, Wings, Eyes, Tanto, Fashion, Costume, Aura };
  static const std::array<GearSplitMember, 7>& Members();

  GearSplitWindowBase(MainScreen* screen, const GearSplitMember& member, SplitTexts texts);
  void Init() override;

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  // Any selection leaves a shown result, its item with it.
  void SelectTab(int32_t tabIndex) override;
  void RefreshBagItems() override;

  // Whether the bag list and the item popup offer the item.
  bool AcceptsItem(const Item* item) const;
  // Asks for the parts of the item in the main slot (the popup calls it after placing one).
  void RequestSplitPreview();
  // Refuses without a combined item; with `askConfirm` asks first, else sends.
  void SendSplit(bool askConfirm);
  void SelectGridCell(GridView& grid, int32_t index);
  // The server's parts of the held item: shown from the next update on.
  void OnSplitPreview(std::vector<std::shared_ptr<Item>> parts);
  // The server split the item: `item` (index -1) is what it gave back.
  void OnSplitDone(const std::shared_ptr<Item>& item);
  // The cell of `resultItems` a selection of the parts grid shows; -1 for none.
  static int32_t PartOfSelection(int32_t selection);
  // The costume's own preview: its plain template, then one locked item per option of type 14
  // named like an item template.
  static void BuildCostumePreview(const Item& costume, std::vector<std::shared_ptr<Item>>& cells);

  const GearSplitMember& Member() const { return member; }
  const SplitTexts& Texts() const { return texts; }
  std::span<const std::shared_ptr<GridView>> SlotGrids() const { return slotGrids; }

  std::vector<std::shared_ptr<Item>> sourceItems;
  std::vector<std::shared_ptr<Item>> resultItems;
  std::optional<std::vector<std::shared_ptr<Item>>> serverResultItems;
  // 0 the main slot, 1 a second slot never painted, 2 the parts grid.
  std::array<std::shared_ptr<GridView>, 3> slotGrids;
  std::shared_ptr<Button> splitButton;
  // 1 after the main slot was tapped with an item, 0 after a part.
  int32_t selectedSlotType = -1;
  bool isSplitDone = false;

 private:
  void OpenMainSlot(const TouchRegion& region);
  void OpenPart(const TouchRegion& region);

  const GearSplitMember& member;
  SplitTexts texts;
};

class TachPetWindow : public GearSplitWindowBase {
 public:
  static constexpr int32_t ITEM_TYPE = 40;
  explicit TachPetWindow(MainScreen* screen);
};

class TachCanhWindow : public GearSplitWindowBase {
 public:
  static constexpr int32_t ITEM_TYPE = 18;
  explicit TachCanhWindow(MainScreen* screen);
};

class TachMatWindow : public GearSplitWindowBase {
 public:
  static constexpr int32_t ITEM_TYPE = 17;
  explicit TachMatWindow(MainScreen* screen);
};

class TachTantoWindow : public GearSplitWindowBase {
 public:
  static constexpr int32_t ITEM_TYPE = 15;
  explicit TachTantoWindow(MainScreen* screen);
};

class TachThoiTrangWindow : public GearSplitWindowBase {
 public:
  static constexpr int32_t ITEM_TYPE = 16;
  explicit TachThoiTrangWindow(MainScreen* screen);
};

class TachCaiTrangWindow : public GearSplitWindowBase {
 public:
  explicit TachCaiTrangWindow(MainScreen* screen);
};

// The aura family's split window: aura (44), effect (45) or soul-ring (46) items, or any of
// them with no type.
class TachHaoQuangWindow : public GearSplitWindowBase {
 public:
  explicit TachHaoQuangWindow(MainScreen* screen);
  TachHaoQuangWindow(MainScreen* screen, int32_t type);
  // The window's texts for a target type.
  static SplitTexts TextsFor(int32_t type);
  bool IsTargetType(const Item* item) const;
  const std::u16string& Title() const { return title; }
  int32_t TargetType() const { return targetType; }

  int32_t targetType = -1;
  std::u16string title;
};

}  // namespace Nuvero::Game
