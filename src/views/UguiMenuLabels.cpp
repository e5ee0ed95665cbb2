/*
 * Keeps one text label per menu button and moves or hides them on each Refresh. Buttons and
 * captions are matched by index, so their orders must agree.
 */
#include "views/UguiMenuLabels.h"

#include <string>

#include "data/Caption.h"
#include "render/GameFont.h"
#include "ui/Button.h"
#include "views/UguiDraw.h"
#include "views/UguiScreenElements.h"

namespace Nuvero::Game {

using Localization::Caption;

UguiMenuLabels::UguiMenuLabels(Engine::Platform::RetainedNode* menuLayer) : layer(menuLayer) {}

// Defined here because the header only forward-declares UguiScreenLabel, and unique_ptr needs the
// full type to delete it.
UguiMenuLabels::~UguiMenuLabels() = default;

void UguiMenuLabels::Refresh(int32_t menuState, const std::vector<std::shared_ptr<UiControl>>& buttons) {
  while (labels.size() < buttons.size()) {
    labels.push_back(std::make_unique<UguiScreenLabel>(layer, "menuItem" + std::to_string(labels.size()),
                                                       GameFont::regular, UguiDraw::AlignRight, WhiteColor));
    labels.back()->Hide();
  }
  const auto& texts = Caption::systemMenuItems;
  // Runs over the pool rather than the buttons, so labels left over from a longer list are hidden.
  for (size_t i = 0; i < labels.size(); ++i) {
    const UiControl* button = i < buttons.size() ? buttons[i].get() : nullptr;
    if (menuState != OpenMenuState || button == nullptr || i >= texts.size()) {
      labels[i]->Hide();
      continue;
    }
    const auto* pressable = dynamic_cast<const Button*>(button);
    const int32_t p = pressable != nullptr && pressable->IsPressed() ? 1 : 0;
    // A button at 100, 50 puts its text at 95, 58, or 96, 59 while pressed.
    labels[i]->Show(texts[i], button->cx - 5 + p, button->cy + 8 + p);
  }
}

}  // namespace Nuvero::Game
