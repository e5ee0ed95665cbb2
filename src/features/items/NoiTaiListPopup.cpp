/*
 * Wraps every catalogue entry into display lines once, in the constructor, so a catalogue that
 * changes later does not alter an open popup. Paint, Update and CreateTouchRegions then work from
 * the same scroll view, which was sized by the number of those lines. The confirm button exists
 * twice, as a button to draw and as a view that supplies its touch region, and both lists share
 * one index. A press comes back through OnClick, where only the confirm action does anything.
 */
#include "features/items/NoiTaiListPopup.h"

#include "data/Caption.h"
#include "data/DataCenter.h"
#include "game/GameScreen.h"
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

// Returns a copy, or an empty list when there is no game screen; the popup then shows its EMPTY
// text.
std::vector<std::u16string> ScreenCatalogue() {
  const auto screen = GameScreen::GetInstanceOrNull();
  return screen ? screen->catalogNoiTai : std::vector<std::u16string>{};
}
}  // namespace

NoiTaiListPopup::NoiTaiListPopup(UiContainer* owner) : NoiTaiListPopup(owner, ScreenCatalogue()) {}

NoiTaiListPopup::NoiTaiListPopup(UiContainer* owner, const std::vector<std::u16string>& catalogue) {
  parent = owner;
  SetSize(PopupWidth, PopupHeight);
  // Centred on the screen whatever the window's place.
  const auto& data = DataCenter::GetInstance();
  const int32_t px = owner != nullptr ? owner->cx : 0, py = owner != nullptr ? owner->cy : 0;
  // The popup's position is relative to its owner, so the owner's own offset is taken off. On a
  // screen 480 wide with the owner at x 100, x is (480 - 270) / 2 - 100 = 5.
  SetXY((data.widthScreen - width) / 2 - px, (data.heightScreen - height) / 2 - py);
  for (const auto& entry : catalogue) {
    // One entry may become several lines, and the scroll view below counts lines, not entries.
    auto wrapped = GameFont::WrapTextToArray(GameFont::regular, entry, width - WrapMargin);
    lines.insert(lines.end(), wrapped.begin(), wrapped.end());
  }
  listView = std::make_shared<ScrollView>(Vertical, 6, 28, width - 12, height - 60, LINE_H,
                                          static_cast<int32_t>(lines.size()));
  auto confirm =
      std::make_shared<Button>(width - 53, height - 26, 0, 0, Caption::confirm, owner, CMD_DONG, 7);
  confirm->SetSize(49, 22);
  buttons = {confirm};
  buttonViews = CreateButtonViews(buttons);
}

std::shared_ptr<Button> NoiTaiListPopup::GetButton(size_t index) const {
  return index < buttons.size() ? buttons[index] : nullptr;
}

void NoiTaiListPopup::Paint(Graphics& g) {
  const int32_t originX = g.translateX, originY = g.translateY;
  PaintFrame(g, 0, 0, width, height, FrameFillIconId, FrameCornerIconId, FrameEdgeIconId);
  GameFont::DrawText(GameFont::regular, g, TITLE, TitleX, TitleY, 0, TitleColor, TitleBorder);
  PaintFrame(g, ListInset, listView->cy - ListInset, width - 2 * ListInset, listView->height + 2 * ListInset,
             ListFillIconId, FrameCornerIconId, FrameEdgeIconId);
  if (lines.empty()) {
    GameFont::DrawText(GameFont::regular, g, EMPTY, width / 2, height / 2, Graphics::AlignCenter, EmptyColor,
                       0);
  } else {
    BeginScrollView(g, *listView);
    for (size_t i = 0; i < lines.size(); ++i) {
      const int32_t p = LINE_H * static_cast<int32_t>(i);
      // Rows out of view are skipped, so a long catalogue costs no text drawing for them.
      if (listView->IsPixelVisible(p))
        GameFont::DrawText(GameFont::regular, g, lines[i], LineX, p + LineOffsetY, 0, LineColor, 0);
    }
    EndScrollView(g);
  }
  // The buttons are placed from the popup's corner, so the translation saved on entry is put back
  // first.
  TranslateTo(g, originX, originY);
  PaintButtons(g, buttons, originX, originY);
  TranslateTo(g, originX, originY);
}

void NoiTaiListPopup::Update() {
  listView->UpdateScroll();
  UpdateButtonPress(buttons, buttonViews);
}

void NoiTaiListPopup::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  // Index 0 is the confirm button, the only one the constructor makes. The whole-popup region goes
  // in last, after the two smaller ones it overlaps.
  regions.push_back(buttonViews[0]->CreateRegion(CMD_DONG, this));
  regions.push_back(listView->CreateRegion(CMD_SCROLL, this));
  regions.emplace_back(WholePopupActionId, 0, 0, width, height, nullptr, this);
}

void NoiTaiListPopup::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (region.actionId == CMD_DONG) Close();
}

}  // namespace Nuvero::Game
