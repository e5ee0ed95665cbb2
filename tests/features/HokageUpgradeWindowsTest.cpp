// The Byakugan and sage gear upgrade windows: previews, costs, the request and the answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemOption.h"
#include "data/ItemTemplate.h"
#include "features/CraftingWindowFixture.h"
#include "features/crafting/HokageUpgradeWindows.h"
#include "ui/ScreenNotices.h"
#include "ui/TouchRegion.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;
using ItemPtr = std::shared_ptr<Item>;

constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);
constexpr int16_t Pants = 70;  // type 6
constexpr int16_t Pouch = 71;  // type 9
constexpr int16_t Blade = 72;  // type 1
constexpr int16_t ByakuganGem = 563;
constexpr int16_t SageGem = 353;
// Option templates of kinds 2, 4, 7, 5 and 6.
constexpr int8_t OptionKinds[] = {0, 2, 4, 7, 5, 6};

class HokageUpgradeWindowsTest : public CraftingWindowFixture {
 protected:
  void SetUp() override {
    CraftingWindowFixture::SetUp();
    Template(Pants, 6, 25, u"Hokage");
    Template(Pouch, 9, 25, u"Hokage");
    Template(Blade, 1, 25, u"Hokage");
    Template(ByakuganGem, 32, 0, u"Ngọc Byakugan");
    Template(SageGem, 32, 0, u"Ngọc Myoboku");
    auto& options = DataCenter::GetInstance().itemOptionTemplates;
    options.clear();
    for (int16_t id = 0; id < 400; ++id) {
      auto option = std::make_shared<ItemOptionTemplate>(id);
      if (static_cast<size_t>(id) < std::size(OptionKinds)) option->type = OptionKinds[id];
      option->name = id == 163 ? u"Byakugan" : u"Chỉ số";
      options.push_back(option);
    }
  }

  static ItemPtr Piece(int16_t id, std::u16string options, int32_t element = 0, int32_t level = 0) {
    auto item = std::make_shared<Item>(id);
    item->strOptions = std::move(options);
    item->he = static_cast<int8_t>(element);
    item->level = static_cast<int8_t>(level);
    return item;
  }

  ItemPtr Put(int32_t cell, int16_t id) {
    auto item = std::make_shared<Item>(id);
    item->index = cell;
    Player()->arrItemBag.at(static_cast<size_t>(cell)) = item;
    return item;
  }
};

TEST_F(HokageUpgradeWindowsTest, PreviewsFollowTheOrderOfTheOptions) {
  struct Case {
    const char* name;
    const HokageUpgradeKind& kind;
    ItemPtr item;
    std::u16string options;
  };
  const Case cases[] = {
      {"pants: the kind-4 option before the first kind-7 one", ByakuganUpgradeWindow::UpgradeKind(),
       Piece(Pants, u"148,0;1,5;2,10;3,7", 2),
       u"166,60,-1;173,20,-1;1,5;2,10;32,20,-1;37,120,-1;42,20,-1;3,7;163,0,-1"},
      {"pouch of element 5", ByakuganUpgradeWindow::UpgradeKind(), Piece(Pouch, u"2,10", 5),
       u"2,10;33,20,-1;35,120,-1;42,20,-1;163,0,-1"},
      {"a kind-7 option first", ByakuganUpgradeWindow::UpgradeKind(), Piece(Pants, u"3,7;2,10;148,1", 2),
       u"3,7;2,10;163,0,-1"},
      {"sage weapon without element", HienNhanUpgradeWindow::UpgradeKind(), Piece(Blade, u"1,5;2,10", 0),
       u"254,10,-1;1,5;2,10;31,350,-1;41,120,-1;47,150,-1;165,0,-1"},
      {"sage weapon of element 3, kind 7 first", HienNhanUpgradeWindow::UpgradeKind(),
       Piece(Blade, u"3,7;1,5", 3), u"3,7;252,5,-1;261,80,-1;170,10,-1;254,10,-1;1,5;165,0,-1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.item->level = 4;
    const auto preview = HokageUpgradeWindow::BuildPreview(c.kind, *c.item);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->strOptions, c.options);
    EXPECT_EQ(preview->level, 4);
    EXPECT_TRUE(preview->isLock);
  }
}

TEST_F(HokageUpgradeWindowsTest, CostLinesFollowTheLevelRequirement) {
  struct Case {
    int16_t levelNeed;
    std::u16string gems;
    std::u16string silver;
  };
  const Case cases[] = {
      {55, u"- Cần 500 Ngọc Byakugan", u"- Cần 30.000.000 bạc khóa"},
      {65, u"- Cần 700 Ngọc Byakugan", u"- Cần 40.000.000 bạc khóa"},
      {45, u"- Cần 400 Ngọc Byakugan", u"- Cần 25.000.000 bạc khóa"},
  };
  auto window = Open<ByakuganUpgradeWindow>();
  EXPECT_EQ(window->tabs->labels.front(), u"Byakugan");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.levelNeed);
    Template(Pants, 6, c.levelNeed, u"Hokage");
    window->upgradeItems[0] = Piece(Pants, u"2,10");
    window->Update();
    EXPECT_TRUE(Painted(*window, c.gems));
    EXPECT_TRUE(Painted(*window, c.silver));
  }
  window->heldItems.Forget();
}

TEST_F(HokageUpgradeWindowsTest, TheUpgradeIsSentAndTheAnswerBlinksUntilAnotherTab) {
  auto window = Open<ByakuganUpgradeWindow>();
  auto pants = Put(2, Pants);
  pants->strOptions = u"148,0;2,10";
  window->upgradeItems[0] = pants;
  Player()->arrItemBag[2] = nullptr;
  // No gem: the red hint.
  window->OnClick(TouchRegion(HokageUpgradeWindow::UpgradeAction, 0, 0, 0, 0, nullptr, window.get()), 0, 0);
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{Caption::placeHokageEquipmentAnd + u"Ngọc Byakugan"});
  EXPECT_EQ(LastToastColor(), Red);
  EXPECT_EQ(SentHex(), "");
  window->gemItems[0] = Put(5, ByakuganGem);
  window->gemItems[3] = Put(6, ByakuganGem);
  window->OnClick(TouchRegion(HokageUpgradeWindow::UpgradeAction, 0, 0, 0, 0, nullptr, window.get()), 0, 0);
  EXPECT_EQ(SentHex(), "DD00080000020200050006");

  // The answer: the upgraded pants back in bag cell 2, gem cells 5 and 6 emptied.
  DataWriter w;
  w.WriteShort(Pants);
  w.WriteBoolean(true);
  w.WriteLong(-1);
  w.WriteByte(0);
  w.WriteByte(0);
  w.WriteUTF(u"2,10;163,0,-1");
  w.WriteShort(2);
  w.WriteByte(0);
  w.WriteByte(2);
  w.WriteShort(5);
  w.WriteShort(6);
  Message msg(-35, w.ToByteArray());
  table.Dispatch(msg);
  const auto& stored = Player()->arrItemBag[2];
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(Player()->arrItemBag[5], nullptr);
  EXPECT_TRUE(window->isUpgradeDone);
  EXPECT_EQ(window->upgradeItems[0], nullptr);
  EXPECT_EQ(window->upgradeItems[1], stored);
  for (const auto& gem : window->gemItems) EXPECT_EQ(gem, nullptr);
  EXPECT_NE(window->resultEffect, nullptr);
  const std::u16string success = u"Đã luyện thành công Byakugan";
  EXPECT_TRUE(Painted(*window, success));
  int32_t shown = 0;
  for (int32_t tick = 0; tick < 200; ++tick) {
    shown += Painted(*window, success) ? 1 : 0;
    window->Update();
  }
  EXPECT_EQ(window->blinkTimer, 0);
  EXPECT_FALSE(Painted(*window, success));
  EXPECT_GT(shown, 150);
  EXPECT_LT(shown, 200);
  EXPECT_EQ(window->upgradeItems[1], stored);
  window->SelectTab(window->GetLastTabIndex());
  window->SelectTab(0);
  window->Update();
  EXPECT_EQ(window->upgradeItems[1], nullptr);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
