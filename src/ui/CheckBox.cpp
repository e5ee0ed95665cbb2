/*
 * Draws and runs a box with a label whose owner hears of each flip through DispatchAction. The
 * isDisabled and isHidden flags are read again at each press test, region build and click, while
 * painting stops only for a hidden box.
 */
#include "ui/CheckBox.h"

#include "audio/SoundManager.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "ui/UiContainer.h"

namespace Nuvero::Game {

namespace {
constexpr int32_t Disabled = static_cast<int32_t>(0xFFD0D9DEu);
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
}  // namespace

int32_t LabelWidth(const std::u16string& text) {
  return GameFont::regular ? GameFont::GetWidth(GameFont::regular, text) : 0;
}

CheckBox::CheckBox(int32_t x, int32_t y, std::u16string label, UiContainer* owner, int32_t action)
    : UiControl(x, y, 0, 0, owner), text(std::move(label)), actionId(action) {
  // The 20 added pixels are the column before the label: a 35-pixel label gives 55 x 16, and with
  // no font loaded the width is 20.
  SizedEntity::SetSize(LabelWidth(text) + 20, 16);
}

bool CheckBox::IsPressed() const {
  if (isDisabled || isHidden) return false;
  return forcePressed || IsRegionPressed(0);
}

void CheckBox::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  if (isDisabled || isHidden) return;
  regions.emplace_back(actionId, 0, 0, width, height, nullptr, this);
}

void CheckBox::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (isDisabled || isHidden) return;
  isChecked = !isChecked;
  // The flip comes first, so the std::any holds a bool with the new state.
  if (parent != nullptr) parent->DispatchAction(region.actionId, std::any(isChecked), this);
  SoundManager::GetInstance().PlayClickSound();
}

void CheckBox::Paint(Graphics& g) {
  if (isHidden) return;
  const bool pressed = IsPressed();
  if (pressed) g.BeginDarken(30);
  IconManager::DrawClientIcon(g, boxImageId, 0, 0, 0, 20);
  if (pressed) g.EndDarken();
  if (GameFont::regular) {
    // IsPressed is false for a disabled box, so the pressed label needs no Disabled colour.
    if (pressed) {
      GameFont::DrawString(GameFont::regular, g, text, 21, 8, 0, White);
    } else {
      GameFont::DrawString(GameFont::regular, g, text, 20, 7, 0, isDisabled ? Disabled : White);
    }
  }
  if (isChecked) IconManager::DrawClientIcon(g, 9, 0, 2, 3, 20);
}

}  // namespace Nuvero::Game
