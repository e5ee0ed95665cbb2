/*
 * Keeps one choice among buttons that share a RadioGroup. A button joins the group when built and
 * leaves it when destroyed; a click clears the whole group, marks the clicked button and then
 * reports to the parent.
 */
#include "ui/RadioButton.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "ui/CheckBox.h"
#include "ui/UiContainer.h"

namespace Nuvero::Game {

int32_t RadioGroup::GetSelectedIndex() const {
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i] != nullptr && buttons[i]->isSelected) return static_cast<int32_t>(i);
  }
  return -1;
}

RadioButton::RadioButton(int32_t x, int32_t y, std::u16string label, UiContainer* owner,
                         std::shared_ptr<RadioGroup> radioGroup)
    : UiControl(x, y, 0, 0, owner), group(std::move(radioGroup)) {
  if (group) {
    // Compares the position this button is about to take, so it must come before the push. With
    // defaultIndex 1 the first button sees size 0 and stays off, and the second sees 1 and is
    // selected.
    isSelected = static_cast<int32_t>(group->buttons.size()) == group->defaultIndex;
    group->buttons.push_back(this);
  }
  SetText(label);
}

RadioButton::~RadioButton() {
  // The group holds plain pointers, so a destroyed button must leave it; the buttons after it move
  // down one position.
  if (group) std::erase(group->buttons, this);
}

void RadioButton::SetText(const std::u16string& value) {
  text = value;
  SizedEntity::SetSize(LabelWidth(text) + 18, 16);
}

void RadioButton::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  if (isDisabled || isHidden) return;
  regions.emplace_back(group ? group->groupId : 0, 0, 0, width, height, nullptr, this);
}

void RadioButton::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (isDisabled || isHidden || !group) return;
  for (size_t i = 0; i < group->buttons.size(); ++i) {
    RadioButton* button = group->buttons[i];
    if (button == nullptr) continue;
    button->isSelected = false;
    if (button == this) group->defaultIndex = static_cast<int32_t>(i);
  }
  isSelected = true;
  // The selection is updated before this call, so a handler that asks the group for
  // GetSelectedIndex gets the new choice.
  if (parent != nullptr) parent->DispatchAction(region.actionId, std::any(group), this);
  SoundManager::GetInstance().PlayClickSound();
}

void RadioButton::Paint(Graphics& g) {
  if (isHidden) return;
  const bool regionHeld = IsRegionPressed(0);
  const bool darken = !isDisabled && regionHeld;
  if (darken) g.BeginDarken(30);
  IconManager::DrawClientIcon(g, boxImageId, 0, 0, 0, 20);
  if (darken) g.EndDarken();
  if (GameFont::regular) {
    const int32_t white = static_cast<int32_t>(0xFFFFFFFFu);
    // The label moves one pixel right and down while held; a disabled button keeps its place and
    // turns grey.
    if (!isDisabled && (forcePressed || regionHeld)) {
      GameFont::DrawString(GameFont::regular, g, text, 21, 8, 0, white);
    } else {
      GameFont::DrawString(GameFont::regular, g, text, 20, 7, 0,
                           isDisabled ? static_cast<int32_t>(0xFFD0D9DEu) : white);
    }
  }
  if (isSelected) IconManager::DrawClientIcon(g, 11, 0, 4, 4, 20);
}

}  // namespace Nuvero::Game
