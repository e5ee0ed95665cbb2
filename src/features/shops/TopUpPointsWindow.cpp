/*
 * Wraps the reward text once when the page is built and puts the points into it at each paint. The
 * constructor makes infoView last, so an exception before that leaves it null; painting, scrolling
 * and touch regions each check for this and skip the text. The claim button just sends its
 * request, with no check of the points here.
 */
#include "features/shops/TopUpPointsWindow.h"

#include <exception>

#include "core/Message.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game {

using Localization::Caption;

TopUpPointsWindow::TopUpPointsWindow(MainScreen* ownerScreen, Message& msg)
    : SmallDialogWindow(ownerScreen, WindowWidth, WindowHeight) {
  try {
    AddCenterButton(Caption::claimReward, ClaimAction);
    topUpPoints = msg.ReadInt();
    // This must follow the read: a message that is too short counts as 0 points, and the page
    // still gets its text.
    if (msg.RanPastEnd()) {
      topUpPoints = 0;
      Utils::Println("TopUpPointsWindow: the message ends before the points; showing 0");
    }
    const int32_t textWidth = width - TextWidthTrim;
    infoLines = GameFont::WrapTextToArray(GameFont::regular, Caption::accumulatedTopUpRewardsInfo, textWidth);
    // The view's item count is fixed here, so infoLines must not change size afterwards.
    infoView = std::make_shared<ScrollView>(1, TextX, TextY, textWidth, TextHeight, LineHeight,
                                            static_cast<int32_t>(infoLines.size()));
  } catch (const std::exception& error) {
    Utils::Println(error, "TopUpPointsWindow");
  }
}

std::u16string TopUpPointsWindow::WithPoints(const std::u16string& templ, int32_t points) {
  return Utils::ReplaceAll(templ, Utils::NumberFormat(points));
}

void TopUpPointsWindow::Paint(Graphics& g) {
  SmallDialogWindow::Paint(g);
  if (!infoView) return;
  BeginScrollView(g, *infoView);
  for (size_t i = 0; i < infoLines.size(); ++i) {
    const auto index = static_cast<int32_t>(i);
    if (!infoView->IsItemVisible(index)) continue;
    // The number goes in after wrapping, so it does not move the line breaks, and the stored
    // template stays intact for the next frame.
    const std::u16string line = i == 0 ? WithPoints(infoLines[0], topUpPoints) : infoLines[i];
    GameFont::DrawString(GameFont::regular, g, line, 0, LineTop + LineHeight * index, 0, LineColor);
  }
  EndScrollView(g);
}

void TopUpPointsWindow::Update() {
  if (infoView) infoView->UpdateScroll();
}

void TopUpPointsWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  // The page cannot be moved: no drag region, only the text's scroll.
  if (infoView) regions.push_back(infoView->CreateRegion(ScrollAction, this));
}

void TopUpPointsWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  SmallDialogWindow::OnClick(region, x, y);
  if (region.actionId != ClaimAction) return;
  try {
    GameService::ClaimTopUpPointsReward();
  } catch (const std::exception& error) {
    Utils::Println(error, "TopUpPointsWindow.OnClick");
  }
}

}  // namespace Nuvero::Game
