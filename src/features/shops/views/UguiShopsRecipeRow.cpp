/*
 * Lays out one recipe as a line of input slots joined by plus signs, then an equals sign, the
 * reward slot and a button. All the parts are built up front for MaxInputs inputs, and later calls
 * only move, fill, show or hide them. Each refresh starts with Begin, which sets the positions
 * that depend on the number of inputs and hides the error; SetInput, SetReward, SetButton and
 * ShowError build on that.
 */
#include "features/shops/views/UguiShopsRecipeRow.h"

#include "core/DecimalParser.h"
#include "render/GameFont.h"
#include "ui/Button.h"
#include "views/UguiButtonWidget.h"
#include "views/UguiDraw.h"
#include "views/UguiItemSlot.h"
#include "views/UguiLabel.h"

namespace Nuvero::Game {

UguiShopsRecipeRow::SlotEntry::SlotEntry(Node* parent, const std::string& name)
    : group(UguiDraw::Group(parent, name, 0, 0)),
      slot(UguiItemSlot::Create(group, "slot")),
      count(UguiDraw::Text(group, "count", *GameFont::regular, u"", CountOffsetX, CountY,
                           UguiDraw::AlignCenter, RedColor)) {}

UguiShopsRecipeRow::SlotEntry::~SlotEntry() = default;

void UguiShopsRecipeRow::SlotEntry::SetVisible(bool visible) {
  UguiDraw::SetVisible(group, visible);
}

void UguiShopsRecipeRow::SlotEntry::Move(int32_t newX) {
  // The position is remembered because SetReward reads it back through X().
  x = newX;
  UguiDraw::MoveGroup(group, x, 0);
}

void UguiShopsRecipeRow::SlotEntry::Set(int32_t newX, const std::shared_ptr<Item>& item,
                                        const std::u16string* emptyLabel, int32_t have) {
  Move(newX);
  slot->Set(0, 0, item, false, -1, emptyLabel);
  // The count's text is rebuilt only when the number changes; 12 is shown as "(12)".
  if (have != appliedHave) {
    appliedHave = have;
    count->SetText(u"(" + DecimalParser::ToText(have) + u")");
  }
}

void UguiShopsRecipeRow::SlotEntry::PaintIslands() {
  // A hidden slot still holds the last item it was given, so its islands are painted only while
  // its group is active.
  if (group->ActiveSelf()) slot->PaintIslands();
}

UguiShopsRecipeRow::UguiShopsRecipeRow(Node* parent) : root(UguiDraw::Group(parent, "recipe", 0, 0)) {
  for (int32_t i = 0; i < MaxInputs; ++i) {
    inputs[static_cast<size_t>(i)] = std::make_unique<SlotEntry>(root, "input" + std::to_string(i));
    // The plus signs have fixed places by index, so Begin only switches them on or off, unlike the
    // equals sign, which moves with the input count.
    plusSigns[static_cast<size_t>(i)] =
        UguiDraw::Text(root, "plus" + std::to_string(i), *GameFont::regular, std::u16string(PlusText),
                       PlusX(i), SignY, UguiDraw::AlignLeft, WhiteColor);
  }
  equalsSign = UguiDraw::Text(root, "equals", *GameFont::regular, std::u16string(EqualsText), 0, SignY,
                              UguiDraw::AlignLeft, RedColor);
  reward = std::make_unique<SlotEntry>(root, "reward");
  locked = UguiDraw::Text(root, "locked", *GameFont::regular, std::u16string(LockedText), 0, LockedY,
                          UguiDraw::AlignCenter, CyanColor);
  buttonWidget = std::make_unique<UguiButtonWidget>(root);
  error = UguiDraw::Text(root, "error", *GameFont::regular, std::u16string(ErrorText), ErrorX, 0,
                         UguiDraw::AlignLeft, RedColor);
}

UguiShopsRecipeRow::~UguiShopsRecipeRow() = default;

void UguiShopsRecipeRow::Begin(int32_t top, int32_t inputCount) {
  UguiDraw::MoveGroup(root, 0, top);
  for (int32_t k = 0; k < MaxInputs; ++k) {
    inputs[static_cast<size_t>(k)]->SetVisible(k < inputCount);
    // A plus sign stands between two inputs: 3 inputs show signs 0 and 1, and a single input shows
    // none.
    UguiDraw::SetVisible(plusSigns[static_cast<size_t>(k)]->Node(), k < inputCount - 1);
  }
  equalsSign->SetPosition(EqualsX(inputCount), SignY);
  reward->Move(RewardX(inputCount));
  locked->SetPosition(RewardX(inputCount) + CountOffsetX, LockedY);
  // Rows are reused, so an error shown for an earlier recipe is cleared here; ShowError therefore
  // has to come after Begin.
  UguiDraw::SetVisible(error->Node(), false);
}

void UguiShopsRecipeRow::SetInput(int32_t index, const std::shared_ptr<Item>& item,
                                  const std::u16string* emptyLabel, int32_t have) {
  // An index outside the built inputs throws instead of writing past them.
  inputs.at(static_cast<size_t>(index))->Set(InputX(index), item, emptyLabel, have);
}

void UguiShopsRecipeRow::SetReward(const std::shared_ptr<Item>& item, const std::u16string* emptyLabel,
                                   int32_t have) {
  // The reward keeps the place Begin gave it, so calling this first would leave it where an
  // earlier recipe had it.
  reward->Set(reward->X(), item, emptyLabel, have);
}

void UguiShopsRecipeRow::SetButton(const std::u16string& text, int32_t windowWidth, int32_t buttonWidth) {
  // The button is made on first use and then kept by the row, so later calls change its text and
  // size in place and the widget stays bound to the same control.
  if (!button)
    button = std::make_shared<Button>(0, 0, buttonWidth, ButtonHeight, text, nullptr, 0, ButtonStyle);
  if (button->text != text) button->text = text;
  if (button->width != buttonWidth || button->height != ButtonHeight)
    button->SetSize(buttonWidth, ButtonHeight);
  if (buttonWidget->Control() != button.get()) buttonWidget->Bind(button.get());
  // Placed from the window's right edge, so the button follows a change of window width.
  buttonWidget->MoveTo(windowWidth - ButtonRightInset, ButtonY);
  buttonWidget->Refresh();
}

void UguiShopsRecipeRow::ShowError() {
  error->SetPosition(ErrorX, ErrorRowOffsetY);
  UguiDraw::SetVisible(error->Node(), true);
}

void UguiShopsRecipeRow::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

void UguiShopsRecipeRow::PaintIslands() {
  // Goes over the unused inputs too; each entry decides for itself whether it is showing.
  for (auto& input : inputs) input->PaintIslands();
  reward->PaintIslands();
}

}  // namespace Nuvero::Game
