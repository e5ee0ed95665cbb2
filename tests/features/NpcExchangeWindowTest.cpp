// The two exchange counters: what their rows show and where, which taps send what, and the
// NPC 77 page with its fall-back to the local file.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/GamePaths.h"
#include "core/Message.h"
#include "core/TextUtils.h"
#include "data/Item.h"
#include "features/quests/QuestMessageHandlers.h"
#include "features/shops/Npc77ExchangeWindow.h"
#include "features/shops/Npc9ExchangeWindow.h"
#include "game/GameWorldFixture.h"
#include "render/Graphics.h"
#include "render/RecordingDrawTarget.h"
#include "support/TempDataFolder.h"
#include "ui/ItemInfoPopup.h"
#include "ui/ItemQuickActionPopup.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"
#include "world/Npc.h"

namespace Nuvero::Game::Testing {
namespace {

using Bytes = std::vector<uint8_t>;

class NpcExchangeWindowTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    DataCenter::GetInstance().SetScreen(screen);
    Player()->arrItemBag.assign(10, nullptr);
    UseTestFonts();
    ItemQuickActionPopup::ResetForTests();
  }
  void TearDown() override {
    DataCenter::GetInstance().SetScreen(nullptr);
    ItemQuickActionPopup::ResetForTests();
    GameWorldFixture::TearDown();
  }

  void Give(int32_t slot, int32_t id, int32_t amount) {
    Player()->arrItemBag[static_cast<size_t>(slot)] = std::make_shared<Item>(id, false, amount);
  }
  static void WriteNpcFile(std::string_view name, const std::string& text) {
    const std::string path = GamePaths::Local(name);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  template <class W>
  static void Tap(W& window, int32_t action, std::any tag = {}) {
    window.OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, &window, std::move(tag)), 0, 0);
  }
  template <class W>
  static std::vector<TouchRegion> Regions(W& window) {
    std::vector<TouchRegion> regions;
    window.CreateTouchRegions(regions);
    return regions;
  }
  template <class W>
  static std::vector<int32_t> Actions(W& window) {
    std::vector<int32_t> ids;
    for (const auto& region : Regions(window)) ids.push_back(region.actionId);
    return ids;
  }
  // The texts painted, with their x in the window's row coordinates.
  struct Text {
    std::string text;
    int32_t x;
    int32_t y;
  };
  template <class W>
  static std::vector<std::string> PaintLog(W& window) {
    RecordingDrawTarget target(true);
    Graphics::renderingDisabled = false;
    Graphics g(&target);
    g.BeginFrame({1280, 720}, {0, 0}, {1, 1});
    g.ResetClip();
    window.Paint(g);
    g.EndFrame();
    return target.Log();
  }
  // The last toast queued, and its colour.
  static std::string Toast() {
    const auto& queue = ToastMessage::GetInstance().queue;
    return queue.empty() ? std::string() : TextUtils::ToUtf8(queue.back()->text);
  }
  static int32_t ToastColor() {
    const auto& queue = ToastMessage::GetInstance().queue;
    return queue.empty() ? 0 : queue.back()->color;
  }

  // The NPC 77 page of `tabs` and recipes of (inputs, reward) on plain items.
  struct PageRecipe {
    std::vector<int32_t> amounts;
    int32_t reward = 1;
    // The template of the last input (the others are plain items).
    int16_t lastInput = PlainItem;
  };
  static Bytes Page(int8_t functionId, const std::u16string& tabs, const std::vector<PageRecipe>& recipes) {
    DataWriter body;
    body.WriteByte(functionId);
    body.WriteUTF(u"Doi su kien");
    body.WriteUTF(tabs);
    body.WriteUTF(u"Ghi chu");
    body.WriteByte(static_cast<int32_t>(recipes.size()));
    for (const auto& recipe : recipes) {
      body.WriteByte(0);
      body.WriteByte(static_cast<int32_t>(recipe.amounts.size()));
      for (size_t i = 0; i < recipe.amounts.size(); ++i)
        WriteItem(body, i + 1 == recipe.amounts.size() ? recipe.lastInput : PlainItem, recipe.amounts[i]);
      for (size_t i = 0; i < recipe.amounts.size(); ++i) body.WriteInt(static_cast<int32_t>(i) + 7);
      WriteItem(body, PlainItem, recipe.reward);
      body.WriteUTF(u"Doi");
    }
    return body.ToByteArray();
  }
  // A record of an item that is not worn: short template, bool locked, long expiry, int amount,
  // short bag index.
  static void WriteItem(DataWriter& body, int16_t templateId, int32_t amount) {
    body.WriteShort(templateId);
    body.WriteBoolean(true);
    body.WriteLong(-1);
    body.WriteInt(amount);
    body.WriteShort(0);
  }
  // The item of the detail popup the window shows.
  static std::shared_ptr<Item> InfoItem(const UiContainer& window) {
    const auto* bar = dynamic_cast<const ItemQuickActionPopup*>(window.popup.get());
    return bar && bar->infoPopup ? bar->infoPopup->item : nullptr;
  }
  Npc77ExchangeWindow* Open77(const Bytes& payload) {
    Message msg(122, payload);
    QuestMessageHandlers::OnReceiveOpenFunc(msg);
    TakeQueued();
    return dynamic_cast<Npc77ExchangeWindow*>(screen->GetTopWindow());
  }

  Tests::TempDataFolder folder{"nuvero-exchange-window"};
};

TEST_F(NpcExchangeWindowTest, Npc9OpensOnTheDefaultsAndExchangesByIndexInTheWholeFile) {
  Npc9ExchangeWindow::InstallOpener();
  screen->mapID = 86;
  Npc npc(0, 9, 100, 100);
  screen->TalkToNpc(npc);
  auto* window = dynamic_cast<Npc9ExchangeWindow*>(screen->GetTopWindow());
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(window->layer, 2);
  EXPECT_EQ(window->width, 360);
  EXPECT_EQ(window->height, 255);
  EXPECT_EQ(window->Db().title, u"Doi do Luc Dao");
  EXPECT_EQ(window->Db().tabs.size(), 4u);
  ASSERT_EQ(window->TabRecipes().size(), 3u);
  EXPECT_EQ(window->TabRecipes()[2]->rewardAmount, 100);
  EXPECT_EQ(window->RecipeScroll()->cy, 63);
  EXPECT_EQ(window->RecipeScroll()->height, 150);

  // Tab 1's second row is recipe 4 of the file: 10 of each input.
  Tap(*window, 7701);
  EXPECT_EQ(window->SelectedTabIndex(), 1);
  Tap(*window, 7801);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(Toast(), "Khong du nguyen lieu");
  EXPECT_EQ(ToastColor(), static_cast<int32_t>(0xFFFF0000u));
  Give(0, 768, 10);
  Give(1, 769, 4);
  Give(2, 769, 6);
  Give(3, 771, 10);
  Give(4, 777, 10);
  Tap(*window, 7801);
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x02, 0x6A, 0x04}));
  EXPECT_EQ(Toast(), "Dang doi vat pham...");
  EXPECT_EQ(ToastColor(), static_cast<int32_t>(0xFFFFF600u));

  // The selected tab again: the same rows, back at the top.
  window->RecipeScroll()->scrollOffset = 49;
  const auto before = window->RecipeScroll();
  Tap(*window, 7701);
  EXPECT_NE(window->RecipeScroll(), before);
  EXPECT_EQ(window->RecipeScroll()->scrollOffset, 0);
  EXPECT_EQ(window->TabRecipes().size(), 3u);
  // Nothing answers on the list itself.
  Tap(*window, 7600);
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(NpcExchangeWindowTest, Npc9RowsWithoutInputsOrPastTheListAndItsRegions) {
  WriteNpcFile(Npc9ExchangeDb::FILE,
               "recipe=0;;;803;1;Free\nrecipe=0;768,769;2;803;1;A\nrecipe=0;768;1;803;1;B\n"
               "recipe=0;768;1;803;1;C\n");
  Npc9ExchangeWindow window(screen.get());
  ASSERT_EQ(window.TabRecipes().size(), 4u);
  // Tabs, then the buttons of the rows the list shows (the fourth lies under it), the list, the bar.
  EXPECT_EQ(Actions(window), (std::vector<int32_t>{7700, 7701, 7702, 7703, 7800, 7801, 7802, 7600, -9999}));
  const auto regions = Regions(window);
  // The tabs are 72 wide from 360 / 2 - 4 * 72 / 2; the buttons at the list's left + 360 - 73.
  EXPECT_EQ(regions[0].left, 36);
  EXPECT_EQ(regions[0].bottom, 29);
  EXPECT_EQ(regions[4].left, 8 + 287);
  EXPECT_EQ(regions[4].top, 63 + 4);
  EXPECT_EQ(regions[5].top, 63 + 49 + 4);

  // The row without inputs is always affordable; the second needs 2 of 768 and 1 of 769.
  Tap(window, 7800);
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x02, 0x6A, 0x00}));
  Give(0, 768, 2);
  Tap(window, 7801);
  EXPECT_TRUE(TakeQueued().empty());
  Give(1, 769, 1);
  Tap(window, 7801);
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x02, 0x6A, 0x01}));

  // A row without inputs: "=" at 9 and the reward at 27; with two, "+" at 55, "=" at 115 and the
  // reward at 133 (row coordinates); painting every row draws nothing in their place.
  using Layout = NpcExchangeWindow<Npc9ExchangeDb>;
  EXPECT_EQ(Layout::EqualsX(0), 9);
  EXPECT_EQ(Layout::RewardX(0), 27);
  EXPECT_EQ(Layout::PlusX(0), 55);
  EXPECT_EQ(Layout::EqualsX(2), 115);
  EXPECT_EQ(Layout::RewardX(2), 133);
  EXPECT_EQ(Layout::InputX(3), 175);
  PaintLog(window);
  EXPECT_FALSE(Logged("DrawRecipe"));
}

TEST_F(NpcExchangeWindowTest, Npc9RecipesPastWhatOneByteCarriesSendNothing) {
  std::string file;
  for (int i = 0; i < 130; ++i) file += "recipe=0;;;803;1;R\n";
  WriteNpcFile(Npc9ExchangeDb::FILE, file);
  Npc9ExchangeWindow window(screen.get());
  ASSERT_EQ(window.TabRecipes().size(), 130u);
  using Target = Npc9ExchangeWindow::RowTarget;
  Tap(window, 7800 + 127, Target{Target::Kind::Button, 127, 0});
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x02, 0x6A, 0x7F}));
  ToastMessage::GetInstance().Clear();
  Tap(window, 7800 + 128, Target{Target::Kind::Button, 128, 0});
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_TRUE(ToastMessage::GetInstance().queue.empty());
  EXPECT_TRUE(Logged("128"));
}

TEST_F(NpcExchangeWindowTest, Npc77ShowsTheServerPageAndSendsForTheTabOfItsRows) {
  // 108: tab 1, a page without recipes.
  auto* empty = Open77(Page(108, u"Mot|Hai| |Ba|", {}));
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->Db().title, u"Doi su kien");
  EXPECT_EQ(empty->Db().tabs, (std::vector<std::u16string>{u"Mot", u"Hai", u"Ba"}));
  EXPECT_EQ(empty->Db().note, u"Ghi chu");
  EXPECT_EQ(empty->SelectedTabIndex(), 1);
  EXPECT_TRUE(empty->TabRecipes().empty());

  // Two inputs, then five of which the last (a potion) is missing from the bag.
  auto* window = Open77(Page(108, u"A|B|C|D|E|F", {{{1, 2}, 3}, {{1, 1, 1, 1, 1}, 1, HpPotion}}));
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->TabRecipes().size(), 2u);
  EXPECT_EQ(window->TabRecipes()[0]->tabIndex, 1);
  EXPECT_EQ(window->TabRecipes()[1]->inputIds.size(), 5u);
  const auto ids = Actions(*window);
  const std::vector<int32_t> rows(ids.begin() + 6, ids.end());
  EXPECT_EQ(rows,
            (std::vector<int32_t>{7900, 7901, 8000, 7800, 7910, 7911, 7912, 7913, 8001, 7801, 7600, -9999}));
  const auto regions = Regions(*window);
  EXPECT_EQ(regions[8].left, 8 + 2 * 53 + 27);

  // Tab 2 asks for its page; a row tapped before it comes is still tab 1's row.
  Tap(*window, 7702);
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x01, 0x6D}));
  EXPECT_EQ(window->SelectedTabIndex(), 2);
  Give(0, PlainItem, 2);
  Tap(*window, 7800);
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x02, 0x6C, 0x00}));
  // Five inputs are checked although four are drawn: the fifth is not in the bag.
  Tap(*window, 7801);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(Toast(), "Khong du nguyen lieu");
  Give(1, HpPotion, 1);
  Tap(*window, 7801);
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x02, 0x6C, 0x01}));
  // Tabs past the four functions ask nothing.
  Tap(*window, 7704);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(window->SelectedTabIndex(), 2);

  // The server's haves are shown; painting every row draws nothing in their place.
  EXPECT_EQ(window->TabRecipes()[0]->inputHaves, (std::vector<int32_t>{7, 8}));
  PaintLog(*window);
  EXPECT_FALSE(Logged("DrawRecipe"));
}

TEST_F(NpcExchangeWindowTest, Npc77SlotsOpenTheirItemsAlsoPastTheTenthRow) {
  std::vector<PageRecipe> recipes(13, PageRecipe{{1, 2}, 4});
  auto* window = Open77(Page(107, u"A|B", recipes));
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->TabRecipes().size(), 13u);
  window->RecipeScroll()->scrollOffset = 12 * 49;
  const TouchRegion* slot = nullptr;
  for (const auto& region : Regions(*window)) {
    const auto* target = std::any_cast<Npc77ExchangeWindow::RowTarget>(&region.tag);
    if (target && target->row == 12 && target->slot == 1 &&
        target->kind == Npc77ExchangeWindow::RowTarget::Kind::Input) {
      window->OnClick(region, 0, 0);
      slot = &region;
      break;
    }
  }
  ASSERT_NE(slot, nullptr);
  ASSERT_NE(window->popup, nullptr);
  EXPECT_EQ(InfoItem(*window), window->TabRecipes()[12]->inputItems->at(1));
  // The reward of the same row replaces it.
  Tap(*window, 8012, Npc77ExchangeWindow::RowTarget{Npc77ExchangeWindow::RowTarget::Kind::Reward, 12, 0});
  EXPECT_EQ(InfoItem(*window), window->TabRecipes()[12]->rewardItem);
  EXPECT_EQ(std::count(window->controls.begin(), window->controls.end(), window->popup), 1);
}

TEST_F(NpcExchangeWindowTest, Npc77FallsBackToItsFileWhoseRowsOnlyShow) {
  WriteNpcFile(Npc77ClientDb::FILE, "title=Tu file\nrecipe=3;999;2;803;1;Xem\nrecipe=0;768;1;803;1;Khac\n");
  // 110 cut after its id.
  auto* window = Open77(Bytes{110});
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Db().title, u"Tu file");
  EXPECT_EQ(window->SelectedTabIndex(), 3);
  ASSERT_EQ(window->TabRecipes().size(), 1u);
  EXPECT_FALSE(window->TabRecipes()[0]->HasServerItems());
  Give(0, 999, 5);
  Tap(*window, 7800);
  EXPECT_TRUE(TakeQueued().empty());
  // Their slots open nothing and clear the popup.
  Tap(*window, 7900);
  Tap(*window, 8000);
  EXPECT_EQ(window->popup, nullptr);
  EXPECT_TRUE(Logged("ReadServerData"));

  // A page cut inside its recipes is dropped whole for the file too.
  auto cut = Page(108, u"A|B", {{{1}}});
  cut.resize(cut.size() - 3);
  auto* dropped = Open77(cut);
  ASSERT_NE(dropped, nullptr);
  EXPECT_EQ(dropped->Db().title, u"Tu file");
  EXPECT_TRUE(dropped->TabRecipes().empty());
}

}  // namespace
}  // namespace Nuvero::Game::Testing
