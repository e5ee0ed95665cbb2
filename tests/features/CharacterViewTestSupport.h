#pragma once

// The character window shown through its retained view outside the whole client: the resets of
// the retained layer and the view registry around each test, the player named and unclothed, and
// views bound to windows on the test's screen.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "features/ItemInfoPopupTestSupport.h"
#include "features/items/CharacterWindow.h"
#include "features/items/views/UguiCharacterView.h"
#include "mods/TabTroThu.h"
#include "views/ViewTestSupport.h"

namespace Nuvero::Game::Testing {

class CharacterViewTest : public ItemInfoPopupTest {
 protected:
  // The process-wide resets of the retained layer and the view registry.
  struct RetainedResets : RenderTest {
    static void Run() { ResetAll(); }
  };
  struct ViewResets : ViewTest {
    static void Run() { ResetViews(); }
  };

  void SetUp() override {
    RetainedResets::Run();
    ViewResets::Run();
    ItemInfoPopupTest::SetUp();
    CharacterWindow::ResetForTests();
    TabTroThu::InstallCharacterWindowHooks();
    auto& me = *Character::GetInstance();
    me.name = u"Sasuke";
    me.arrItemBody.assign(19, nullptr);
    me.arrItemBody2.assign(19, nullptr);
    me.deTu = nullptr;
  }
  void TearDown() override {
    if (screen) screen->windowStack.clear();
    views.clear();
    ViewResets::Run();
    CharacterWindow::ResetForTests();
    CharacterWindow::discipleHooks = {};
    ItemInfoPopupTest::TearDown();
    RetainedResets::Run();
  }

  // Another player, unclothed.
  static std::shared_ptr<Character> Other() {
    auto other = std::make_shared<Character>();
    other->name = u"Naruto";
    other->arrItemBody.assign(19, nullptr);
    other->arrItemBody2.assign(19, nullptr);
    return other;
  }
  std::shared_ptr<CharacterWindow> Own() { return Window<CharacterWindow>(Character::GetInstance(), skills); }
  // A shown view bound to the window.
  UguiCharacterView& ViewOf(const std::shared_ptr<CharacterWindow>& window) {
    auto view = std::make_shared<UguiCharacterView>();
    view->Show();
    view->BindController(window.get());
    views.push_back(view);
    return *view;
  }
  static UguiTabPage<CharacterWindow>& Page(UguiCharacterView& view, size_t index) {
    return *view.Pages()[index];
  }
  static UguiCharacterInfoPage& Info(UguiCharacterView& view) {
    return static_cast<UguiCharacterInfoPage&>(Page(view, 1));
  }
  static UguiCharacterSubPage<CharacterWindow>& Section(UguiCharacterView& view, size_t index) {
    return *Info(view).GetSections()->Pages()[index];
  }
  static bool Active(const Engine::Platform::RetainedNode* node) { return node->ActiveSelf(); }

  GameScreen::List<Skill> skills;
  std::vector<std::shared_ptr<UguiCharacterView>> views;
};

}  // namespace Nuvero::Game::Testing
