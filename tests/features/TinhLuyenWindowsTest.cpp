// The refine-stone enchanting window and the option refining window, with their server answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemOption.h"
#include "features/CraftingWindowFixture.h"
#include "features/crafting/LegacyTinhLuyenWindow.h"
#include "features/crafting/TinhLuyenWindow.h"
#include "features/items/ItemMoveRules.h"
#include "game/GameScreen.h"
#include "game/GeneralMessages.h"
#include "net/CommandTable.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/GuidePopup.h"
#include "ui/MessageDialog.h"
#include "ui/ScreenNotices.h"
#include "ui/TabBar.h"
#include "ui/TouchRegion.h"
#include "world/Character.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game::Testing::TinhLuyenWindowsTestFile {
namespace {

using Localization::Caption;
using ItemPtr = std::shared_ptr<Item>;
using TL = TinhLuyenWindow;
using LTL = LegacyTinhLuyenWindow;

// Exercises two crafting windows side by side: the enchanting window, which gathers many materials
// and picks a main item among them, and the option refining window, which has fixed slots for
// equipment, stone and result. Both are filled through the item popup's moves and share command
// -123, with a sub-command for each request and answer. Tests press actions, compare the bytes
// sent, dispatch a hand-built answer, and check the slots, the player's containers and the toasts.
// Toasts, the material limit, the game tick and the player are shared state, so SetUp and several
// tests reset them.
constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);
constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFF600u);
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int16_t Sword = 21;     // type 1
constexpr int16_t Headband = 22;  // type 0
constexpr int16_t Cloak = 125;    // type 8, a refining-crystal value
constexpr int16_t RefineStone = 658;
// Numbers of the popup moves given to ItemMoves::RunMove: 150 and 151 put into and take out of the
// enchanting window, and 165 puts into the refining window.
constexpr int32_t ChooseMaterial = 150;
constexpr int32_t TakeOutMaterial = 151;
constexpr int32_t ChooseRefineItem = 165;
constexpr int32_t TakeOutRefineItem = 166;
// Stat lines are options of template types 0..2; 159 marks refined gear.
constexpr int32_t Strength = 0;
constexpr int32_t Agility = 1;
constexpr int32_t Speed = 2;
constexpr int32_t Marker = 159;

class TinhLuyenWindowsTest : public CraftingWindowFixture {
 protected:
  void SetUp() override {
    CraftingWindowFixture::SetUp();
    Template(Sword, 1, 10, u"Kiếm");
    Template(Headband, 0, 10, u"Băng trán");
    Template(Cloak, 8, 10, u"Áo choàng");
    Template(RefineStone, 26, 0, u"Đá tinh luyện", true);
    auto& options = DataCenter::GetInstance().itemOptionTemplates;
    // Ids that are not named below stay null. The list must be longer than the marker's id 159.
    options.assign(200, nullptr);
    const std::vector<std::pair<int32_t, std::u16string>> named = {{Strength, u"Sức mạnh +#"},
                                                                   {Agility, u"Nhanh nhẹn +#"},
                                                                   {Speed, u"Tốc độ +#"},
                                                                   {Marker, u"Sharingan"}};
    for (const auto& [id, name] : named) {
      auto templ = std::make_shared<ItemOptionTemplate>(id);
      templ->name = name;
      // The three stats use their own id as type, while the marker gets type 5. That type keeps it
      // out of the list of lines that can be refined.
      templ->type = static_cast<int8_t>(id == Marker ? 5 : id);
      options[static_cast<size_t>(id)] = templ;
    }
    // The limit lives in the GameScreen singleton and one test raises it to 20, so it is set again
    // for each test.
    GameScreen::GetInstance()->maxUpgradeGridItems = 17;
    ToastMessage::GetInstance().Clear();
  }

  // Writes over whatever the cell held. The item must know its own container and index, because
  // the windows put them in the requests and use them to send a held item home.
  ItemPtr Put(int32_t container, int32_t cell, int16_t id, int32_t level = 0,
              const std::u16string& options = u"") {
    auto item = std::make_shared<Item>(id);
    item->level = static_cast<int8_t>(level);
    item->strOptions = options;
    item->index = cell;
    item->containerType = container;
    Player()->GetItemArray(container)->at(static_cast<size_t>(cell)) = item;
    return item;
  }
  // A refinable weapon: level 14 and option 159.
  ItemPtr Refinable(int32_t cell, int16_t id = Sword) { return Put(0, cell, id, 14, u"159,1"); }

  template <class T>
  static void Click(T& window, int32_t action) {
    // Just the action and the receiving window matter here; the region has no size, so the layout
    // plays no part.
    window.OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, &window), 0, 0);
  }
  // Chooses a bag item through the popup's "Chọn", then goes back to the work tab.
  static bool Choose(UiWindow& window, TabbedWindow& tabbed, int32_t action, const ItemPtr& item) {
    // Takes the same window as two base types, one for the move and one for its tabs. The tab
    // index is set directly, so no tab change handling runs, and it is put back to the work tab
    // even when the move is refused. The result is returned because some tests expect a refusal.
    tabbed.tabs->selectedIndex = tabbed.GetLastTabIndex();
    const bool moved = ItemMoves::RunMove(action, &window, item);
    tabbed.tabs->selectedIndex = 0;
    return moved;
  }
  // The overloads tie each window to its own move number, so a test cannot mix them up.
  bool Choose(TL& window, const ItemPtr& item) { return Choose(window, window, ChooseMaterial, item); }
  bool Choose(LTL& window, const ItemPtr& item) { return Choose(window, window, ChooseRefineItem, item); }

  // The first payload byte is the sub-command and the rest is the body. All the answers in this
  // file arrive under command -123.
  void Dispatch(int8_t sub, const DataWriter& body) {
    std::vector<uint8_t> payload{static_cast<uint8_t>(sub)};
    const auto bytes = body.ToByteArray();
    payload.insert(payload.end(), bytes.begin(), bytes.end());
    Message msg(-123, payload);
    table.Dispatch(msg);
  }
  static void WriteItem(DataWriter& w, int16_t id, int8_t level, int16_t index,
                        const std::u16string& options) {
    // The order and width of these writes are the item's wire format; changing one shifts
    // everything read after it.
    w.WriteShort(id);
    w.WriteBoolean(true);
    w.WriteLong(-1);
    w.WriteByte(0);
    w.WriteByte(level);
    w.WriteUTF(options);
    w.WriteShort(index);
  }
  // The enchanting answer: the new piece in `container`, then the emptied (container, cell)s.
  static DataWriter EnchantAnswer(bool success, bool lowered, int8_t container, int16_t index,
                                  const std::vector<std::pair<int8_t, int16_t>>& emptied,
                                  int8_t announced = -1) {
    // The count includes the new piece, so one emptied cell is announced as 2. Passing `announced`
    // puts in a different number to build a broken message. The piece written here is a level 15
    // sword in every case, whatever the outcome flags say.
    DataWriter w;
    w.WriteBoolean(success);
    w.WriteBoolean(lowered);
    w.WriteByte(announced >= 0 ? announced : static_cast<int8_t>(emptied.size() + 1));
    w.WriteByte(container);
    WriteItem(w, Sword, 15, index, u"159,1");
    for (const auto& [where, cell] : emptied) {
      w.WriteByte(where);
      w.WriteShort(cell);
    }
    return w;
  }
  int32_t BadLines() {
    // The log lines are guarded by a mutex. The count runs over the whole test, so successive
    // checks expect 1, 2, 3 and not 1 each time.
    std::lock_guard lock(logMutex);
    return static_cast<int32_t>(std::count_if(logLines.begin(), logLines.end(), [](const std::string& line) {
      return line.find("[Nuvero-Craft] bad message") != std::string::npos;
    }));
  }
};

// ---- The enchanting window -----------------------------------------------------------------------

TEST_F(TinhLuyenWindowsTest, TheEnchantIsAskedThenSentMainItemFirst) {
  // Command 0x7A, length 1, then function 0x7F, which is 127.
  TL::RequestOpen();
  EXPECT_EQ(SentHex(), "7A00017F");
  auto window = Open<TL>(u"G");
  EXPECT_EQ(window->tabs->labels.front(), u"Tinh luyện");
  auto stone = Put(0, 9, RefineStone);
  auto weapon = Refinable(4);
  // The stone goes in first on purpose: if the request merely followed the order of choosing, cell
  // 9 would come before cell 4.
  ASSERT_TRUE(Choose(*window, stone));
  ASSERT_TRUE(Choose(*window, weapon));
  EXPECT_EQ(Player()->arrItemBag[4], nullptr);
  window->Update();
  ASSERT_EQ(window->mainItems[0], weapon);
  ASSERT_NE(window->previewItem, nullptr);
  // The preview is a locked copy. Locking the weapon itself would change an item the player can
  // still take back.
  EXPECT_NE(window->previewItem, weapon);
  EXPECT_TRUE(window->previewItem->isLock);
  EXPECT_FALSE(weapon->isLock);
  EXPECT_TRUE(Painted(*window, u"- Trang bị +14"));
  EXPECT_TRUE(Painted(*window, TL::StoneReadyText));

  Click(*window, TL::CMD_LAM_PHEP);
  auto* dialog = dynamic_cast<MessageDialog*>(screen->GetTopWindow());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->message, TL::CONFIRM);
  EXPECT_EQ(SentHex(), "");
  // The question is closed and the confirm action pressed on the window directly, which is where
  // the request is sent from.
  screen->CloseWindow(dialog);
  Click(*window, TL::CMD_CONFIRM);
  // Command 85 (-123), length 8, sub-command F0 (-16), then a count of 2 and a container byte and
  // cell for each: 0 and 4 for the weapon, 0 and 9 for the stone.
  EXPECT_EQ(SentHex(), "850008F002000004000009");
  // Closing gives every material back.
  window->OnClose();
  // Each item returns to the cell it came from, as the same object.
  EXPECT_EQ(Player()->arrItemBag[4], weapon);
  EXPECT_EQ(Player()->arrItemBag[9], stone);
}

TEST_F(TinhLuyenWindowsTest, TheMaterialsTheMainItemAndTheRefusals) {
  // Only stones: no main item, no preview lines.
  {
    auto window = Open<TL>(u"");
    ASSERT_TRUE(Choose(*window, Put(0, 1, RefineStone)));
    window->Update();
    // A stone does not qualify as main item, so the work tab shows the hint and the enchant press
    // repeats it as a toast.
    EXPECT_EQ(window->mainItems[0], nullptr);
    EXPECT_FALSE(Painted(*window, TL::StoneReadyText));
    EXPECT_TRUE(Painted(*window, TL::HINT));
    Click(*window, TL::CMD_LAM_PHEP);
    EXPECT_EQ(Toasts(), std::vector<std::u16string>{TL::HINT});
    EXPECT_EQ(LastToastColor(), Red);
    // The empty main slot sends the player to the bag.
    ToastMessage::GetInstance().Clear();
    Click(*window, TL::CMD_SLOT);
    EXPECT_TRUE(window->IsBagTabSelected());
    EXPECT_EQ(LastToastColor(), White);
    window->OnClose();
  }
  // A refinable piece without a stone.
  {
    ToastMessage::GetInstance().Clear();
    auto window = Open<TL>(u"");
    ASSERT_TRUE(Choose(*window, Refinable(2)));
    window->Update();
    EXPECT_TRUE(Painted(*window, TL::StoneMissingText));
    Click(*window, TL::CMD_LAM_PHEP);
    EXPECT_EQ(Toasts(), std::vector<std::u16string>{TL::NEED_STONE});
    EXPECT_EQ(LastToastColor(), Red);
    // The refusal comes before the question: no dialog may be opened on top of the window.
    EXPECT_EQ(screen->GetTopWindow(), window.get());
    window->OnClose();
  }
  // Two refinable pieces: the first cell's is the main one; "Mặc định" switches, a take-out
  // switches back.
  {
    auto window = Open<TL>(u"");
    auto first = Refinable(3, Sword);
    auto second = Refinable(5, Headband);
    auto stone = Put(0, 6, RefineStone);
    // Both pieces qualify, so the main one depends on the cell order and not on which was looked
    // at last.
    for (const auto& item : {first, second, stone}) ASSERT_TRUE(Choose(*window, item));
    window->Update();
    EXPECT_EQ(window->mainItems[0], first);
    // A choice made by hand has to survive the next Update, which otherwise picks the first
    // qualifying piece.
    window->SetMainItem(second);
    window->Update();
    EXPECT_EQ(window->mainItems[0], second);
    // The stone is not the main item, yet taking it out is enough to drop the manual choice, and
    // Update goes back to the first piece.
    ASSERT_TRUE(ItemMoves::RunMove(TakeOutMaterial, window.get(), stone));
    EXPECT_EQ(Player()->arrItemBag[6], stone);
    window->Update();
    EXPECT_EQ(window->mainItems[0], first);
    window->OnClose();
  }
  // A second item of a held id is refused.
  {
    ToastMessage::GetInstance().Clear();
    auto window = Open<TL>(u"");
    ASSERT_TRUE(Choose(*window, Put(0, 1, RefineStone)));
    auto again = Put(0, 2, RefineStone);
    // The returned value is not checked; what matters is that the item stays in its cell and that
    // the toast names it.
    Choose(*window, again);
    EXPECT_EQ(Player()->arrItemBag[2], again);
    EXPECT_EQ(Toasts(), std::vector<std::u16string>{u"Đá tinh luyện đã có trong ô làm phép"});
    EXPECT_EQ(LastToastColor(), Red);
    window->OnClose();
  }
}

TEST_F(TinhLuyenWindowsTest, TheSortPressGivesTheMaterialsBackFirst) {
  auto window = Open<TL>(u"");
  auto stone = Put(0, 9, RefineStone);
  ASSERT_TRUE(Choose(*window, stone));
  // The sort button belongs to the bag tab. The stone must be back in the bag before the sort, or
  // it would be missing from the order that is asked for.
  window->tabs->selectedIndex = window->GetLastTabIndex();
  Click(*window, TL::SortAction);
  EXPECT_EQ(Player()->arrItemBag[9], stone);
  EXPECT_EQ(window->materialItems[0], nullptr);
}

TEST_F(TinhLuyenWindowsTest, TheMaterialLimitFollowsTheServer) {
  struct Case {
    int32_t limit;
    int32_t accepted;
  };
  for (const Case c : {Case{17, 17}, Case{20, 20}}) {
    SCOPED_TRACE(c.limit);
    ToastMessage::GetInstance().Clear();
    if (c.limit != 17) {
      DataWriter w;
      w.WriteByte(static_cast<int8_t>(c.limit));
      CommandTable general;
      GeneralMessages::Register(general);
      // Sub-command -25 followed by the new limit, sent through a table of its own because
      // GeneralMessages handles it. The first case skips this and runs on the 17 from SetUp.
      std::vector<uint8_t> payload{static_cast<uint8_t>(-25), static_cast<uint8_t>(c.limit)};
      Message msg(-123, payload);
      general.Dispatch(msg);
      EXPECT_EQ(GameScreen::GetInstance()->maxUpgradeGridItems, c.limit);
    }
    auto window = Open<TL>(u"");
    // Each item gets a different id, since a second item of a held id is refused before the limit
    // matters.
    for (int16_t i = 0; i < c.accepted; ++i)
      ASSERT_TRUE(Choose(*window, Put(0, i, static_cast<int16_t>(200 + i))));
    EXPECT_TRUE(Toasts().empty());
    // Cell 25 lies beyond the cells filled by the loop, so this item cannot overwrite one of them.
    // It is the first one over the limit and has to stay where it is.
    auto extra = Put(0, 25, RefineStone);
    Choose(*window, extra);
    EXPECT_EQ(Player()->arrItemBag[25], extra);
    EXPECT_EQ(Toasts(), std::vector<std::u16string>{Caption::combineSlotsMaxed});
    window->heldItems.Forget();
  }
}

TEST_F(TinhLuyenWindowsTest, TheGuideIsShownOrItsAbsenceToasted) {
  auto without = Open<TL>(u"");
  Click(*without, TL::CMD_HUONG_DAN);
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{TL::NO_GUIDE});
  EXPECT_EQ(LastToastColor(), White);
  auto with = Open<TL>(u"Đặt trang bị và đá.");
  Click(*with, TL::CMD_HUONG_DAN);
  auto* guide = dynamic_cast<GuidePopup*>(with->popup.get());
  ASSERT_NE(guide, nullptr);
  // Still the one toast from the window without a guide; opening the popup adds none.
  EXPECT_EQ(Toasts().size(), 1u);
  with->SetGuide(u"");
  EXPECT_TRUE(with->guide.empty());
}

TEST_F(TinhLuyenWindowsTest, TheResultStoresThePieceEmptiesTheMaterialsAndBlinks) {
  struct Case {
    bool success;
    bool lowered;
    int32_t code;
    std::u16string second;
  };
  // The lowered flag counts just for a failure: with success both rows give the same code and no
  // second line. A failure with a lowered level has its own code and text.
  const Case cases[] = {
      {true, false, TL::KQ_THANH_CONG, u""},
      {true, true, TL::KQ_THANH_CONG, u""},
      {false, false, TL::KQ_THAT_BAI, Caption::equipmentUnchanged},
      {false, true, TL::KQ_THAT_BAI_GIAM_CAP, Caption::enhanceLevelDecreased},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // The containers outlive a case, so the pieces stored by the previous round are removed first.
    Player()->arrItemBag.assign(30, nullptr);
    Player()->arrItemBody.assign(16, nullptr);
    auto window = Open<TL>(u"");
    auto weapon = Refinable(4);
    auto stone = Put(0, 9, RefineStone);
    auto worn = Put(2, 3, Headband);
    for (const auto& item : {weapon, stone}) ASSERT_TRUE(Choose(*window, item));
    window->Update();
    // The piece goes to the worn set at its type's cell; the stone's cell and a worn cell empty.
    Dispatch(-16, EnchantAnswer(c.success, c.lowered, 2, 0, {{0, 9}, {2, 3}}));
    const auto& placed = Player()->arrItemBody[1];
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->level, 15);
    EXPECT_EQ(placed->containerType, 2);
    EXPECT_EQ(Player()->arrItemBody[3], nullptr);
    EXPECT_TRUE(window->isEnchantDone);
    EXPECT_EQ(window->ketQua, c.code);
    EXPECT_NE(window->resultEffect, nullptr);
    // Preview and main slot both point to the stored piece itself, replacing the copy and the old
    // weapon.
    EXPECT_EQ(window->previewItem, placed);
    EXPECT_EQ(window->mainItems[0], placed);
    // The weapon was held among the materials as well, so it must be cleared with the stone, or
    // closing the window would put the old piece back.
    for (const auto& material : window->materialItems) EXPECT_EQ(material, nullptr);
    const std::u16string first =
        c.code == TL::KQ_THANH_CONG ? TL::EnchantSucceededText : TL::EnchantFailedText;
    // The lines are drawn when the tick modulo 20 is 13 or more. So 12 is dark, 13 and 19 are lit,
    // and 32 and 33 repeat this one round later, with remainders 12 and 13.
    for (const int32_t tick : {12, 13, 19, 32, 33}) {
      SCOPED_TRACE(tick);
      DataCenter::GetInstance().gameTick = tick;
      const bool shown = tick % 20 >= 13;
      EXPECT_EQ(Painted(*window, first), shown);
      if (!c.second.empty()) {
        EXPECT_EQ(Painted(*window, c.second), shown);
      }
    }
    // The main item is not chosen again while the result shows; a tab change clears it.
    window->Update();
    EXPECT_EQ(window->mainItems[0], placed);
    window->SelectTab(1);
    window->SelectTab(0);
    EXPECT_FALSE(window->isEnchantDone);
    EXPECT_EQ(window->ketQua, 0);
    window->OnClose();
    screen->CloseWindow(window.get());
    (void)worn;
  }
  // Without the window only the containers change.
  Player()->arrItemBag.assign(30, nullptr);
  Put(0, 7, RefineStone);
  // A successful answer with no window to update: the piece goes to bag cell 2 as sent, and the
  // stone's cell 7 is emptied.
  Dispatch(-16, EnchantAnswer(true, false, 0, 2, {{0, 7}}));
  ASSERT_NE(Player()->arrItemBag[2], nullptr);
  EXPECT_EQ(Player()->arrItemBag[2]->id, Sword);
  EXPECT_EQ(Player()->arrItemBag[7], nullptr);
  EXPECT_EQ(BadLines(), 0);
}

// ---- The option refining window -------------------------------------------------------------------

TEST_F(TinhLuyenWindowsTest, TheRefineAsksForAPreviewThenSendsTheChosenLine) {
  auto window = Open<LTL>(u"Tinh luyện");
  ASSERT_EQ(window->tabs->labels.size(), 3u);
  EXPECT_EQ(window->tabs->labels[1], u"Trang bị");
  // The marker 159 sits between the stats on purpose. The combo leaves it out, so a combo index is
  // not a position in this string: entry 1 is the third option here.
  auto cloak = Put(0, 5, Cloak, 0, u"0,10;159,1;1,20;2,30");
  ASSERT_TRUE(Choose(*window, cloak));
  EXPECT_EQ(Player()->arrItemBag[5], nullptr);
  // Choosing a piece asks for its preview at once: sub-command D9 (-39), container 0 and cell 5.
  EXPECT_EQ(SentHex(), "850004D9000005");
  const std::vector<std::u16string> own = {u"Sức mạnh +10", u"Nhanh nhẹn +20", u"Tốc độ +30"};
  EXPECT_EQ(window->optionLineCombo->options->labels, own);
  window->Update();
  EXPECT_FALSE(window->optionLineCombo->isHidden);

  DataWriter preview;
  // The previewed piece has no marker and higher values, so the labels after the answer can be
  // told from those of the piece itself.
  WriteItem(preview, Cloak, 0, 5, u"0,11;1,21;2,31,50");
  Dispatch(-39, preview);
  ASSERT_NE(window->previewItem, nullptr);
  EXPECT_EQ(window->optionLineCombo->options->labels.size(), 3u);
  EXPECT_EQ(window->optionLineCombo->options->labels[0], u"Sức mạnh +11");

  // Placing the stone sends nothing, as the empty SentHex below shows; the preview depends on the
  // piece alone.
  ASSERT_TRUE(Choose(*window, Put(0, 12, RefineStone)));
  window->optionLineCombo->SetSelectedIndex(2);
  Click(*window, LTL::RefineAction);
  auto* dialog = dynamic_cast<MessageDialog*>(screen->GetTopWindow());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->message, Caption::confirmRefineEquipment);
  screen->CloseWindow(dialog);
  EXPECT_EQ(SentHex(), "");
  Click(*window, LTL::ConfirmAction);
  EXPECT_EQ(SentHex(), "850007DA000005000C02");
}

TEST_F(TinhLuyenWindowsTest, TheRefiningCasesAroundTheResult) {
  // A piece without a stone and a stone without a piece.
  for (const bool piece : {true, false}) {
    SCOPED_TRACE(piece);
    ToastMessage::GetInstance().Clear();
    auto window = Open<LTL>(u"Tinh luyện");
    ASSERT_TRUE(Choose(*window, piece ? Put(0, 1, Cloak) : Put(0, 1, RefineStone)));
    // The choice of a piece has queued a preview request, which is not what this case is about.
    TakeQueued();
    Click(*window, LTL::RefineAction);
    EXPECT_EQ(Toasts(), std::vector<std::u16string>{Caption::placeEquipmentAndRefineStone});
    EXPECT_EQ(LastToastColor(), Red);
    window->OnClose();
    EXPECT_NE(Player()->arrItemBag[1], nullptr);
  }
  Player()->arrItemBag.assign(30, nullptr);
  // A piece without stat lines: an empty combo, line 0 sent.
  auto window = Open<LTL>(u"Tinh luyện");
  auto cloak = Put(0, 5, Cloak, 0, u"159,1");
  ASSERT_TRUE(Choose(*window, cloak));
  // With nothing to select, the request must still carry a valid line number, and the last byte
  // below is 00.
  EXPECT_TRUE(window->optionLineCombo->options->labels.empty());
  auto stone = Put(0, 12, RefineStone);
  auto secondStone = Put(0, 13, RefineStone);
  ASSERT_TRUE(Choose(*window, stone));
  // A second stack replaces the first, which goes back.
  ASSERT_TRUE(Choose(*window, secondStone));
  // The stone slot takes one stack, so the replaced one has to find its way back to cell 12 before
  // it could be lost.
  EXPECT_EQ(Player()->arrItemBag[12], stone);
  EXPECT_EQ(window->refineItems[LTL::StoneSlot], secondStone);
  TakeQueued();
  Click(*window, LTL::ConfirmAction);
  // Cell 000D is 13, the second stack, which shows that the replaced stack is not the one spent.
  EXPECT_EQ(SentHex(), "850007DA000005000D00");

  // The answer: the refined piece in its cell, the stone stack used up.
  DataWriter answer;
  // After the piece come its container and the cell of the stone stack that is now empty.
  WriteItem(answer, Cloak, 1, 5, u"0,40");
  answer.WriteByte(0);
  answer.WriteShort(13);
  Dispatch(-38, answer);
  const auto refined = Player()->arrItemBag[5];
  ASSERT_NE(refined, nullptr);
  EXPECT_EQ(Player()->arrItemBag[13], nullptr);
  EXPECT_TRUE(window->isRefineDone);
  EXPECT_EQ(window->refineItems[LTL::EquipmentSlot], nullptr);
  EXPECT_EQ(window->refineItems[LTL::StoneSlot], nullptr);
  // The result slot and bag cell 5 hold the same object, so from here on the piece is in the bag
  // and in the window at once.
  EXPECT_EQ(window->refineItems[LTL::ResultSlot], refined);
  window->Update();
  EXPECT_FALSE(window->continueButton->isHidden);
  // A second refine is refused with nothing sent.
  ToastMessage::GetInstance().Clear();
  Click(*window, LTL::RefineAction);
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{Caption::equipmentRefined});
  EXPECT_EQ(LastToastColor(), Yellow);
  EXPECT_EQ(SentHex(), "");
  // "Tự chọn" continues and takes the first stone stack of the bag.
  Click(*window, LTL::AutoSelectAction);
  EXPECT_FALSE(window->isRefineDone);
  // The refined piece moves from the result slot back to the equipment slot, ready for another
  // round.
  EXPECT_EQ(window->refineItems[LTL::EquipmentSlot], refined);
  EXPECT_EQ(window->refineItems[LTL::ResultSlot], nullptr);
  EXPECT_EQ(window->refineItems[LTL::StoneSlot], stone);
  EXPECT_EQ(Player()->arrItemBag[12], nullptr);
  // Closing gives the stone back and leaves the refined piece in its cell once.
  window->OnClose();
  EXPECT_EQ(Player()->arrItemBag[12], stone);
  EXPECT_EQ(Player()->arrItemBag[5], refined);
  // Since the piece was in the bag and in a slot together, a plain give-back on closing could
  // place it in a second cell.
  EXPECT_EQ(std::count(Player()->arrItemBag.begin(), Player()->arrItemBag.end(), refined), 1);

  // "Tiếp tục" after another result; a tab change after a result empties the slots.
  auto again = Open<LTL>(u"Tinh luyện");
  ASSERT_TRUE(Choose(*again, refined));
  ASSERT_TRUE(Choose(*again, Put(0, 14, RefineStone)));
  DataWriter second;
  WriteItem(second, Cloak, 2, 5, u"0,50");
  second.WriteByte(0);
  second.WriteShort(14);
  Dispatch(-38, second);
  const auto twice = Player()->arrItemBag[5];
  // Continuing moves the piece over but takes no stone, although a stack is waiting in cell 12;
  // that is the difference from the automatic choice.
  Click(*again, LTL::ContinueAction);
  EXPECT_EQ(again->refineItems[LTL::EquipmentSlot], twice);
  EXPECT_EQ(again->refineItems[LTL::StoneSlot], nullptr);
  // The same answer is sent again to bring back the result state for the tab change below.
  // ToByteArray leaves the writer as it is, so it can be reused.
  Dispatch(-38, second);
  again->SelectTab(2);
  for (const auto& slot : again->refineItems) EXPECT_EQ(slot, nullptr);
  // Emptying the slots must not touch the bag, where the piece already has its place.
  EXPECT_NE(Player()->arrItemBag[5], nullptr);
  EXPECT_EQ(BadLines(), 0);
  (void)TakeOutRefineItem;
}

TEST_F(TinhLuyenWindowsTest, BadAnswersAreLoggedOnceAndChangeNothing) {
  auto window = Open<TL>(u"");
  auto stone = Put(0, 9, RefineStone);
  auto worn = Put(2, 3, Headband);
  // Three entries announced, two sent.
  Dispatch(-16, EnchantAnswer(true, false, 0, 4, {{0, 9}}, 3));
  EXPECT_EQ(BadLines(), 1);
  EXPECT_EQ(Player()->arrItemBag[4], nullptr);
  EXPECT_EQ(Player()->arrItemBag[9], stone);
  EXPECT_FALSE(window->isEnchantDone);
  // The piece for a container without cells.
  Dispatch(-16, EnchantAnswer(true, false, 7, 4, {{2, 3}}));
  EXPECT_EQ(BadLines(), 2);
  EXPECT_EQ(Player()->arrItemBody[3], worn);
  screen->CloseWindow(window.get());

  auto legacy = Open<LTL>(u"Tinh luyện");
  DataWriter answer;
  WriteItem(answer, Cloak, 1, 5, u"");
  // Container 7 makes this refining answer invalid as well, so the stone in the named cell 9 is
  // not used up and the window does not enter its result state.
  answer.WriteByte(7);
  answer.WriteShort(9);
  Dispatch(-38, answer);
  EXPECT_EQ(BadLines(), 3);
  EXPECT_EQ(Player()->arrItemBag[9], stone);
  EXPECT_FALSE(legacy->isRefineDone);
}

}  // namespace
}  // namespace Nuvero::Game::Testing::TinhLuyenWindowsTestFile
