// The whole client in the sample village with the test server's hand-over desk: the server hands
// out goods and opens the delivery, the element change, the secret book and the explosive tag
// windows in turn; the items are chosen through the item popup's "Chọn" by the debug bridge and
// sent with "Đồng ý". The delivery and the element change are answered with the emptied cells,
// which closes them. Each window's own page is compared with a committed picture, through its
// retained view and against the window's own painting.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/Item.h"
#include "data/ItemOption.h"
#include "data/ItemTemplate.h"
#include "features/SampleVillageFixture.h"
#include "features/crafting/DeliverItemsWindow.h"
#include "features/crafting/DoiBiKipWindow.h"
#include "features/crafting/DoiBuaNoWindow.h"
#include "features/crafting/EquipExchangeWindow.h"
#include "game/GameScreen.h"
#include "testserver/HandOverDesk.h"
#include "testserver/ItemEvents.h"
#include "testserver/WorldEvents.h"
#include "ui/ComboBox.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"

namespace Nuvero::Testing {
namespace {

using Game::BagTabWindow;

constexpr int16_t Fragment = 310;
constexpr int16_t Tag = 311;
constexpr int16_t Boots = 312;
constexpr int16_t KazekageMark = 159;
// The list windows paint their held items without a clip; the view's grid clips its cells to
// the grid, which samples the first row's top edge a shade apart.
const std::vector<Allowed> ListGridTopEdge = {{262, 163, 328, 8, "the list grid's top edge"}};

class ListExchangeClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    server.AddResponder(&Tools::HandOverDesk::Answer);
  }
  template <class TWindow>
  TWindow* Top() const {
    return dynamic_cast<TWindow*>(Screen()->topWindow);
  }
  // The served world's goods of the hand-over windows.
  static void AddHandOverGoods() {
    auto& data = DataCenter::GetInstance();
    auto& templates = data.itemTemplates;
    if (templates.size() <= static_cast<size_t>(Boots)) templates.resize(static_cast<size_t>(Boots) + 1);
    const auto add = [&templates](int16_t id, int8_t type, int16_t levelNeed, bool stacks,
                                  std::u16string name) {
      auto templ = std::make_shared<Game::ItemTemplate>(*templates.at(0));
      templ->id = id;
      templ->type = type;
      templ->levelNeed = levelNeed;
      templ->isXepChong = stacks;
      templ->gioiTinh = 2;
      templ->name = std::move(name);
      templates[static_cast<size_t>(id)] = templ;
    };
    add(Fragment, 30, 0, true, u"Mảnh bí kíp");
    add(Tag, Game::Item::TypeBuaNo, 10, false, u"Bùa nổ");
    add(Boots, 8, 55, false, u"Giày Kazekage");
    auto& options = data.itemOptionTemplates;
    if (options.size() <= static_cast<size_t>(KazekageMark)) options.resize(KazekageMark + 1);
    auto mark = std::make_shared<Game::ItemOptionTemplate>(KazekageMark);
    mark->name = u"Trang bị Kazekage";
    options[KazekageMark] = mark;
  }
  // Tab 0 as the player sees it, then "Đồng ý".
  // A window shown through its retained view is also compared with its own painting.
  void LookAndAgree(BagTabWindow& window, const std::string& picture, bool throughView = false,
                    const std::vector<Allowed>& alsoAllowed = {}) {
    window.SelectTab(0);
    Game::ToastMessage::GetInstance().Clear();
    SettleIcons();
    if (throughView) {
      ExpectViewMatchesItsPictureAndTheWindow(window, picture, alsoAllowed);
    } else {
      ExpectMatchesFixture(picture);
    }
    seen = server.Frames().size();
    window.OnClick(Game::TouchRegion(Game::DeliverItemsWindow::AgreeAction, 0, 0, 0, 0, nullptr, &window), 0,
                   0);
  }
  template <class TWindow>
  TWindow* OpenByServer(int8_t functionId) {
    EXPECT_TRUE(server.Send(Tools::WorldMessages::OpenFunc(functionId, {})));
    EXPECT_TRUE(FrameUntil([&] { return Top<TWindow>() != nullptr; })) << static_cast<int>(functionId);
    return Top<TWindow>();
  }
};

TEST_F(ListExchangeClientTest, TheServerOpensEachWindowAndTheChosenItemsAreSent) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  AddHandOverGoods();
  WarmUpIcons();
  std::istringstream goods("1/3/35 312/w:159,1/37 310/600/39 310/400/40 311/w:0,5,5;1,3,3/41");
  const auto bagItems = Tools::ItemEvents::Frame("bagitems", goods);
  ASSERT_TRUE(bagItems.has_value());
  ASSERT_TRUE(server.Send(*bagItems));
  ASSERT_TRUE(FrameUntil([&] { return Player()->arrItemBag.at(41) != nullptr; }));

  {
    SCOPED_TRACE("delivery");
    auto* window = OpenByServer<Game::DeliverItemsWindow>(80);
    ASSERT_NE(window, nullptr);
    ChooseFromBag(*window, 35, 129);
    LookAndAgree(*window, "deliver_items_tab.png", true, ListGridTopEdge);
    EXPECT_EQ(Requests({10}, 1), (std::vector<std::string>{"0A 00 03 01 00 23"}));
    ASSERT_TRUE(FrameUntil([&] { return Top<Game::DeliverItemsWindow>() == nullptr; }));
    EXPECT_EQ(Player()->arrItemBag.at(35), nullptr);
  }
  {
    SCOPED_TRACE("element change");
    auto* window = OpenByServer<Game::EquipExchangeWindow>(69);
    ASSERT_NE(window, nullptr);
    ChooseFromBag(*window, 37, 135);
    window->elementCombo->SetSelectedIndex(2);
    LookAndAgree(*window, "equip_exchange_tab.png", true, ListGridTopEdge);
    EXPECT_EQ(Requests({-39}, 1), (std::vector<std::string>{"D9 00 06 45 01 00 00 25 02"}));
    ASSERT_TRUE(FrameUntil([&] { return Top<Game::EquipExchangeWindow>() == nullptr; }));
    EXPECT_EQ(Player()->arrItemBag.at(37), nullptr);
  }
  {
    SCOPED_TRACE("secret book");
    auto* window = OpenByServer<Game::DoiBiKipWindow>(75);
    ASSERT_NE(window, nullptr);
    ChooseFromBag(*window, 39, 141);
    ChooseFromBag(*window, 40, 141);
    LookAndAgree(*window, "secret_book_exchange_tab.png", true, ListGridTopEdge);
    EXPECT_EQ(Requests({-123}, 1), (std::vector<std::string>{"85 00 06 AA 02 00 27 00 28"}));
    Screen()->CloseWindow(window);
    Frame();
    ASSERT_NE(Player()->arrItemBag.at(40), nullptr);
    EXPECT_EQ(Player()->arrItemBag.at(40)->amount, 400);
  }
  {
    SCOPED_TRACE("explosive tag");
    auto* window = OpenByServer<Game::DoiBuaNoWindow>(97);
    ASSERT_NE(window, nullptr);
    ChooseFromBag(*window, 41, 163);
    LookAndAgree(*window, "explosive_tag_exchange_tab.png", true);
    EXPECT_EQ(Requests({-123}, 1), (std::vector<std::string>{"85 00 04 D0 00 00 29"}));
    // The worn sets' tab through the view, as the window paints it.
    window->SelectTab(Game::EquipBagTabWindow::EquipmentTab);
    SettleIcons();
    // The set tabs' panel: its left edge beside the tabs is drawn a pixel apart in the layers.
    ExpectViewMatchesItsPictureAndTheWindow(*window, "explosive_tag_equipment_tab.png",
                                            {{477, 176, 13, 112, "the set panel's left edge"}});
  }
}

}  // namespace
}  // namespace Nuvero::Testing
