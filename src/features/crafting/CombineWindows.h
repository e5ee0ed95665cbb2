#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "features/crafting/EquipBagTabWindow.h"

namespace Nuvero::Game {

class Button;
class GridView;
class Item;

// How a combine window previews its result from the placed materials.
enum class CombinePreviewRule : uint8_t {
  // The main item with the options of every material summed; level = materials - 1.
  Standard,
  // Standard, plus one option per other costume named like an option template.
  Costume,
  // Tantos summed onto the main one, or enough fragments forged into a new tanto.
  Tanto,
};

// Which bag items a combine window lists and accepts.
enum class CombineFilter : uint8_t {
  // Template type = the member's item type, never expires, level 0, within the player's level.
  OfItemType,
  Costume,
  Tanto,
  Aura,
};

// The texts of one combine window; the aura window builds its own from the type name.
struct CombineTexts {
  std::u16string title;
  // Painted at the top of the page and toasted red when the combine is refused.
  std::u16string instruction;
  std::u16string noMain;
  std::u16string confirm;
  std::u16string chooseHint;
  std::u16string buttonHint;
  std::u16string duplicate;
};

// One member of the combine window family.
struct CombineMember {
  // The window's class as the send log names it; null: sends are not logged.
  const char* sendLogName;
  // The item template type combined; -1 for the costume and aura windows.
  int32_t itemType;
  // The request's command, also the first open-function id.
  int8_t command;
  // The open-function ids of the window (0: none).
  std::array<int32_t, 2> openIds;
  // The preview region is base + 1, the material grid base + 3.
  int32_t actionBase;
  int32_t confirmAction;
  CombinePreviewRule rule;
  CombineFilter filter;
};

// Gear combined from several pieces of one kind: up to 25 materials taken from the bag or the
// worn sets, one of them the main item whose template the result keeps. Tab 0 shows the
// materials, the preview of the result and its gold fee; "Ghép" asks, then sends one request
// naming the container cell of every material. The members differ only by their row of
// `Members()` and their texts.
class CombineWindow : public EquipBagTabWindow {
 public:
  static constexpr size_t MaterialSlotCount = 25;
  static constexpr int32_t MaterialColumns = 5;
  static constexpr int32_t CombineAction = 0;
  static constexpr int32_t FeePerLevel = 6;
  static constexpr int32_t PreviewGrid = 0;
  static constexpr int32_t MaterialGrid = 2;

  // The rows: wings, eyes, pets, fashion, tanto, costumes, aura family.
  static const std::array<CombineMember, 7>& Members();

  CombineWindow(MainScreen* screen, const CombineMember& member, CombineTexts texts);
  void Init() override;

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnClose() override;
  void SelectTab(int32_t tabIndex) override;
  void RefreshBagItems() override;

  // Makes the item the main one and rebuilds the preview by the member's rule.
  virtual void SetMainItem(std::shared_ptr<Item> item);
  // Refuses without a preview of level 1 or more; with `askConfirm` asks first, else sends.
  void SendCombine(bool askConfirm);
  void SelectGridCell(GridView& grid, int32_t index);
  // The server's combined item: the materials are gone, the preview shows it.
  void OnCombineDone(const std::shared_ptr<Item>& item);
  // Keeps the main item among the materials: a lost one is cleared, then the first filled
  // slot takes the role on the next call.
  void ReconcileMainItem();
  // Whether the bag list shows the item.
  bool AcceptsBagItem(const Item& item) const;

  const CombineMember& Member() const { return member; }
  const CombineTexts& Texts() const { return texts; }
  std::span<const std::shared_ptr<GridView>> SlotGrids() const { return slotGrids; }

  std::vector<std::shared_ptr<Item>> mainItems;
  std::vector<std::shared_ptr<Item>> materialItems;
  // 0 the preview slot, 1 an unused second slot, 2 the material grid.
  std::array<std::shared_ptr<GridView>, 3> slotGrids;
  std::shared_ptr<Button> combineButton;
  // 1 after the preview slot was tapped, 0 after a material cell.
  int32_t selectedSlotType = -1;
  std::shared_ptr<Item> previewItem;
  bool isCombineDone = false;

 private:
  void BuildStandardPreview(const std::shared_ptr<Item>& main);
  void BuildTantoPreview(const std::shared_ptr<Item>& main);

  const CombineMember& member;
  CombineTexts texts;
};

class GhepCanhWindow : public CombineWindow {
 public:
  static constexpr int32_t TargetType = 18;
  explicit GhepCanhWindow(MainScreen* screen);
};

class GhepMatWindow : public CombineWindow {
 public:
  static constexpr int32_t TargetType = 17;
  explicit GhepMatWindow(MainScreen* screen);
};

class GhepPetWindow : public CombineWindow {
 public:
  static constexpr int32_t TargetType = 40;
  explicit GhepPetWindow(MainScreen* screen);
};

class GhepThoiTrangWindow : public CombineWindow {
 public:
  static constexpr int32_t TargetType = 16;
  explicit GhepThoiTrangWindow(MainScreen* screen);
};

class GhepTantoWindow : public CombineWindow {
 public:
  static constexpr int32_t TantoType = 15;
  static constexpr int32_t FragmentId = 1082;
  explicit GhepTantoWindow(MainScreen* screen);
  // A tanto fragment: item 1082, or a stackable whose name speaks of a tanto fragment.
  static bool IsManhTanto(const Item* item);
  // A fragment, or a type-15 item that never expires and whose level the player has reached.
  static bool CanUseMaterial(const Item* item);
  // The fragments a base tanto template needs and the template they give.
  struct Forging {
    int32_t fragments;
    int32_t templateId;
  };
  // No base tanto: -1.
  static Forging ForgingFor(int32_t baseTemplateId);
};

class GhepCaiTrangWindow : public CombineWindow {
 public:
  explicit GhepCaiTrangWindow(MainScreen* screen);
};

// The aura family: aura (44), effect (45) and soul-ring (46) items, or one of them.
class GhepHaoQuangWindow : public CombineWindow {
 public:
  // Any aura-family type, titled "Ghep Hao Quang".
  explicit GhepHaoQuangWindow(MainScreen* screen);
  GhepHaoQuangWindow(MainScreen* screen, int32_t type);
  // 44 "Aura", 45 "Hieu Ung", 46 "Hon Hoan", else "Hao Quang".
  static std::u16string TypeName(int32_t type);
  static bool IsHaoQuangType(const Item* item);
  // With a negative target type any aura-family item, else that template type.
  static bool IsOfTargetType(int32_t targetType, const Item* item);
  bool IsTargetType(const Item* item) const { return IsOfTargetType(targetType, item); }
  // The target type and, once a main item is placed, the main item's type.
  bool CanUseMaterial(const Item* item) const;
  const std::u16string& Title() const { return title; }
  int32_t TargetType() const { return targetType; }

  int32_t targetType = -1;
  std::u16string title;
};

}  // namespace Nuvero::Game
