/*
 * Shows a monster's name, level, element and stats as wrapped lines in a popup. The constructor
 * builds the lines while the stats are still zero, so the basic lines are there at once, and then
 * sends the request for the values. Whoever fills stats afterwards must call BuildLines again,
 * since the text is made there and not while painting.
 */
#include "game/MobInfoPopup.h"

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/MobTemplate.h"
#include "net/GameService.h"
#include "ui/ScrollView.h"
#include "world/Mob.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t PopupWidth = 160;
constexpr int32_t PopupHeight = 75;
constexpr int32_t WrapWidth = 150;
constexpr int32_t HeaderIconX = 19;

// An index outside the list gives a shared empty string, so a short caption list costs a label and
// not a bad read. The string is static, which keeps the returned reference valid.
const std::u16string& ListEntry(const std::vector<std::u16string>& list, int32_t index) {
  static const std::u16string none;
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : none;
}

std::u16string ElementName(int32_t element) {
  // Elements count from 1: element 1 reads entry 0, and element 0 gives an empty name.
  return ListEntry(Caption::elementNames, element - 1);
}

std::u16string Number(int64_t value) {
  const auto text = std::to_string(value);
  // Digits and the minus sign are ASCII, so widening char by char is enough.
  return {text.begin(), text.end()};
}

}  // namespace

MobInfoPopup::MobInfoPopup(int32_t x, int32_t y, UiContainer* owner, const Mob& mob)
    : TimedInfoPopup(x, y, owner) {
  BuildLines(mob);
  // A request that throws is logged, and the popup still opens with its basic lines.
  try {
    GameService::RequestMobInfo(mob.idEntity);
  } catch (const std::exception& error) {
    Utils::Println(error, "MobInfoPopup");
  }
}

std::shared_ptr<MobInfoPopup> MobInfoPopup::Show(UiContainer& owner, const Mob& mob, int32_t x, int32_t y) {
  auto popup = std::make_shared<MobInfoPopup>(x, y, &owner, mob);
  PlaceOnScreen(*popup, &owner, x, 0, false);
  OpenIn(owner, popup);
  return popup;
}

void MobInfoPopup::BuildLines(const Mob& mob) {
  const auto templ = mob.GetMobTemplate();
  std::vector<IdTextItem> texts;
  texts.emplace_back(0, u"c#yellow" + (templ ? templ->name : std::u16string{}));
  texts.emplace_back(1, u"c#white" + Caption::level + u" : " + Number(mob.level));
  texts.emplace_back(
      1, u"c#white" + Caption::element + u" : " + Utils::GetElementColorTag(mob.he) + ElementName(mob.he));
  // A monster without a template counts as type 0 and keeps its stat lines; types 9 and 10 stop
  // after the element.
  const int8_t type = templ ? templ->type : 0;
  if (type != 9 && type != 10) {
    const auto& attack = Caption::attackStatNames;
    const auto& defense = Caption::defenseStatNames;
    const auto add = [&texts](const std::u16string& label, int64_t value, bool percent) {
      texts.emplace_back(1, u"c#white" + label + u": " + Number(value) + (percent ? u"%" : u""));
    };
    // Shown as a range from 90 percent up to the full value: 155 gives "139 - 155", the division
    // cutting off the fraction. The 64-bit product cannot overflow.
    if (stats[0] != 0)
      texts.emplace_back(1, u"c#white" + ListEntry(attack, 0) + u": " + Number(int64_t{stats[0]} * 90 / 100) +
                                u" - " + Number(stats[0]));
    // Accuracy and critical chance show with the value that follows them.
    if (stats[2] != 0) add(ListEntry(attack, 2), stats[1], false);
    if (stats[2] != 0) add(ListEntry(attack, 3), stats[2], false);
    if (stats[4] != 0) add(ListEntry(attack, 4), stats[3], false);
    if (stats[4] != 0) add(ListEntry(attack, 5), stats[4], true);
    // Labels run one ahead of the stats here: stat 5 takes attack label 6, stat 14 label 15.
    for (int32_t i = 5; i <= 14; ++i) {
      if (stats[static_cast<size_t>(i)] != 0)
        add(ListEntry(attack, i + 1), stats[static_cast<size_t>(i)], false);
    }
    // Stats 15 to 20 take defence labels 0 to 5; label 6 is not used, and stat 21 goes on with
    // label 7.
    for (int32_t i = 15; i <= 20; ++i) {
      if (stats[static_cast<size_t>(i)] != 0)
        add(ListEntry(defense, i - 15), stats[static_cast<size_t>(i)], false);
    }
    if (stats[21] != 0) add(ListEntry(defense, 7), stats[21], false);
    if (stats[22] != 0) add(ListEntry(defense, 8), stats[22], true);
    if (stats[23] != 0) add(ListEntry(defense, 9), stats[23], true);
    if (stats[24] != 0)
      add(ListEntry(defense, 10) + ElementName(mob.GetElementCounteredByMe()), stats[24], false);
    if (stats[25] != 0)
      add(ListEntry(defense, 11) + ElementName(mob.GetElementCounteringMe()), stats[25], false);
  }
  SetSize(PopupWidth, PopupHeight);
  SetLines(texts, WrapWidth);
  MakeLineView();
}

void MobInfoPopup::Paint(Graphics& g) {
  PaintPanel(g, HeaderIconX);
  PaintLines(g);
}

void MobInfoPopup::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  if (!lineView) return;
  regions.push_back(lineView->CreateRegion(LinesActionId, this));
  // Same width as the view but 5 units taller at the top and bottom: a view from 20 to 60 gives a
  // region from 15 to 65, told apart by its own action id.
  regions.emplace_back(WideLinesActionId, lineView->cx, lineView->cy - 5, lineView->cx + lineView->width,
                       lineView->cy + lineView->height + 5, lineView, this);
}

}  // namespace Nuvero::Game
