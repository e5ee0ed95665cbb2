/*
 * Shows a small popup with the title and description of one prize, found by its reward id. The
 * constructor looks the text up and wraps it once; painting, scrolling and touch then work from
 * those stored lines and one scroll view.
 */
#include "features/events/RewardInfoPopup.h"

#include <utility>

#include "data/Caption.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int8_t Vertical = 1;
constexpr int32_t White = -1;

// Holds pointers to the captions instead of copies, so RewardText reads their text at the time of
// the call.
struct RewardTexts {
  int32_t rewardId;
  const std::u16string* title;
  const std::u16string* description;
};

// The title (ending in a line break) and the description of each prize of the board.
const RewardTexts* FindReward(int32_t rewardId) {
  static const RewardTexts table[] = {
      {220, &Caption::nobleChestTitle, &Caption::nobleChestDescription},
      {289, &Caption::smallStoneTitle, &Caption::sameTypeBonusOneStar},
      {290, &Caption::mediumStoneTitle, &Caption::sameTypeBonusTwoStars},
      {291, &Caption::largeStoneTitle, &Caption::sameTypeBonusThreeStars},
      {292, &Caption::smallSilverBarTitle, &Caption::sameTypeBonusOneStar},
      {293, &Caption::mediumSilverBarTitle, &Caption::sameTypeBonusTwoStars},
      {294, &Caption::largeSilverBarTitle, &Caption::sameTypeBonusThreeStars},
      {295, &Caption::smallStaminaPotionTitle, &Caption::sameTypeBonusOneStar},
      {296, &Caption::mediumStaminaPotionTitle, &Caption::sameTypeBonusTwoStars},
      {297, &Caption::largeStaminaPotionTitle, &Caption::sameTypeBonusThreeStars},
      {298, &Caption::smallLockedGoldTitle, &Caption::sameTypeBonusOneStar},
      {299, &Caption::mediumLockedGoldTitle, &Caption::sameTypeBonusTwoStars},
      {300, &Caption::largeLockedGoldTitle, &Caption::sameTypeBonusThreeStars},
  };
  for (const auto& row : table) {
    if (row.rewardId == rewardId) return &row;
  }
  // Null stands for an id that is not in the table; RewardText turns it into an empty text.
  return nullptr;
}

}  // namespace

std::u16string RewardInfoPopup::RewardText(int32_t rewardId) {
  const RewardTexts* row = FindReward(rewardId);
  // The two parts are joined with nothing between them, because the title's own line break starts
  // the description on a new line.
  return row ? *row->title + *row->description : std::u16string();
}

RewardInfoPopup::RewardInfoPopup(int32_t x, int32_t y, int32_t width, UiContainer* owner, int32_t rewardId) {
  parent = owner;
  SetXY(x, y);
  // The text is wrapped before the view is made, as the view needs the number of lines. It is
  // measured in the regular font, the title included.
  lines = GameFont::WrapTextToArray(GameFont::regular, RewardText(rewardId), width - WrapMargin);
  SetSize(width, Height);
  textView = std::make_shared<ScrollView>(Vertical, 0, TextTop, width, TextHeight, LineHeight,
                                          static_cast<int32_t>(lines.size()));
}

void RewardInfoPopup::Paint(Graphics& g) {
  PaintFrame(g, 0, 0, width, Height, FillIconId, CornerIconId, EdgeIconId);
  BeginScrollView(g, *textView);
  for (size_t i = 0; i < lines.size(); ++i) {
    // Only the first wrapped line gets the title font, so a title long enough to wrap would go on
    // in the regular font.
    const auto& font = i == 0 ? GameFont::seagull : GameFont::regular;
    GameFont::DrawString(font, g, lines[i], LineX, static_cast<int32_t>(i) * LineHeight + TextTop, 0, White);
  }
  EndScrollView(g);
}

void RewardInfoPopup::Update() {
  textView->UpdateScroll();
}

void RewardInfoPopup::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  regions.push_back(textView->CreateRegion(TextActionId, this));
  // The region covers the whole popup and is also given the text view, not just the area of the
  // text.
  regions.emplace_back(BodyActionId, 0, 0, width, Height, textView, this);
}

}  // namespace Nuvero::Game
