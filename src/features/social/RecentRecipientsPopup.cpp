/*
 * Shows a small popup with a list of names and a close button, and hands the tapped name to the
 * mail composer. The constructor sizes the frame and the scroll view to the number of names at
 * that moment. CreateTouchRegions ties both the button and the list to this popup, so OnClick
 * decides between filling in a name and just closing. The list is shared with the composer, which
 * is why OnClick checks the row against the current size.
 */
#include "features/social/RecentRecipientsPopup.h"

#include "data/Caption.h"
#include "features/social/MailStyle.h"
#include "features/social/MailboxWindow.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/TextBox.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {
constexpr int32_t TitleColor = MailStyle::LabelColor;
using MailStyle::White;
}  // namespace

RecentRecipientsPopup::RecentRecipientsPopup(int32_t x, int32_t y, int32_t popupWidth, UiContainer* owner,
                                             std::shared_ptr<std::vector<std::u16string>> names)
    : recipientNames(names ? std::move(names) : std::make_shared<std::vector<std::u16string>>()) {
  parent = owner;
  const auto count = static_cast<int32_t>(recipientNames->size());
  // The 25 covers the title and margins: four names give 4 * 15 + 25 = 85. The size is set first
  // because the position and the button below read width.
  SetSize(popupWidth, count * RowHeight + 25);
  SetXY(x - width / 2, y);
  buttons = {std::make_shared<Button>(width - 17, 3, 0, 0, u"", owner, CloseAction, 52)};
  buttonViews = CreateButtonViews(buttons);
  nameListView = std::make_shared<ScrollView>(1, 5, 20, width - 10, count * RowHeight, RowHeight, count);
}

void RecentRecipientsPopup::Paint(Graphics& g) {
  const int32_t originX = g.translateX, originY = g.translateY;
  PaintFrame(g, 0, 0, width, height, -14, 84, 5, 1, 1);
  GameFont::DrawString(GameFont::regular, g, Caption::recentRecipients, 5, 10, 0, TitleColor);
  BeginScrollView(g, *nameListView);
  for (size_t i = 0; i < recipientNames->size(); ++i) {
    const int32_t y = static_cast<int32_t>(i) * RowHeight;
    // Rows out of sight are skipped by their top edge.
    if (nameListView->IsPixelVisible(y))
      GameFont::DrawString(GameFont::regular, g, (*recipientNames)[i], 3, y + 6, 0, White);
  }
  EndScrollView(g);
  TranslateTo(g, originX, originY);
  PaintButtons(g, buttons, originX, originY);
  // The scroll bar is placed relative to the popup, so the origin is put back once more after the
  // buttons.
  TranslateTo(g, originX, originY);
  nameListView->PaintScrollBar(g, -21, -5);
}

void RecentRecipientsPopup::Update() {
  nameListView->UpdateScroll();
  UpdateButtonPress(buttons, buttonViews);
}

void RecentRecipientsPopup::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  if (!buttonViews.empty() && buttonViews[0])
    regions.push_back(buttonViews[0]->CreateRegion(CloseAction, this));
  regions.push_back(nameListView->CreateRegion(NameAction, this));
}

void RecentRecipientsPopup::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (region.actionId == NameAction) {
    const int32_t row = nameListView->selectedIndex;
    // Covers both no selection and a row past the end of the list.
    if (row < 0 || static_cast<size_t>(row) >= recipientNames->size()) return;
    // With any other kind of parent, or before the input exists, the tap only closes the popup.
    if (auto* composer = dynamic_cast<SendMailWindow*>(parent); composer && composer->recipientInput) {
      composer->recipientInput->SetText((*recipientNames)[static_cast<size_t>(row)]);
    }
    RemoveFromParent();
  } else if (region.actionId == CloseAction) {
    RemoveFromParent();
  }
}

}  // namespace Nuvero::Game
