#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class Button;
class Item;
class UguiButtonWidget;
class UguiItemSlot;
class UguiLabel;

// One row of an exchange counter's list: up to four inputs with "+" between them, "=" and the
// reward with its lock note, each item with the player's count under it, and the exchange button
// at the right end. The row's place in the list is its top; everything else is in row
// coordinates.
class UguiShopsRecipeRow {
 public:
  using Node = Engine::Platform::RetainedNode;

  static constexpr int32_t MaxInputs = 4;
  static constexpr int32_t FirstSlotX = 16;
  static constexpr int32_t SlotStep = 53;
  static constexpr int32_t SlotSize = 30;
  static constexpr int32_t SignGap = 9;
  static constexpr int32_t SignY = 9;
  static constexpr int32_t EqualsInset = 7;
  static constexpr int32_t RewardGap = 18;
  static constexpr int32_t CountOffsetX = 15;
  static constexpr int32_t CountY = 32;
  static constexpr int32_t LockedY = 44;
  static constexpr int32_t ButtonRightInset = 73;
  static constexpr int32_t ButtonY = 4;
  static constexpr int32_t ButtonHeight = 20;
  static constexpr int32_t ButtonStyle = 7;
  static constexpr int32_t ErrorX = 24;
  static constexpr int32_t ErrorRowOffsetY = 10;
  static constexpr int32_t WhiteColor = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t RedColor = static_cast<int32_t>(0xFFFF0000u);
  static constexpr int32_t CyanColor = static_cast<int32_t>(0xFF00FFFFu);
  static constexpr std::u16string_view PlusText = u"+";
  static constexpr std::u16string_view EqualsText = u"=";
  static constexpr std::u16string_view LockedText = u"(Khoa)";
  static constexpr std::u16string_view ErrorText = u"Dong loi";

  static constexpr int32_t InputX(int32_t index) { return FirstSlotX + SlotStep * index; }
  static constexpr int32_t PlusX(int32_t index) { return InputX(index) + SlotSize + SignGap; }
  static constexpr int32_t EqualsX(int32_t inputCount) { return InputX(inputCount) - EqualsInset; }
  static constexpr int32_t RewardX(int32_t inputCount) { return EqualsX(inputCount) + RewardGap; }

  // One item slot with the count under it.
  class SlotEntry {
   public:
    SlotEntry(Node* parent, const std::string& name);
    ~SlotEntry();
    SlotEntry(const SlotEntry&) = delete;
    SlotEntry& operator=(const SlotEntry&) = delete;

    void SetVisible(bool visible);
    void Move(int32_t x);
    // The empty label (may be null) shows in the slot when it holds no item.
    void Set(int32_t x, const std::shared_ptr<Item>& item, const std::u16string* emptyLabel, int32_t have);
    void PaintIslands();

    int32_t X() const { return x; }
    Node* Group() const { return group; }
    UguiItemSlot* Slot() const { return slot.get(); }
    UguiLabel* Count() const { return count; }

   private:
    Node* group;
    std::unique_ptr<UguiItemSlot> slot;
    UguiLabel* count;
    int32_t appliedHave = INT_MIN;
    int32_t x = 0;
  };

  explicit UguiShopsRecipeRow(Node* parent);
  ~UguiShopsRecipeRow();
  UguiShopsRecipeRow(const UguiShopsRecipeRow&) = delete;
  UguiShopsRecipeRow& operator=(const UguiShopsRecipeRow&) = delete;

  // Places the row and lays it out for that many inputs; the error text hides.
  void Begin(int32_t top, int32_t inputCount);
  void SetInput(int32_t index, const std::shared_ptr<Item>& item, const std::u16string* emptyLabel,
                int32_t have);
  void SetReward(const std::shared_ptr<Item>& item, const std::u16string* emptyLabel, int32_t have);
  void SetButton(const std::u16string& text, int32_t windowWidth, int32_t buttonWidth);
  // Shows "Dong loi" where the window writes it for a row it cannot draw.
  void ShowError();
  void SetVisible(bool visible);
  void PaintIslands();

  Node* Root() const { return root; }
  SlotEntry& Input(int32_t index) { return *inputs[static_cast<size_t>(index)]; }
  SlotEntry& Reward() { return *reward; }
  UguiLabel* Plus(int32_t index) const { return plusSigns[static_cast<size_t>(index)]; }
  UguiLabel* EqualsSign() const { return equalsSign; }
  UguiLabel* Locked() const { return locked; }
  UguiLabel* Error() const { return error; }
  UguiButtonWidget* ButtonWidget() const { return buttonWidget.get(); }
  Button* LegacyButton() const { return button.get(); }

 private:
  Node* root;
  std::array<std::unique_ptr<SlotEntry>, MaxInputs> inputs;
  std::array<UguiLabel*, MaxInputs> plusSigns{};
  UguiLabel* equalsSign;
  std::unique_ptr<SlotEntry> reward;
  UguiLabel* locked;
  std::unique_ptr<UguiButtonWidget> buttonWidget;
  UguiLabel* error;
  std::shared_ptr<Button> button;
};

}  // namespace Nuvero::Game
