/*
 * Keeps raw pointers to a slot's pieces next to a record of the values last applied to them, the
 * basis for reconfiguring a piece only when its inputs differ. The full Set overload takes
 * position, item, selection and placeholder together; the shorter overloads fill in "no icon" or
 * "no label" and forward to it. PaintIslands is a separate step, which is why the glow and its
 * level are members that outlast a Set call. The static helpers work from their arguments alone
 * and need no slot.
 */
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "platform/RetainedNode.h"
#include "platform/RetainedTypes.h"

namespace Nuvero::Game {

// Declared by name only, since the class just holds pointers and references to them; code that
// calls into one of these types needs its header as well.
class IconGlow;
class Item;
class ItemTemplate;
class UguiIcon;
class UguiIsland;
class UguiLabel;
class UguiRectOutline;
class UguiRichText;

// The retained twin of an item's legacy slot icon: a 29 x 29 slot with the
// item's level borders, special icon, stack amount, lock mark, selection
// outline and upgrade glow, or an empty slot with an optional placeholder icon
// and a one- or two-line placeholder label. Every piece is reconfigured only
// when its own inputs (icon id, offset, zoom, material) changed.
class UguiItemSlot {
 public:
  using Node = Engine::Platform::RetainedNode;
  // Marks "nothing applied yet". It has to differ from -1, which the Set overloads pass as a real
  // argument for "no placeholder icon".
  static constexpr int32_t None = std::numeric_limits<int32_t>::min();

  static constexpr int32_t Size = 29;
  static constexpr int32_t SlotIconId = 53;
  static constexpr int32_t BackingColorIconId = -5;
  // A span of 25 from -12 ends at 12, symmetric about 0; the vertical span from -13 ends at 11.
  static constexpr int32_t BackingX = -12;
  static constexpr int32_t BackingY = -13;
  static constexpr int32_t BackingSize = 25;
  static constexpr int32_t CenterX = 14;
  static constexpr int32_t CenterY = 15;
  static constexpr int32_t EmptyCenter = 14;
  static constexpr int32_t EmptyFirstLineY = 10;
  static constexpr int32_t EmptySecondLineY = 18;
  static constexpr int32_t LabelFontType = 5;
  // All bits set, which as an ARGB value is opaque white.
  static constexpr int32_t LabelColor = -1;
  static constexpr int32_t AmountX = 26;
  static constexpr int32_t AmountY = 23;
  static constexpr int32_t AmountColor = -1;
  static constexpr int32_t LockIconId = 44;
  static constexpr int32_t LockX = 3;
  static constexpr int32_t LockY = 3;
  static constexpr int32_t LockWidth = 6;
  static constexpr int32_t LockHeight = 7;
  static constexpr int32_t SelectionRgb = -1;
  // One less than Size: with 29 pixels numbered from 0, the last one is 28.
  static constexpr int32_t SelectionExtent = 28;
  // BorderX and BorderY are the negatives of CenterX and CenterY, so the centre plus this offset
  // is the slot's corner: 14 - 14 = 0 and 15 - 15 = 0.
  static constexpr int32_t BorderX = -14;
  static constexpr int32_t BorderY = -15;
  static constexpr int32_t UnderBorderMinLevel = 17;
  static constexpr int32_t HueShiftMinLevel = 19;
  static constexpr int32_t GlowTint = -93738;
  static constexpr int32_t GlowTintMinLevel = 8;
  static constexpr int32_t GlowTintEndLevel = 10;
  static constexpr int32_t GlowMargin = 100;
  static constexpr int32_t CombatBookItemId = 435;
  static constexpr int32_t CombatBookMinLevel = 17;
  // Ends right below CombatBookTopLevel, so no level falls between the range and the top.
  static constexpr int32_t CombatBookMaxLevel = 39;
  static constexpr int32_t CombatBookTopLevel = 40;
  // Equals CombatBookBaseIconId + (CombatBookTopLevel - CombatBookBaseLevel), that is 12000 + (40
  // - 20) = 12020; changing one of the four numbers alone breaks this match.
  static constexpr int32_t CombatBookTopIconId = 12020;
  static constexpr int32_t CombatBookBaseIconId = 12000;
  static constexpr int32_t CombatBookBaseLevel = 20;
  static constexpr int32_t LevelIconItemId = 48;
  static constexpr int32_t LevelIconMinLevel = 8;
  static constexpr int32_t LevelIconId = 100;
  static constexpr int32_t OptionTotalItemType = 13;
  static constexpr int32_t RefinedItemId = 811;
  static constexpr int32_t RefinedIconId = 1095;
  static constexpr int32_t RefinedIconMinValue = 1600;

  static std::unique_ptr<UguiItemSlot> Create(Node* parent, const std::string& name);
  UguiItemSlot(Node* parent, const std::string& name);
  // Must be defined where UguiRectOutline and UguiIsland are complete types, because the
  // unique_ptr members delete them and this header only declares them.
  ~UguiItemSlot();
  UguiItemSlot(const UguiItemSlot&) = delete;
  UguiItemSlot& operator=(const UguiItemSlot&) = delete;

  // The placeholder label may be null (none).
  void Set(int32_t x, int32_t y, const std::shared_ptr<Item>& item, bool selected, int32_t emptyIconId,
           const std::u16string* emptyLabel);
  void Set(int32_t x, int32_t y, const std::shared_ptr<Item>& item, bool selected) {
    Set(x, y, item, selected, -1, nullptr);
  }
  void Set(int32_t x, int32_t y, const std::shared_ptr<Item>& item, bool selected, int32_t emptyIconId) {
    Set(x, y, item, selected, emptyIconId, nullptr);
  }
  // Hands on the address of the caller's string; a temporary passed here lives until the call has
  // returned.
  void Set(int32_t x, int32_t y, const std::shared_ptr<Item>& item, bool selected,
           const std::u16string& emptyLabel) {
    Set(x, y, item, selected, -1, &emptyLabel);
  }
  // The upgrade glow; called from the view's island painting.
  void PaintIslands();
  void SetVisible(bool visible);

  Node* Root() const { return root; }
  // A reference to the slot's own pointer, so it follows later changes of the member; copy it to
  // hold on to the item.
  const std::shared_ptr<Item>& GetItem() const { return item; }

  // Pieces, for the view's own checks.
  UguiIcon* EmptyIcon() const { return emptyIcon; }
  // The line must be 0 or 1, as the index is not checked.
  UguiLabel* EmptyLabel(int32_t line) const { return emptyLabels[static_cast<size_t>(line)]; }
  Node* ItemGroup() const { return itemGroup; }
  UguiIcon* BorderUnder() const { return borderUnder; }
  UguiIcon* SpecialIcon() const { return specialIcon; }
  UguiIcon* MainIcon() const { return icon; }
  UguiIcon* BorderOver() const { return borderOver; }
  UguiRichText* Amount() const { return amount; }
  UguiIcon* Lock() const { return lockIcon; }
  UguiRectOutline* Selection() const { return selection.get(); }
  // The icon id is the first value of the record; None means that no icon has been applied.
  int32_t AppliedSpecialIconId() const { return appliedSpecial[0]; }
  int32_t AppliedMainIconId() const { return appliedMain[0]; }
  int32_t AppliedEmptyIconId() const { return appliedEmptyIcon; }

  // The amount as shown: 1000000 and above in thousands with "K", above
  // 999999999 in millions with "M".
  static std::u16string AmountText(int32_t amount);
  static int32_t TemplateIconId(const Item& item, const ItemTemplate& itemTemplate);
  // Hue of the level's hue shift (levels 19 and up), 0 below.
  static int32_t LevelHue(int32_t level);

 private:
  void ApplyStatic();
  // Takes a pointer rather than a reference so that null can stand for "no label", distinct from
  // an empty text.
  void ApplyEmptyLabel(const std::u16string* emptyLabel);
  void RunIconLogic();
  // The record is passed by reference with the piece it describes, so one routine can serve
  // several pieces. The three-value records are appliedSpecial and appliedMain.
  void ApplyClientPiece(UguiIcon* piece, std::array<int32_t, 3>& applied, int32_t iconId, int32_t offset);
  // Counterpart for pieces with a material: the two-value records appliedUnder and appliedOver,
  // each with its own material pointer.
  void ApplyCharPiece(UguiIcon* piece, std::array<int32_t, 2>& applied,
                      std::shared_ptr<Engine::Platform::RetainedMaterial>& appliedMaterial, int32_t iconId,
                      const std::shared_ptr<Engine::Platform::RetainedMaterial>& material);
  void ForgetItemPieces();

  Node* root;
  UguiIcon* background;
  UguiIcon* emptyIcon;
  std::array<UguiLabel*, 2> emptyLabels{};
  Node* itemGroup;
  UguiIcon* backing;
  UguiIcon* borderUnder;
  UguiIcon* specialIcon;
  UguiIcon* icon;
  UguiIcon* borderOver;
  Node* glowGroup;
  UguiRichText* amount;
  UguiIcon* lockIcon;
  std::unique_ptr<UguiRectOutline> selection;
  std::unique_ptr<UguiIsland> glowIsland;

  // Shared ownership keeps the item alive for as long as the slot refers to it.
  std::shared_ptr<Item> item;
  int32_t appliedZoom = None;
  int32_t appliedEmptyIcon = None;
  std::u16string appliedLabel;
  // A string has no spare value like None, so this flag tells an empty label from none at all.
  bool hasAppliedLabel = false;
  bool labelHasTwoLines = false;
  int32_t appliedAmount = None;
  std::u16string amountText;
  // Both values are spelled out because an omitted one would start at 0, which could pass for a
  // real input.
  std::array<int32_t, 2> appliedUnder{None, None};
  std::array<int32_t, 2> appliedOver{None, None};
  // Holding the material keeps its address from being reused by another one, so comparing pointers
  // stays meaningful.
  std::shared_ptr<Engine::Platform::RetainedMaterial> appliedUnderMaterial;
  std::shared_ptr<Engine::Platform::RetainedMaterial> appliedOverMaterial;
  std::array<int32_t, 3> appliedSpecial{None, None, None};
  std::array<int32_t, 3> appliedMain{None, None, None};
  // Does not keep its item alive, unlike the shared pointer above, so it can tell which item was
  // meant but not that it still exists.
  const Item* logicItem = nullptr;
  int64_t logicFrame = -1;
  bool iconPainted = false;
  std::shared_ptr<IconGlow> glow;
  int32_t glowLevel = 0;
};

}  // namespace Nuvero::Game
