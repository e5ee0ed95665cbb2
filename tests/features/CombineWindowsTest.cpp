// The gear combine windows: materials, previews, the request and the server's combined item.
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
#include "features/crafting/CombineWindows.h"
#include "features/items/ItemMoveRules.h"
#include "features/quests/QuestMessageHandlers.h"
#include "ui/MessageDialog.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game::Testing::CombineWindowsTestFile {
namespace {

using Localization::Caption;
using ItemPtr = std::shared_ptr<Item>;

// 0xFFFF0000 does not fit a signed 32-bit integer, so it is written unsigned and cast; the result,
// -65536, is the form that LastToastColor is compared with.
constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);
constexpr int32_t ChooseMaterial = 150;
constexpr int32_t TakeOutMaterial = 151;
// Wings of three templates, costumes, tantos and fragments, aura-family items.
constexpr int16_t RedWings = 40;
constexpr int16_t BlueWings = 41;
constexpr int16_t GoldWings = 42;
constexpr int16_t PlainCostume = 50;
constexpr int16_t NamedCostume = 51;
constexpr int16_t Fragment = 1082;
constexpr int16_t Tanto348 = 348;
constexpr int16_t Tanto570 = 570;
constexpr int16_t Tanto703 = 703;
constexpr int16_t Tanto237 = 237;
constexpr int16_t SoulRing = 60;
constexpr int16_t AuraItem = 61;
// The option template named like the named costume.
constexpr int16_t CostumeOption = 12;

// Runs the combine windows without a server: items are put straight into the bag or the slots,
// clicks and moves are called directly, and the tests read back the preview, the toasts, the
// painted text and the bytes sent.
class CombineWindowsTest : public CraftingWindowFixture {
 protected:
  void SetUp() override {
    CraftingWindowFixture::SetUp();
    Template(RedWings, 18, 0, u"Cánh đỏ");
    Template(BlueWings, 18, 0, u"Cánh xanh");
    Template(GoldWings, 18, 0, u"Cánh vàng");
    Template(PlainCostume, 14, 0, u"Áo choàng");
    // The spaces and capitals are deliberate. The option below is named "hỏa độn", so the costume
    // test passes only if the two names are matched without regard to outer spaces and letter
    // case.
    Template(NamedCostume, 14, 0, u" Hỏa Độn ");
    // All four share one type and one name, so the tanto cases can differ by template id alone.
    for (int16_t id : {Tanto348, Tanto570, Tanto703, Tanto237}) Template(id, 15, 0, u"Tanto");
    Template(Fragment, 30, 0, u"Mảnh tanto", true);
    Template(SoulRing, 46, 0, u"Hồn hoàn");
    Template(AuraItem, 44, 0, u"Aura");
    auto& options = DataCenter::GetInstance().itemOptionTemplates;
    // Emptied first so that each option's position in the list equals its id; the numbers in
    // option strings such as "12,0,0" rely on that.
    options.clear();
    for (int16_t id = 0; id < 20; ++id) {
      auto option = std::make_shared<ItemOptionTemplate>(id);
      option->name = id == CostumeOption ? u"hỏa độn" : u"Chỉ số";
      options.push_back(option);
    }
  }

  // Fills a bag cell without any server message. The index has to equal the cell, because a
  // combine request names its materials by bag cell. The returned pointer is the bag's own item,
  // so tests can compare identity; a cell outside the bag throws from at().
  ItemPtr Put(int32_t cell, int16_t id, std::u16string options = u"") {
    auto item = std::make_shared<Item>(id);
    item->strOptions = std::move(options);
    item->index = cell;
    item->containerType = 0;
    Player()->arrItemBag.at(static_cast<size_t>(cell)) = item;
    return item;
  }

  // "Chọn" from the bag tab, back on the combine page afterwards.
  static void Choose(CombineWindow& window, const ItemPtr& item) {
    // The tab index is set directly, not through SelectTab, because selecting a tab also ends a
    // shown combine result, as the last test checks.
    window.tabs->selectedIndex = window.GetLastTabIndex();
    ItemMoves::RunMove(ChooseMaterial, &window, item);
    window.tabs->selectedIndex = 0;
  }

  static void Click(CombineWindow& window, int32_t action) {
    window.OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, &window), 0, 0);
  }

  // Sends the payload through the handler table, so the test covers the command's registration as
  // well as its reading.
  void Dispatch(int8_t cmd, const std::vector<uint8_t>& payload) {
    Message msg(cmd, payload);
    table.Dispatch(msg);
  }
};

TEST_F(CombineWindowsTest, TheOpenFunctionIdsReachTheirMembers) {
  struct Case {
    int32_t id;
    std::u16string title;
    int8_t command;
  };
  // Several ids lead to one command, and the command need not equal the id: 94 opens the window
  // whose command is -50. The four ids with command -72 carry three titles, so the title is
  // checked too.
  const Case cases[] = {
      {-66, u"Ghép Cánh", -66},     {113, u"Ghép Cánh", -66},  {-63, u"Ghép Mắt", -63},
      {112, u"Ghép Mắt", -63},      {-55, u"Ghép Pet", -55},   {-54, u"Ghép Thời Trang", -54},
      {-53, u"Ghép Tanto", -53},    {106, u"Ghép Tanto", -53}, {94, u"Ghép cải trang", -50},
      {-72, u"Ghep Aura", -72},     {118, u"Ghep Aura", -72},  {119, u"Ghep Hon Hoan", -72},
      {120, u"Ghep Hieu Ung", -72},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    DataWriter body;
    // The id travels as one signed byte, so ids in this table must stay within -128 to 127.
    body.WriteByte(static_cast<int8_t>(c.id));
    Message msg(122, body.ToByteArray());
    QuestMessageHandlers::OnReceiveOpenFunc(msg);
    auto* window = dynamic_cast<CombineWindow*>(screen->GetTopWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Texts().title, c.title);
    EXPECT_EQ(window->Member().command, c.command);
    EXPECT_EQ(window->GetSelectedTab(), 0);
    EXPECT_EQ(window->previewItem, nullptr);
    // Closed in each round, so that an id which opens nothing cannot be answered by the window of
    // the round before.
    screen->CloseWindow(window);
  }
  // Every open id of the member table reaches its own row.
  for (const auto& member : CombineWindow::Members()) {
    for (const int32_t id : member.openIds) {
      // Zero marks an unused place in a row's id list and opens nothing.
      if (id == 0) continue;
      SCOPED_TRACE(id);
      DataWriter body;
      body.WriteByte(static_cast<int8_t>(id));
      Message msg(122, body.ToByteArray());
      QuestMessageHandlers::OnReceiveOpenFunc(msg);
      auto* window = dynamic_cast<CombineWindow*>(screen->GetTopWindow());
      ASSERT_NE(window, nullptr);
      // Addresses are compared because rows can share a command; equal contents would not prove
      // that the right row was reached.
      EXPECT_EQ(&window->Member(), &member);
      screen->CloseWindow(window);
    }
  }
  // The soul-ring window lists soul rings only.
  auto rings = Open<GhepHaoQuangWindow>(46);
  // 46 is the type SoulRing was registered with in SetUp, while AuraItem has 44. The window takes
  // its title and its filter from that number, and without it falls back to the general title.
  EXPECT_EQ(rings->Title(), u"Ghep Hon Hoan");
  EXPECT_TRUE(rings->AcceptsBagItem(Item(SoulRing)));
  EXPECT_FALSE(rings->AcceptsBagItem(Item(AuraItem)));
  EXPECT_EQ(GhepHaoQuangWindow(screen.get()).Title(), u"Ghep Hao Quang");
}

TEST_F(CombineWindowsTest, WingsPreviewSumsTheOptionsAndTheAgreedCombineListsTheMainItemFirst) {
  auto window = Open<GhepCanhWindow>();
  // One material: level 0, fee 0, refused.
  Choose(*window, Put(9, RedWings, u"3,10;5,2"));
  // No main item has been set yet; the update gives that role to the first material, and the
  // preview is built on it.
  window->Update();
  ASSERT_NE(window->previewItem, nullptr);
  EXPECT_EQ(window->previewItem->level, 0);
  EXPECT_TRUE(Painted(*window, u"- Lệ phí: 0 vàng"));
  Click(*window, CombineWindow::CombineAction);
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{u"Đặt vào ít nhất 2 vật phẩm cánh khác loại"});
  EXPECT_EQ(LastToastColor(), Red);
  EXPECT_TRUE(Logged("GHEP UI = Nuvero.Game.GhepCanhWindow PACKET=-66"));

  // The same template again is refused and stays in the bag.
  ToastMessage::GetInstance().Clear();
  // A different item in another cell but of the same template: the refusal goes by template id,
  // not by item.
  auto twin = Put(10, RedWings);
  Choose(*window, twin);
  EXPECT_EQ(Toasts(),
            std::vector<std::u16string>{u"Cánh đỏ đã có trong ô ghép. Mỗi loại Cánh chỉ được chọn một lần."});
  EXPECT_EQ(Player()->arrItemBag[10], twin);

  // Three wings: level 2, fee 12, equal ids summed in order of first appearance.
  Choose(*window, Put(4, BlueWings, u"5,3;7,1"));
  Choose(*window, Put(5, GoldWings, u"3,1"));
  EXPECT_EQ(window->previewItem->id, RedWings);
  EXPECT_EQ(window->previewItem->level, 2);
  // Option 3 is 10 from red plus 1 from gold, option 5 is 2 from red plus 3 from blue, and 7 comes
  // from blue alone. Level 2 is the three wings less one.
  EXPECT_EQ(window->previewItem->strOptions, u"3,11;5,5;7,1");
  EXPECT_TRUE(window->previewItem->isLock);
  EXPECT_TRUE(Painted(*window, u"- Lệ phí: 12 vàng"));

  // "Mặc định" on the blue wings changes the look and keeps the sum.
  window->SetMainItem(window->materialItems[1]);
  EXPECT_EQ(window->previewItem->id, BlueWings);
  // The order still starts with 3, although the blue wings begin with 5: options are gathered in
  // slot order, whichever item is the main one.
  EXPECT_EQ(window->previewItem->strOptions, u"3,11;5,5;7,1");
  window->SetMainItem(window->materialItems[0]);

  // The main item taken out: one tick clears it, the next hands the role to the first material.
  window->tabs->selectedIndex = 0;
  window->selectedSlotType = 0;
  ItemMoves::RunMove(TakeOutMaterial, window.get(), window->materialItems[0]);
  EXPECT_EQ(Player()->arrItemBag[9]->id, RedWings);
  window->Update();
  EXPECT_EQ(window->mainItems[0], nullptr);
  window->Update();
  ASSERT_NE(window->mainItems[0], nullptr);
  // Slot 0 is empty now, so the first material found is the blue wings in slot 1.
  EXPECT_EQ(window->mainItems[0]->id, BlueWings);
  EXPECT_EQ(window->previewItem->id, BlueWings);

  // Main at bag 9 in slot 1, another at bag 4 in slot 0: the agree sends the main one first.
  window->OnClose();
  // Closing has put the wings back into their bag cells, from which they are read again below. The
  // slots and the main item are then emptied by hand so that the same window can be filled in a
  // new order.
  for (auto& slot : window->materialItems) slot = nullptr;
  window->SetMainItem(nullptr);
  auto blue = Player()->arrItemBag[4];
  auto red = Player()->arrItemBag[9];
  Choose(*window, blue);
  Choose(*window, red);
  window->SetMainItem(red);
  Click(*window, CombineWindow::CombineAction);
  auto* dialog = dynamic_cast<MessageDialog*>(screen->GetTopWindow());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->message, Caption::confirmCombineWingsWillLock);
  screen->CloseWindow(dialog);
  screen->topWindow = window.get();
  // Asking the question must send nothing; the request goes out only on the yes action, 2501,
  // clicked next.
  EXPECT_EQ(SentHex(), "");
  Click(*window, 2501);
  // BE is command -66 and 0007 the body length: a count of 02, then three bytes per material, 00
  // and the cell as a short. Cell 9 comes before cell 4 although the red wings lie in slot 1.
  EXPECT_EQ(SentHex(), "BE000702000009000004");
}

TEST_F(CombineWindowsTest, TheMaterialLimitFollowsTheServer) {
  auto window = Open<GhepCanhWindow>();
  for (int16_t i = 0; i < 18; ++i) {
    // Each item gets its own template, since a repeated one would be refused as a duplicate before
    // the limit was reached. With the starting limit, 17 are accepted and the eighteenth stays in
    // cell 17.
    Template(static_cast<int16_t>(100 + i), 18, 0, u"Cánh");
    Choose(*window, Put(i, static_cast<int16_t>(100 + i)));
  }
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{u"Ô ghép đã tối đa."});
  EXPECT_NE(Player()->arrItemBag[17], nullptr);
  screen->maxUpgradeGridItems = 20;
  Choose(*window, Player()->arrItemBag[17]);
  EXPECT_EQ(Player()->arrItemBag[17], nullptr);
  EXPECT_EQ(window->materialItems[17]->id, 117);
}

TEST_F(CombineWindowsTest, TantoPreviewsFollowFragmentsAndBaseTantos) {
  struct Case {
    const char* name;
    int16_t base;  // 0: none
    int32_t baseLevel;
    int32_t fragments;
    int32_t extraTantos;
    int32_t level;
    int16_t templateId;
  };
  // Fragments alone turn into tanto 348 at 100. With a base tanto the base sets the need: 570
  // takes 200, and at 199 it stays as it is, although 100 would do alone; 703 is still unchanged
  // at 300. Each extra tanto adds a level, capped at the signed byte's top: 125 + 5 gives 127, not
  // 130.
  const Case cases[] = {
      {"99 fragments", 0, 0, 99, 0, 0, Fragment},
      {"100 fragments", 0, 0, 100, 0, 1, 348},
      {"tanto 570 and 200 fragments", Tanto570, 0, 200, 0, 1, 237},
      {"tanto 570 and 199 fragments", Tanto570, 0, 199, 0, 0, Tanto570},
      {"tanto 703 and 300 fragments", Tanto703, 0, 300, 0, 0, Tanto703},
      {"tanto 703 and 999999 fragments", Tanto703, 0, 999999, 0, 1, 348},
      {"level 3 and two tantos", Tanto348, 3, 0, 2, 5, Tanto348},
      {"level 125 and five tantos", Tanto348, 125, 0, 5, 127, Tanto348},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto window = Open<GhepTantoWindow>();
    int32_t slot = 0;
    if (c.base != 0) {
      auto base = std::make_shared<Item>(c.base);
      base->level = static_cast<int8_t>(c.baseLevel);
      window->materialItems[static_cast<size_t>(slot++)] = base;
    }
    if (c.fragments > 0) {
      auto fragments = std::make_shared<Item>(Fragment);
      fragments->amount = c.fragments;
      window->materialItems[static_cast<size_t>(slot++)] = fragments;
    }
    for (int32_t i = 0; i < c.extraTantos; ++i)
      window->materialItems[static_cast<size_t>(slot++)] = std::make_shared<Item>(Tanto237);
    // Slots are filled without gaps, so slot 0 holds the base if there is one, otherwise the
    // fragments. Setting the main item rebuilds the preview at once, with no update needed.
    window->SetMainItem(window->materialItems[0]);
    ASSERT_NE(window->previewItem, nullptr);
    EXPECT_EQ(window->previewItem->level, c.level);
    EXPECT_EQ(window->previewItem->id, c.templateId);
    EXPECT_TRUE(window->previewItem->isLock);
    if (c.level == 1 && c.fragments == 100) {
      EXPECT_TRUE(Painted(*window, u"- Lệ phí: 6 vàng"));
    }
    // These materials went straight into the slots and have no bag cell to return to, so the
    // window must forget them before it closes.
    window->heldItems.Forget();
    screen->CloseWindow(window.get());
  }
}

TEST_F(CombineWindowsTest, ACostumeNamedLikeAnOptionAddsThatOption) {
  auto window = Open<GhepCaiTrangWindow>();
  window->materialItems[0] = std::make_shared<Item>(PlainCostume);
  window->materialItems[0]->strOptions = u"3,5";
  window->materialItems[1] = std::make_shared<Item>(NamedCostume);
  window->materialItems[1]->strOptions = u"3,1";
  window->SetMainItem(window->materialItems[0]);
  // Option 3 is 5 + 1, and the option matching the costume's name is appended as 12 with two
  // zeros.
  EXPECT_EQ(window->previewItem->strOptions, u"3,6;12,0,0");
  EXPECT_EQ(window->previewItem->level, 1);
  // Without options the named costume adds nothing.
  window->materialItems[1]->strOptions.clear();
  // Editing a material in place does not refresh the preview; setting the same main item again
  // does. The level then drops to 0 although both slots are still filled.
  window->SetMainItem(window->materialItems[0]);
  EXPECT_EQ(window->previewItem->strOptions, u"3,5");
  EXPECT_EQ(window->previewItem->level, 0);
  window->heldItems.Forget();
}

TEST_F(CombineWindowsTest, TheCombinedItemReplacesTheMaterialsUntilATabIsSelected) {
  auto window = Open<GhepCanhWindow>();
  Choose(*window, Put(3, RedWings, u"3,1"));
  Choose(*window, Put(6, BlueWings, u"3,2"));
  // Entries: the combined item for the bag, then the bag cell 6 emptied.
  DataWriter w;
  // The reader takes fields by position, so this order must be kept. The first entry is a whole
  // item with its cell, 3, written last; the second is just a byte and the cell to empty.
  w.WriteByte(2);
  w.WriteByte(0);
  w.WriteShort(RedWings);
  w.WriteBoolean(true);
  w.WriteLong(-1);
  w.WriteByte(0);
  w.WriteByte(1);
  w.WriteUTF(u"3,3");
  w.WriteShort(3);
  w.WriteByte(0);
  w.WriteShort(6);
  // The answer comes as command -50 even though this window sends its request as -66.
  Dispatch(-50, w.ToByteArray());
  const auto& stored = Player()->arrItemBag[3];
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->strOptions, u"3,3");
  EXPECT_TRUE(window->isCombineDone);
  // The preview, the main item and the bag share one object, not equal copies.
  EXPECT_EQ(window->previewItem, stored);
  EXPECT_EQ(window->mainItems[0], stored);
  ASSERT_NE(window->resultEffect, nullptr);
  for (const auto& material : window->materialItems) EXPECT_EQ(material, nullptr);
  // The success line shows on 7 ticks of every 20.
  int32_t shown = 0;
  for (int32_t tick = 0; tick < 20; ++tick) {
    DataCenter::GetInstance().gameTick = tick;
    shown += Painted(*window, u"- Đã ghép thành công") ? 1 : 0;
  }
  EXPECT_EQ(shown, 7);
  // With no materials left an update would normally clear the preview; while the result is shown
  // it must leave it alone.
  window->Update();
  EXPECT_EQ(window->previewItem, stored);
  // Closing gives nothing back: the combined item is home already.
  window->SelectTab(0);
  EXPECT_FALSE(window->isCombineDone);
  // Once the result state has ended, the same update does clear the preview.
  window->Update();
  EXPECT_EQ(window->previewItem, nullptr);
  screen->CloseWindow(window.get());
  // The blue wings were used up, so closing must not put them back into cell 6.
  EXPECT_EQ(Player()->arrItemBag[6], nullptr);
}

}  // namespace
}  // namespace Nuvero::Game::Testing::CombineWindowsTestFile
