#pragma once

// The character window on a game screen whose requests are read back as bytes, for the tabs
// that send requests, show notices and ask questions.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Skill.h"
#include "features/items/CharacterWindow.h"
#include "game/GameWorldFixture.h"
#include "ui/MessageDialog.h"
#include "ui/OptionList.h"
#include "ui/ScreenNotice.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game::Testing {

class CharacterSheetFixture : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTestFonts();
    Localization::Caption::LoadVN();
    CharacterWindow::ResetForTests();
    auto& data = DataCenter::GetInstance();
    data.widthScreen = 480;
    data.heightScreen = 270;
    Player()->name = u"Lan";
  }
  void TearDown() override {
    window.reset();
    CharacterWindow::ResetForTests();
    GameWorldFixture::TearDown();
  }
  // The own window on top of the game screen, on side tab `sideTab`; the requests of opening
  // are taken.
  void Open(int32_t sideTab) {
    window = CharacterWindow::CreateForOwnCharacter(screen.get());
    screen->OpenWindow(window);
    window->SelectTab(0);
    SelectSideTab(sideTab);
    TakeQueued();
  }
  // Another player's window.
  void OpenViewed(const std::shared_ptr<Character>& other, int32_t sideTab) {
    window = MakeBagTabWindow<CharacterWindow>(screen.get(), other, std::vector<std::shared_ptr<Skill>>{});
    screen->OpenWindow(window);
    window->SelectTab(0);
    SelectSideTab(sideTab);
    TakeQueued();
  }
  static std::shared_ptr<Character> Other(const std::u16string& name = u"Naruto") {
    auto other = std::make_shared<Character>();
    other->name = name;
    other->arrItemBody.assign(19, nullptr);
    other->arrItemBody2.assign(19, nullptr);
    return other;
  }
  void SelectSideTab(int32_t sideTab) {
    window->sideTabBar->tabStrip->selectedIndex = sideTab;
    Click(CharacterWindow::SideTabAction);
  }
  void SelectSubTab(int32_t subTab) {
    window->GetSubTabBar(1)->tabStrip->selectedIndex = subTab;
    Click(CharacterWindow::SummarySubTabAction);
  }
  void Click(int32_t actionId) {
    window->isInfoLoaded = true;
    window->OnClick(TouchRegion(actionId, 0, 0, 0, 0, nullptr, window.get()), 0, 0);
  }
  std::vector<TouchRegion> Regions() {
    std::vector<TouchRegion> regions;
    window->CreateTouchRegions(regions);
    return regions;
  }
  std::vector<int32_t> RegionIds() {
    std::vector<int32_t> ids;
    for (const auto& r : Regions()) ids.push_back(r.actionId);
    return ids;
  }
  bool HasRegion(int32_t actionId) {
    const auto ids = RegionIds();
    return std::find(ids.begin(), ids.end(), actionId) != ids.end();
  }
  // A press on the region the window builds for `actionId`, with `cell` selected in its view.
  bool Press(int32_t actionId, int32_t cell = 0) {
    window->isInfoLoaded = true;
    window->Update();
    for (const auto& region : Regions()) {
      if (region.actionId != actionId) continue;
      if (region.scrollView) region.scrollView->selectedIndex = cell;
      window->OnClick(region, 0, 0);
      return true;
    }
    return false;
  }
  // The question on top of the screen, null when there is none.
  std::shared_ptr<MessageDialog> Question() const {
    return screen->windowStack.empty() ? nullptr
                                       : std::dynamic_pointer_cast<MessageDialog>(screen->windowStack.back());
  }
  // Agrees to the question on top with its agree action.
  void Agree(int32_t agreeActionId) {
    auto dialog = Question();
    ASSERT_NE(dialog, nullptr);
    dialog->OnClick(TouchRegion(agreeActionId, 0, 0, 0, 0, nullptr, dialog.get()), 0, 0);
  }
  static const ScreenNoticeEntry* LastToast() {
    const auto& queue = ToastMessage::GetInstance().queue;
    return queue.empty() ? nullptr : queue.back().get();
  }

  std::shared_ptr<CharacterWindow> window;
};

}  // namespace Nuvero::Game::Testing
