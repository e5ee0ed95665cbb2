/*
 * Lays out a skill's description and up to three buttons, then passes presses on to the character
 * window. The constructor fixes the height from the wrapped line count and fills `buttons` and
 * `buttonViews`, which share the header's indexes. Painting, touch regions and clicks all go
 * through those two lists, so a missing button stays as an empty slot instead of shifting the
 * others.
 */
#include "features/items/SkillInfoPopup.h"

#include <algorithm>

#include "data/Caption.h"
#include "features/items/CharacterWindow.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"
#include "ui/UiContainer.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {
constexpr int8_t Vertical = 1;
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t Black = static_cast<int32_t>(0xFF000000u);
}  // namespace

SkillInfoPopup::SkillInfoPopup(int32_t x, int32_t y, int32_t w, UiContainer* owner,
                               const std::u16string& text, bool chooseDisabled, bool addPointsDisabled,
                               bool showActionButtons) {
  buttons.resize(3);
  parent = owner;
  SetXY(x, y);
  lines = GameFont::WrapTextToArray(GameFont::regular, text, w - WrapMargin);
  const int32_t shown = std::min(static_cast<int32_t>(lines.size()), MaxShownLines);
  // Ten or more lines give 13 * 10 + 10 = 140; three lines give 49, which is raised to 100.
  SetSize(w, std::max(MinHeight, LineHeight * shown + 10));

  buttons[CloseButton] =
      std::make_shared<Button>(w - 17, 3, 0, 0, u"", owner, CloseActionId, CloseButtonStyle);
  auto addPoints = std::make_shared<Button>(w - 45, height - ActionRowHeight, 0, 0, Caption::addPoints, owner,
                                            AddPointsActionId, ActionButtonStyle);
  addPoints->SetSize(ActionButtonWidth, ActionButtonHeight);
  // Disabled buttons are still created and keep their slot; IsEnabled is what keeps them from
  // getting a region or acting.
  addPoints->isDisabled = addPointsDisabled;
  auto choose = std::make_shared<Button>(w - 90, height - ActionRowHeight, 0, 0, Caption::choose, owner,
                                         ChooseActionId, ActionButtonStyle);
  choose->SetSize(ActionButtonWidth, ActionButtonHeight);
  choose->isDisabled = chooseDisabled;
  buttons[AddPointsButton] = std::move(addPoints);
  buttons[ChooseButton] = std::move(choose);
  buttonViews = CreateButtonViews(buttons);

  // The area above the action row holds at least one line, so a short description still shows.
  const int32_t textHeight = std::max(LineHeight, LineHeight * shown - ActionRowHeight);
  textView = std::make_shared<ScrollView>(Vertical, 0, 5, w, textHeight, LineHeight,
                                          static_cast<int32_t>(lines.size()));
  // Done last because the slots are emptied in both lists after the views are made. The height
  // then loses the row the buttons stood in, so 140 becomes 114; the text view, ending at 5 + 104
  // = 109, still fits.
  if (!showActionButtons) {
    buttons[AddPointsButton].reset();
    buttons[ChooseButton].reset();
    buttonViews[AddPointsButton].reset();
    buttonViews[ChooseButton].reset();
    SetSize(width, height - ActionRowHeight);
  }
}

std::shared_ptr<Button> SkillInfoPopup::GetButton(size_t index) const {
  return index < buttons.size() ? buttons[index] : nullptr;
}

bool SkillInfoPopup::IsEnabled(size_t index) const {
  // GetButton returns by value; binding it to a const reference keeps that pointer alive to the
  // end of the method.
  const auto& b = GetButton(index);
  return b && !b->isHidden && !b->isDisabled;
}

void SkillInfoPopup::Paint(Graphics& g) {
  const int32_t originX = g.translateX, originY = g.translateY;
  PaintFrame(g, 0, 0, width, height, FrameFillIconId, FrameCornerIconId, FrameEdgeIconId);
  BeginScrollView(g, *textView);
  for (size_t i = 0; i < lines.size(); ++i) {
    GameFont::DrawRichString(GameFont::regular, g, lines[i], LineX,
                             LineHeight * static_cast<int32_t>(i) + LineY, 0, White, Black);
  }
  EndScrollView(g);
  // The scroll bar and buttons are placed from the popup's corner, not the scrolled text, so the
  // saved translation is restored before them.
  TranslateTo(g, originX, originY);
  textView->PaintScrollBar(g, ScrollBarOffsetX, ScrollBarOffsetY);
  PaintButtons(g, buttons, originX, originY);
  TranslateTo(g, originX, originY);
}

void SkillInfoPopup::Update() {
  textView->UpdateScroll();
  UpdateButtonPress(buttons, buttonViews);
}

void SkillInfoPopup::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  for (size_t i = 0; i < buttons.size() && i < buttonViews.size(); ++i) {
    // The enabled test comes first, and it is false for an empty slot, so `buttons[i]` is not null
    // when its action id is read.
    if (IsEnabled(i) && buttonViews[i])
      regions.push_back(buttonViews[i]->CreateRegion(buttons[i]->actionId, this));
  }
  regions.push_back(textView->CreateRegion(TextActionId, this));
  regions.emplace_back(BodyActionId, 0, 0, width, height, textView, this);
}

void SkillInfoPopup::OnClick(const TouchRegion& region, int32_t, int32_t) {
  // The window acts first: closing may drop the last reference to the popup.
  auto* window = dynamic_cast<CharacterWindow*>(parent);
  switch (region.actionId) {
    case ChooseActionId:
      // Checked again at the press, since the region was made earlier and the button's state is
      // public and may have changed since.
      if (!IsEnabled(ChooseButton)) return;
      if (window != nullptr) window->ChooseSelectedSkill();
      RemoveFromParent();
      return;
    case AddPointsActionId:
      if (!IsEnabled(AddPointsButton)) return;
      if (window != nullptr) window->AddPointToSelectedSkill();
      RemoveFromParent();
      return;
    case CloseActionId:
      RemoveFromParent();
      return;
    // Presses on the text and the body end here; they have no action of their own.
    default:
      return;
  }
}

}  // namespace Nuvero::Game
