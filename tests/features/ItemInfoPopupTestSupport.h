/*
 * Gives item popup and item move tests a common world: empty template tables, a level 50 player
 * with 45 empty bag cells, and helpers that add templates, items and windows. The player,
 * templates and experience table live in singletons, so SetUp fills them after the base fixture is
 * ready and TearDown resets the screen and player before the base goes. A test adds its templates
 * first, then makes items, selects a window's tab and grid, and opens a popup to read its buttons.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "data/DataTypeItemBody.h"
#include "data/Item.h"
#include "data/ItemOption.h"
#include "data/ItemTemplate.h"
#include "features/items/BagTabWindow.h"
#include "game/GameScreen.h"
#include "ui/Button.h"
#include "ui/ItemInfoPopup.h"
#include "ui/WidgetTestSupport.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing {

// Item templates, option templates, a player of a chosen level and bag-tab windows on a screen.
class ItemInfoPopupTest : public WidgetTest {
 public:
  // A bag-tab window built in its two steps on the test's screen.
  template <class TWindow, class... Args>
  std::shared_ptr<TWindow> Window(Args&&... args) {
    return MakeBagTabWindow<TWindow>(screen.get(), std::forward<Args>(args)...);
  }
  MainScreen* Owner() const { return screen.get(); }

 protected:
  static constexpr int32_t TemplateCount = 2000;

  void SetUp() override {
    WidgetTest::SetUp();
    Character::ResetForTests();
    auto& data = DataCenter::GetInstance();
    // Both tables are indexed by id, so a test may use ids 0 to 1999; an entry stays null until a
    // template is added.
    data.itemTemplates.assign(TemplateCount, nullptr);
    data.itemOptionTemplates.assign(TemplateCount, nullptr);
    // Types 0 to 9 are worn.
    for (int32_t type = 0; type <= 9; ++type) {
      auto body = std::make_shared<DataTypeItemBody>();
      body->type = type;
      data.bodyItemTypes.push_back(body);
    }
    auto& player = *Character::GetInstance();
    player.arrItemBag.assign(45, nullptr);
    player.arrItemExtend.assign(6, nullptr);
    player.gioiTinh = 1;
    SetLevel(50);
  }
  void TearDown() override {
    GameScreen::ResetForTests();
    Character::ResetForTests();
    WidgetTest::TearDown();
  }

  // The player's level: each level takes one experience point.
  static void SetLevel(int32_t level) {
    // SetLevel(50) leaves 50 points against 200 levels of one point each, so levels asked for here
    // should stay within 200.
    DataCenter::GetInstance().exps.assign(200, 1);
    Character::GetInstance()->exp = level;
  }

  static std::shared_ptr<ItemTemplate> AddTemplate(int32_t id, int32_t type, int32_t levelNeed = 0,
                                                   bool stacks = false) {
    auto templ = std::make_shared<ItemTemplate>();
    templ->id = static_cast<int16_t>(id);
    templ->type = static_cast<int8_t>(type);
    templ->levelNeed = static_cast<int16_t>(levelNeed);
    templ->isXepChong = stacks;
    templ->gioiTinh = 2;
    // The letter repeats every 26 ids: id 10 gives K, and 30 % 26 = 4 gives E.
    templ->name = u"Vật " + std::u16string(1, static_cast<char16_t>(u'A' + id % 26));
    DataCenter::GetInstance().itemTemplates[static_cast<size_t>(id)] = templ;
    return templ;
  }

  static void AddOptionTemplate(int32_t id, int32_t type, const std::u16string& name) {
    auto templ = std::make_shared<ItemOptionTemplate>(id);
    templ->type = static_cast<int8_t>(type);
    templ->name = name;
    DataCenter::GetInstance().itemOptionTemplates[static_cast<size_t>(id)] = templ;
  }

  static std::shared_ptr<Item> MakeItem(int32_t id, int32_t amount = 1, bool locked = false) {
    auto item = std::make_shared<Item>(id);
    item->amount = amount;
    item->isLock = locked;
    return item;
  }

  static void Select(BagTabWindow& window, int32_t tab, int32_t grid = 0) {
    // Both indices are written directly, so no tap or tab change call runs.
    window.tabs->selectedIndex = tab;
    window.selectedGrid = grid;
  }

  static std::shared_ptr<ItemInfoPopup> Open(UiContainer* parent, std::shared_ptr<Item> item) {
    return MakeItemInfoPopup(10, 20, 7, parent, std::move(item));
  }

  // Ids and Texts walk the same list in order, so equal positions in the two results describe one
  // button.
  static std::vector<int32_t> Ids(const ItemInfoPopup& popup) {
    std::vector<int32_t> ids;
    for (const auto& button : popup.actionButtons) ids.push_back(button->actionId);
    return ids;
  }

  static std::vector<std::u16string> Texts(const ItemInfoPopup& popup) {
    std::vector<std::u16string> texts;
    for (const auto& button : popup.actionButtons) texts.push_back(button->text);
    return texts;
  }
};

}  // namespace Nuvero::Game::Testing
