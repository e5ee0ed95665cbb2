/*
 * Shows the name, times and descriptions of one of the player's effects in a small popup beside
 * its icon. Show checks the index, builds the popup, places it and opens it. The constructor fixes
 * the line texts once, while LineSuffix supplies the times afresh at each paint, so the remaining
 * time counts down without rebuilding lines.
 */
#include "game/EffectInfoPopup.h"

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/EffectTemplate.h"
#include "ui/ScrollView.h"
#include "world/Character.h"
#include "world/Effect.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {
constexpr int32_t PopupWidth = 150;
constexpr int32_t PopupHeight = 62;
constexpr int32_t ShortPopupHeight = 49;
constexpr int32_t WrapWidth = 140;
constexpr int32_t HeaderIconX = 3;
// Pushed more than half of this left of its icon, the popup goes to the icon's left.
constexpr int32_t FarLeftAnchorWidth = 200;

std::u16string DurationLabel(size_t index) {
  const auto& labels = Caption::effectDurationLabels;
  // A missing label leaves the line with just its time.
  return index < labels.size() ? labels[index] : std::u16string{};
}
}  // namespace

EffectInfoPopup::EffectInfoPopup(int32_t x, int32_t y, UiContainer* owner,
                                 std::shared_ptr<Effect> shownEffect)
    : TimedInfoPopup(x, y, owner), effect(std::move(shownEffect)) {
  std::vector<IdTextItem> texts;
  if (effect) {
    const auto templ = effect->GetEffectTemplate();
    texts.emplace_back(TitleLine, u"c#yellow" + (templ ? templ->name : std::u16string{}));
    // Timeless effects get neither time line, so LineSuffix has nothing to add for them.
    if (!IsTimeless(effect->id)) {
      texts.emplace_back(DurationLine, u"c#white" + DurationLabel(0));
      texts.emplace_back(RemainingLine, u"c#white" + DurationLabel(1));
    }
    texts.emplace_back(PlainLine, u"c#white" + effect->GetDescription());
    for (const auto& stacked : effect->stackedEffects) {
      if (stacked) texts.emplace_back(PlainLine, u"c#white" + stacked->GetDescription());
    }
  }
  SetSize(PopupWidth, PopupHeight);
  SetLines(texts, WrapWidth);
  // Height depends on the lines SetLines produced, so this comes after it and before the line view
  // is made. A timeless effect with a one-line description has 2 lines and gets 49; a timed one
  // has at least 4 and keeps 62.
  if (lines.size() <= 3) SetSize(PopupWidth, ShortPopupHeight);
  MakeLineView();
}

std::shared_ptr<EffectInfoPopup> EffectInfoPopup::Show(UiContainer& owner, int32_t index,
                                                       const TouchRegion& icon) {
  const auto player = Character::GetInstance();
  // The test for a negative index comes before the cast, which would turn it into a huge value.
  if (!player || index < 0 || static_cast<size_t>(index) >= player->vEffect.size()) return nullptr;
  const auto& shown = player->vEffect[static_cast<size_t>(index)];
  if (!shown) return nullptr;
  // The popup takes its own share of the effect, so it can go on painting after the effect leaves
  // the player's list.
  auto popup = std::make_shared<EffectInfoPopup>(icon.left, icon.top + 20, &owner, shown);
  PlaceOnScreen(*popup, &owner, icon.left, FarLeftAnchorWidth, true);
  OpenIn(owner, popup);
  return popup;
}

std::u16string EffectInfoPopup::LineSuffix(int32_t lineId) const {
  if (!effect) return {};
  if (lineId == DurationLine) return u" " + Utils::FormatDurationWords(effect->maintain / 1000);
  if (lineId == RemainingLine) {
    // With maintain 60000, timeStart 100000 and a clock of 130000, 30000 ms are left, shown as 30
    // seconds.
    const auto left = static_cast<int32_t>(effect->maintain + effect->timeStart - Utils::Time());
    return u" " + Utils::FormatDurationWords(left / 1000);
  }
  return {};
}

void EffectInfoPopup::Paint(Graphics& g) {
  PaintPanel(g, HeaderIconX);
  PaintLines(g, [this](int32_t id) { return LineSuffix(id); });
}

void EffectInfoPopup::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  // Without a line view the popup adds no touch region.
  if (lineView) regions.push_back(lineView->CreateRegion(LinesActionId, this));
}

}  // namespace Nuvero::Game
