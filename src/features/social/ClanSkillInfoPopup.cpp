/*
 * Shows one skill text in a scrolling popup with a close button and, when allowed, an unlock
 * button. The constructor fixes size, buttons and views once; after that painting and touch
 * handling just read them. A tap on unlock closes the popup, runs the checks in Unlock and ends in
 * a confirm dialog whose answer goes to the clan window, which sends the request.
 */
#include "features/social/ClanSkillInfoPopup.h"

#include <algorithm>
#include <exception>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/SkillClan.h"
#include "features/social/ClanWindow.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);

}  // namespace

ClanSkillInfoPopup::ClanSkillInfoPopup(int32_t x, int32_t y, int32_t w, UiContainer* owner,
                                       const std::u16string& text, bool hideUnlockButton) {
  SetXY(x, y);
  parent = owner;
  // Text is drawn from x 8, so wrapping at w - 20 leaves 12 free on the right.
  lines = GameFont::WrapTextToArray(GameFont::regular, text, w - 20);
  // At most ten rows are visible and longer texts scroll: 14 lines give 130, so the popup is 140
  // high without the unlock button and 158 with it.
  const int32_t visible = std::min(static_cast<int32_t>(lines.size()), VisibleLines) * LineHeight;
  SetSize(w, visible + (hideUnlockButton ? 10 : 28));
  // Both buttons are placed from width and height, so SetSize has to run first.
  buttons[0] = std::make_shared<Button>(width - 17, 3, 0, 0, u"", owner, CloseAction, 52);
  buttons[1] = std::make_shared<Button>(width - 55, height - 26, 0, 0, Caption::unlockClanSkill, owner,
                                        UnlockAction, 7);
  buttons[1]->SetSize(50, 20);
  buttons[1]->SetHidden(hideUnlockButton);
  // Views, buttons and the Actions table in CreateTouchRegions are matched by index; keep all
  // three in the same order.
  buttonViews = CreateButtonViews(ButtonList());
  textView =
      std::make_shared<ScrollView>(1, 0, 5, width, visible, LineHeight, static_cast<int32_t>(lines.size()));
}

void ClanSkillInfoPopup::Update() {
  textView->UpdateScroll();
  UpdateButtonPress(ButtonList(), buttonViews);
}

void ClanSkillInfoPopup::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  static constexpr int32_t Actions[] = {CloseAction, UnlockAction};
  for (size_t i = 0; i < buttons.size() && i < buttonViews.size(); ++i) {
    const auto& button = buttons[i];
    // A hidden unlock button gets no region and so cannot be tapped.
    if (button && buttonViews[i] && !button->isHidden && !button->isDisabled)
      regions.push_back(buttonViews[i]->CreateRegion(Actions[i], this));
  }
  regions.push_back(textView->CreateRegion(TextAction, this));
  regions.emplace_back(WholePopupAction, 0, 0, width, height, textView, this);
}

void ClanSkillInfoPopup::OnClick(const TouchRegion& region, int32_t, int32_t) {
  // Holds the popup alive until the handler returns, because removal may drop the last other
  // reference.
  auto keep = shared_from_this();
  if (region.actionId == CloseAction) {
    RemoveFromParent();
  } else if (region.actionId == UnlockAction) {
    // Taken before the removal and put back afterwards, since Unlock finds the clan window through
    // parent.
    auto* clan = dynamic_cast<ClanWindow*>(parent);
    RemoveFromParent();
    if (clan) {
      try {
        parent = clan;
        Unlock();
      } catch (const std::exception&) {
      }
    }
  }
}

void ClanSkillInfoPopup::Unlock() {
  auto* clan = dynamic_cast<ClanWindow*>(parent);
  if (!clan || clan->myRole != static_cast<int32_t>(ClanRole::Leader)) return;
  const auto& data = DataCenter::GetInstance();
  // The popup does not store its skill; the row is whatever the skill list has selected now.
  const int32_t row = clan->clanViews[2] ? clan->clanViews[2]->selectedIndex : -1;
  if (row < 0 || static_cast<size_t>(row) >= data.skillClans.size()) return;
  const SkillClan& skill = *data.skillClans[static_cast<size_t>(row)];
  MainScreen* screen = data.currentScreen.get();
  if (!screen) return;
  // Budget is tested before level, so a clan lacking both sees just the budget message.
  if (clan->clanBudget < skill.moneyBuy) {
    screen->ShowMessage(Caption::notEnoughBudgetToUnlockSkill, Red);
  } else if (clan->clanLevel < skill.levelNeed) {
    screen->ShowMessage(Caption::clanLevelTooLowToUnlockSkill, Red);
  } else {
    screen->ShowConfirmDialog(
        TextUtils::ReplaceAll(Caption::confirmUnlockClanSkillCost, u"#", Utils::NumberFormat(skill.moneyBuy)),
        ClanWindow::ConfirmUnlockAction, clan);
  }
}

void ClanSkillInfoPopup::Paint(Graphics& g) {
  // The scroll view moves the translation; the saved origin is restored before the buttons and
  // again for the caller.
  const int32_t originX = g.translateX, originY = g.translateY;
  PaintFrame(g, 0, 0, width, height, -11, 55, 56, 3, 3);
  BeginScrollView(g, *textView);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int32_t y = static_cast<int32_t>(i) * LineHeight;
    if (textView->IsPixelVisible(y))
      GameFont::DrawRichString(GameFont::regular, g, lines[i], 8, y + 5, 0, White, 0);
  }
  EndScrollView(g);
  TranslateTo(g, originX, originY);
  PaintButtons(g, ButtonList(), originX, originY);
  TranslateTo(g, originX, originY);
}

}  // namespace Nuvero::Game
