// The option menu of the game screen: option texts, layout, the delayed pick for every owner, the
// local actions and their bytes on the wire, and the tutorial hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Message.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/Task.h"
#include "features/quests/NpcMenuWindow.h"
#include "features/quests/QuestMessageHandlers.h"
#include "game/GameScreen.h"
#include "net/NetTestSupport.h"
#include "net/SessionTestSupport.h"
#include "screens/CheckVersionScreen.h"
#include "screens/SettingsTab.h"
#include "ui/MessageDialog.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"
#include "ui/TutorialPointer.h"
#include "ui/WidgetTestSupport.h"
#include "world/Character.h"
#include "world/Npc.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;
using Tools::ToHex;
using Texts = std::vector<std::u16string>;

// Runs the menu against the GameScreen singleton and a connection object created here, so a test
// can read the exact bytes a pick queues.
class NpcMenuWindowTest : public WidgetTest, public SessionFixture {
 protected:
  // The singletons are reset before GetInstance is called, so that game and currentScreen refer to
  // the new screen and not to one left by an earlier test.
  void SetUp() override {
    WidgetTest::SetUp();
    GameScreen::ResetForTests();
    Character::ResetForTests();
    NpcMenuWindow::InstallOpener();
    auto& data = DataCenter::GetInstance();
    // The layout test relies on this height: menus sit 5 above the bottom edge, at 540 - height -
    // 5.
    data.heightScreen = 540;
    game = GameScreen::GetInstance();
    data.currentScreen = game;
    connection = std::make_shared<ServerConnection>("memory", 0);
    // A fatal failure in SetUp keeps gtest from running the test body, so no test goes on with a
    // connection that wasn't established.
    ASSERT_TRUE(connection->TryMarkEstablished());
    Session::GetInstance().InstallConnectionForTests(connection);
    ToastMessage::GetInstance().Clear();
  }
  // The hooks, flags and singletons are static and outlive the fixture, so whatever a test may
  // have set is put back here before the base class tears down.
  void TearDown() override {
    ToastMessage::GetInstance().Clear();
    GameScreen::openNpcMenu = nullptr;
    // The logout test installs a lambda that refers to one of its local variables. Left in place,
    // the hook would point at a dead variable.
    GameScreen::inputHooks.startLogoutCountdown = nullptr;
    CheckVersionScreen::logoutRequested = false;
    DataCenter::GetInstance().currentScreen.reset();
    DataCenter::GetInstance().tasks.clear();
    DataCenter::GetInstance().tutorialPointer.reset();
    Character::ResetForTests();
    GameScreen::ResetForTests();
    WidgetTest::TearDown();
  }

  // The frames queued since the last call, as hex, one string per frame.
  std::vector<std::string> SentFrames() { return TakeSentFramesHex(*connection); }
  static std::string Hex(const Bytes& bytes) { return ToHex(bytes); }

  // Returns the shared pointer so that a test can keep the menu alive after the screen has closed
  // it, and still pass its address to HasWindow.
  std::shared_ptr<NpcMenuWindow> Open(std::shared_ptr<NpcMenuWindow> menu) {
    game->OpenWindow(menu);
    return menu;
  }
  // Null when the top window is something other than a menu, such as the game screen itself or a
  // dialog.
  NpcMenuWindow* TopMenu() const { return dynamic_cast<NpcMenuWindow*>(game->GetTopWindow()); }
  // Taps an option and runs the ticks until the pick is carried out.
  static void Pick(NpcMenuWindow& menu, int32_t option) {
    // The region below carries only an action id, so the chosen row has to be set on the list
    // beforehand.
    menu.OptionListView()->selectedIndex = option;
    TouchRegion region;
    region.actionId = NpcMenuWindow::OptionListAction;
    menu.OnClick(region, 0, 0);
    // The pick can close the menu, and PickOnTop passes one that the test itself doesn't own.
    // Nothing may touch the reference after this loop.
    for (int32_t i = 0; i < NpcMenuWindow::PickDelayTicks; ++i) menu.Update();
  }
  // Picks the option of the top menu, which must be a menu.
  void PickOnTop(int32_t option) {
    // A failed ASSERT returns from this helper only; the calling test carries on.
    auto* menu = TopMenu();
    ASSERT_NE(menu, nullptr);
    Pick(*menu, option);
  }
  // Opens a menu with a single option and picks it. Passing a list of action ids in place of an
  // owner id makes the pick run that local action.
  void RunAction(int32_t actionId) {
    const auto menu =
        Open(std::make_shared<NpcMenuWindow>(game.get(), u"", Texts{u"X"}, std::vector{actionId}));
    Pick(*menu, 0);
  }
  // Copies the whole queue in order, so a test has to clear earlier toasts before it compares.
  std::vector<std::u16string> Toasts() const {
    std::vector<std::u16string> texts;
    for (const auto& entry : ToastMessage::GetInstance().queue) texts.push_back(entry->text);
    return texts;
  }

  std::shared_ptr<GameScreen> game;
  std::shared_ptr<ServerConnection> connection;
};

TEST_F(NpcMenuWindowTest, OptionTextsFollowTheirMarks) {
  struct Case {
    std::u16string raw;
    std::u16string label;
    std::u16string shown;
    std::u16string subMenuPrompt;
  };
  // Three parts a#b#c become the text "ac" with prompt "b", and a fourth part is dropped. With
  // only two parts the second is dropped and there is no prompt. A text that already begins with a
  // mark keeps it; others get ":-chat". Sub-options stay in the label, but the shown part ends at
  // the first comma.
  const Case cases[] = {
      {u"a#b#c", u":-chatac", u":-chatac", u"b"},  {u"a#b#c#d", u":-chatac", u":-chatac", u"b"},
      {u"a#b", u":-chata", u":-chata", u""},       {u":-!Go", u":-!Go", u":-!Go", u""},
      {u"A,x,y", u":-chatA,x,y", u":-chatA", u""},
  };
  for (const auto& c : cases) {
    const auto built = MenuOptionText::Build({c.raw});
    ASSERT_EQ(built.labels.size(), 1u);
    EXPECT_EQ(built.labels[0], c.label);
    EXPECT_EQ(MenuOptionText::ShownPart(built.labels[0]), c.shown);
    EXPECT_EQ(built.subMenuPrompts, Texts{c.subMenuPrompt});
  }
  // An empty option shows nothing but keeps its prompt slot.
  const auto built = MenuOptionText::Build({u"", u"x#p#y"});
  // One label but two prompts: after an empty option the lists no longer line up, and the prompt
  // of "x#p#y" sits at its raw index 1 while its label is at 0.
  EXPECT_EQ(built.labels, Texts{u":-chatxy"});
  // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
  // inside the braces.
  EXPECT_EQ(built.subMenuPrompts, (Texts{u"", u"p"}));
}

TEST_F(NpcMenuWindowTest, TheLayoutGrowsWithPromptAndOptionsUpToTenRows) {
  struct Case {
    std::u16string prompt;
    size_t options;
    bool compact;
    int32_t height;
    int32_t listHeight;
  };
  // A list row takes 17: 3 options give 51 and 6 give 102. Prompts and options of 6 + 5 and 12 + 1
  // rows pass ten and turn compact at height 238, while 2 + 6 rows don't. In the last case the
  // prompt alone is over ten rows and the list is left with height 0.
  const Case cases[] = {
      {u"1\n2\n3\n4\n5\n6", 5, true, 238, 85},
      {u"", 3, false, 172, 51},
      {u"1\n2", 6, false, 204, 102},
      {u"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12", 1, true, 238, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    // The menu is only constructed, not opened or updated, so its size and position must be final
    // when the constructor returns.
    const NpcMenuWindow menu(game.get(), c.prompt, Texts(c.options, u"x"), NpcMenuWindow::LocalOwner);
    EXPECT_EQ(menu.IsCompactLayout(), c.compact);
    EXPECT_EQ(menu.height, c.height);
    EXPECT_EQ(menu.OptionListView()->height, c.listHeight);
    // For example, a height of 172 puts the top at 540 - 172 - 5 = 363.
    EXPECT_EQ(menu.cy, 540 - c.height - 5);
    EXPECT_EQ(menu.cx, 5);
  }
}

// Calls Update by hand instead of using Pick, which loops over PickDelayTicks. The test therefore
// pins the delay itself and fails if that constant changes.
TEST_F(NpcMenuWindowTest, APickLeavesOnTheThirdTickAfterTheTap) {
  const auto menu = Open(std::make_shared<NpcMenuWindow>(game.get(), u"", Texts{u"a", u"b", u"c"}, 7));
  menu->OptionListView()->selectedIndex = 2;
  TouchRegion region;
  region.actionId = NpcMenuWindow::OptionListAction;
  menu->OnClick(region, 0, 0);
  menu->Update();
  menu->Update();
  // After two ticks the menu is still open and nothing has been queued; sending and closing both
  // come with the third.
  EXPECT_TRUE(game->HasWindow(menu.get()));
  EXPECT_TRUE(SentFrames().empty());
  menu->Update();
  EXPECT_FALSE(game->HasWindow(menu.get()));
  // 0x35 is message 53, followed by a two-byte length of 3, the owner 7 as two bytes and the
  // option 2 as one.
  EXPECT_EQ(SentFrames(), std::vector<std::string>{Hex({0x35, 0x00, 0x03, 0x00, 0x07, 0x02})});
}

TEST_F(NpcMenuWindowTest, EachOwnerAnswersAPickItsOwnWay) {
  // The id 11 and the bag index 4 differ on purpose for the test: the item-use frame must carry 00
  // 04, the index, and not the id by which the shortcut item is found.
  auto shortcut = std::make_shared<Item>(0);
  shortcut->id = 11;
  shortcut->index = 4;
  Character::GetInstance()->arrItemBag = {nullptr, nullptr, nullptr, nullptr, shortcut};
  game->shortcutItemId = 11;
  struct Case {
    int32_t owner;
    int32_t option;
    std::string frame;
    bool staysOpen;
  };
  // The server menu sends the option alone and stays open. The owners in the last two rows share
  // message 53 with their owner id in front; FF FC is -4 as a signed 16-bit number.
  const Case cases[] = {
      {NpcMenuWindow::ServerMenuOwner, 2, Hex({0x05, 0x00, 0x01, 0x02}), true},
      {NpcMenuWindow::ItemUseOwner, 1, Hex({0xE7, 0x00, 0x03, 0x00, 0x04, 0x01}), false},
      {NpcMenuWindow::ServerOptionMenuOwner, 1, Hex({0x35, 0x00, 0x03, 0xFF, 0xFC, 0x01}), false},
      {5, 0, Hex({0x35, 0x00, 0x03, 0x00, 0x05, 0x00}), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.owner);
    const auto menu =
        Open(std::make_shared<NpcMenuWindow>(game.get(), u"", Texts{u"a", u"b", u"c"}, c.owner));
    Pick(*menu, c.option);
    EXPECT_EQ(SentFrames(), std::vector<std::string>{c.frame});
    EXPECT_EQ(game->HasWindow(menu.get()), c.staysOpen);
    // The server menu is still open at this point and would otherwise stay beneath the menus of
    // the next cases.
    game->CloseWindow(menu.get());
  }
  // A pick past the options does nothing.
  const auto menu = Open(std::make_shared<NpcMenuWindow>(game.get(), u"", Texts{u"a"}, 5));
  Pick(*menu, 3);
  EXPECT_TRUE(SentFrames().empty());
  EXPECT_TRUE(game->HasWindow(menu.get()));
}

TEST_F(NpcMenuWindowTest, AnOptionWithSubOptionsOpensTheirMenu) {
  // The sub-options belong to the second option, so the parent index (1) can be told apart from a
  // default of 0.
  Open(std::make_shared<NpcMenuWindow>(game.get(), u"", Texts{u"q#Chọn đi#", u"A,x,y"}, 5));
  PickOnTop(1);
  auto* sub = TopMenu();
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->OptionTexts(), (Texts{u":-chatx", u":-chaty"}));
  EXPECT_EQ(sub->ParentOptionIndex(), 1);
  // Choosing an option that has sub-options only opens their menu; the server hears nothing until
  // one of those is picked.
  EXPECT_TRUE(SentFrames().empty());
  PickOnTop(1);
  // The payload grows to 4 bytes: owner 5 in two bytes, then parent option 1, then sub-option 1.
  // The sub-menu thus keeps the owner of the menu it came from.
  EXPECT_EQ(SentFrames(), std::vector<std::string>{Hex({0x35, 0x00, 0x04, 0x00, 0x05, 0x01, 0x01})});
  EXPECT_EQ(TopMenu(), nullptr);
}

TEST_F(NpcMenuWindowTest, LocalActionsAskForTheirFunctions) {
  Character::GetInstance()->idhe = 2;
  // This rank is high enough for the actions below; with a lower one some of them end in a toast
  // instead of a frame.
  Character::GetInstance()->rank = 5;
  struct Case {
    int32_t action;
    std::string frame;
  };
  // Several actions can share a function: 7 and 201 both send 0x32, while 8 and 110 send function
  // 8 with different second bytes. Negative ids go out as one signed byte: -53 becomes 256 - 53 =
  // 203, or 0xCB.
  const Case cases[] = {
      {8, Hex({0x7A, 0x00, 0x02, 0x08, 0x00})},   {100, Hex({0x7A, 0x00, 0x01, 0x00})},
      {105, Hex({0x7A, 0x00, 0x01, 0x05})},       {110, Hex({0x7A, 0x00, 0x02, 0x08, 0x03})},
      {113, Hex({0x7A, 0x00, 0x02, 0x09, 0x02})}, {121, Hex({0x7A, 0x00, 0x02, 0x11, 0x02})},
      {122, Hex({0x7A, 0x00, 0x01, 0x51})},       {7, Hex({0x7A, 0x00, 0x01, 0x32})},
      {201, Hex({0x7A, 0x00, 0x01, 0x32})},       {207, Hex({0x7A, 0x00, 0x01, 0x31})},
      {-53, Hex({0x7A, 0x00, 0x01, 0xCB})},       {903, Hex({0x7A, 0x00, 0x01, 0x38})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    RunAction(c.action);
    EXPECT_EQ(SentFrames(), std::vector<std::string>{c.frame});
    EXPECT_EQ(TopMenu(), nullptr);
  }
  // "Giao dịch" and the ids without an action only close the menu.
  for (const int32_t action : {12, 56, 99}) {
    RunAction(action);
    EXPECT_TRUE(SentFrames().empty());
    // With no other window open, the top window is the game screen itself.
    EXPECT_EQ(game->GetTopWindow(), game.get());
  }
  // So does an option that was given no id.
  const auto menu =
      Open(std::make_shared<NpcMenuWindow>(game.get(), u"", Texts{u"X", u"Y"}, std::vector{100}));
  // Two options but a single action id: option 1 has no entry in the id list, and picking it must
  // not read past the end.
  Pick(*menu, 1);
  EXPECT_TRUE(SentFrames().empty());
  EXPECT_EQ(game->GetTopWindow(), game.get());
}

TEST_F(NpcMenuWindowTest, TheOutfitMenuAsksForEveryTab) {
  RunAction(MenuActionId::SpecialEquipMenu);
  ASSERT_NE(TopMenu(), nullptr);
  EXPECT_EQ(TopMenu()->OptionTexts().size(), Caption::specialEquipCategories.size());
  std::vector<std::string> frames;
  for (int32_t option = 0; option < 5; ++option) {
    // Each pick closes the menu, so it is opened again for options 1 to 4. Option 0 uses the one
    // opened for the checks above.
    if (option > 0) RunAction(MenuActionId::SpecialEquipMenu);
    PickOnTop(option);
    for (auto& frame : SentFrames()) frames.push_back(frame);
  }
  // The function numbers don't follow the option order (0x12, 0x1E, 0x13, 0x25, 0x26), so each tab
  // is checked separately.
  EXPECT_EQ(frames, (std::vector<std::string>{Hex({0x7A, 0x00, 0x01, 0x12}), Hex({0x7A, 0x00, 0x01, 0x1E}),
                                              Hex({0x7A, 0x00, 0x01, 0x13}), Hex({0x7A, 0x00, 0x01, 0x25}),
                                              Hex({0x7A, 0x00, 0x01, 0x26})}));
}

TEST_F(NpcMenuWindowTest, RankChecksRefuseWithTheLowestRankThatPasses) {
  // Rank 1 is enough to open the list but below the 3 that its third entry asks for, so the
  // refusal comes at the pick.
  Character::GetInstance()->rank = 1;
  game->OpenNpcListMenu();
  ASSERT_NE(TopMenu(), nullptr);
  EXPECT_EQ(TopMenu()->PromptLines(), Texts{Caption::npcList});
  EXPECT_EQ(TopMenu()->OptionTexts().size(), 16u);
  // "Quán ăn" is the third entry.
  PickOnTop(2);
  EXPECT_EQ(Toasts(), Texts{u"Rank 3 trở lên mới được sử dụng tính năng này"});
  // A refused pick closes the menu too.
  EXPECT_EQ(TopMenu(), nullptr);
  // Rank 0 may not ask for function 49; rank 1 may.
  ToastMessage::GetInstance().Clear();
  Character::GetInstance()->rank = 0;
  RunAction(207);
  EXPECT_EQ(Toasts(), Texts{u"Rank 1 trở lên mới được sử dụng tính năng này"});
  // The rank is checked before anything is sent, so a refusal leaves no frame behind.
  EXPECT_TRUE(SentFrames().empty());
  // From rank 1 the grocery opens its two shops.
  Character::GetInstance()->rank = 1;
  RunAction(1);
  ASSERT_NE(TopMenu(), nullptr);
  EXPECT_EQ(TopMenu()->OptionActionIds(), (std::vector<int32_t>{102, 103}));
}

TEST_F(NpcMenuWindowTest, TheBlacksmithOffersNineteenFunctions) {
  Character::GetInstance()->rank = 5;
  RunAction(MenuActionId::Blacksmith);
  auto* menu = TopMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->OptionTexts().size(), 19u);
  EXPECT_EQ(menu->OptionActionIds().front(), 122);
  EXPECT_EQ(menu->OptionActionIds().back(), -65);
  EXPECT_EQ(MenuOptionText::ShownPart(menu->OptionTexts()[9]), u":-chatGhep Tanto");
  // Option 18 is the last of the 19 and has action -65, which goes out as the byte 256 - 65 = 191,
  // or 0xBF.
  PickOnTop(18);
  EXPECT_EQ(SentFrames(), std::vector<std::string>{Hex({0x7A, 0x00, 0x01, 0xBF})});
}

TEST_F(NpcMenuWindowTest, LoggingOutShowsTheWaitWithoutButtons) {
  int32_t countdown = 0;
  // Captures the local by reference, which holds only while this test runs; TearDown removes the
  // hook.
  GameScreen::inputHooks.startLogoutCountdown = [&countdown](int32_t frames) { countdown = frames; };
  RunAction(MenuActionId::LogOut);
  auto* dialog = dynamic_cast<MessageDialog*>(game->GetTopWindow());
  ASSERT_NE(dialog, nullptr);
  // Without controls the dialog offers no button with which to dismiss the wait.
  EXPECT_TRUE(dialog->controls.empty());
  EXPECT_TRUE(CheckVersionScreen::logoutRequested);
  EXPECT_EQ(countdown, 50);
}

TEST_F(NpcMenuWindowTest, TheTutorialHandPointsAtTheFirstRowNearTheQuestNpc) {
  auto task = std::make_shared<Task>();
  task->idNpc = 20;
  // The list is filled with ten entries so that task ids 8 and 9, both used below, are valid
  // indexes. They share one task, whose NPC is 20.
  DataCenter::GetInstance().tasks.assign(10, task);
  auto& pointer = DataCenter::GetInstance().tutorialPointer;
  pointer = std::make_shared<TutorialPointer>();
  // Template 20 matches the task's idNpc. Its x of 100 is what the player's distance is measured
  // from.
  game->vNpc.push_back(std::make_shared<Npc>(0, 20, 100, 100));
  game->taskId = 9;
  game->idStep = -1;
  const auto menu = Open(std::make_shared<NpcMenuWindow>(game.get(), u"", Texts{u"a", u"b"}, 3));
  struct Case {
    int32_t playerX;
    bool points;
  };
  // The hand shows at a distance of 139 - 100 = 39 and no longer at 140 - 100 = 40.
  for (const Case c : {Case{139, true}, Case{140, false}}) {
    SCOPED_TRACE(c.playerX);
    Character::GetInstance()->SetXY(c.playerX, 100);
    // Cleared on each pass, so that a visible hand or a position left by the pass before can't
    // satisfy the checks.
    pointer->isVisible = false;
    pointer->x = pointer->y = 0;
    menu->Update();
    EXPECT_EQ(pointer->isVisible, c.points);
    if (c.points) {
      EXPECT_EQ(pointer->x, menu->cx + 60);
      EXPECT_EQ(pointer->y, menu->cy + menu->GetContentTop() + 14 + 26);
    }
  }
  // Task 8 has no row of its own; a quest choice among the options gives one.
  game->taskId = 8;
  // The player stands right on the NPC, so distance can't be the reason why the hand stays hidden
  // for task 8.
  Character::GetInstance()->SetXY(100, 100);
  pointer->isVisible = false;
  menu->Update();
  EXPECT_FALSE(pointer->isVisible);
  game->CloseWindow(menu.get());
  const auto quest = Open(std::make_shared<NpcMenuWindow>(game.get(), u"", Texts{u"a", u"b", u":-?c"}, 3));
  quest->Update();
  EXPECT_TRUE(pointer->isVisible);
  // The hand lies 14 * 2 + 26 = 54 below the content top, 14 lower than the 40 expected for the
  // first row.
  EXPECT_EQ(pointer->y, quest->cy + quest->GetContentTop() + 14 * 2 + 26);
}

TEST_F(NpcMenuWindowTest, ServerMenusOpenInPlaceOfTheMenuOnTop) {
  Character::GetInstance()->name = u"Naruto";
  // The bytes 00 02 name the NPC, and 00 07 is the length of the text "Mua;Ban", which splits into
  // two options at the semicolon.
  Message npcMenu(54, {0x00, 0x02, 0x00, 0x00, 0x07, 'M', 'u', 'a', ';', 'B', 'a', 'n'});
  QuestMessageHandlers::OnNPCMenuAutomaticNPCChoices(npcMenu);
  auto* menu = TopMenu();
  ASSERT_NE(menu, nullptr);
  // Held weakly so that the test doesn't keep the window alive; the later check on expired()
  // relies on that.
  const std::weak_ptr<UiContainer> npcMenuWindow = game->GetTopWindowShared();
  EXPECT_EQ(menu->MenuOwnerId(), 2);
  // The message brings no prompt of its own, so the menu greets the player by name.
  EXPECT_EQ(menu->PromptLines(), Texts{u"Xin chào Naruto"});
  EXPECT_EQ(menu->OptionTexts(), (Texts{u":-chatMua", u":-chatBan"}));

  Message serverMenu(5, {0x00, 0x00, 0x01, 'P', 0x00, 0x00, 0x03, 'a', ';', 'b'});
  QuestMessageHandlers::OnServerOptionMenu(serverMenu);
  ASSERT_NE(TopMenu(), nullptr);
  // The earlier menu is destroyed and not merely covered, so the raw pointer menu is dangling from
  // here on.
  EXPECT_TRUE(npcMenuWindow.expired());
  EXPECT_EQ(TopMenu()->MenuOwnerId(), NpcMenuWindow::ServerMenuOwner);
  EXPECT_EQ(TopMenu()->OptionTexts().size(), 2u);

  // The second kind with no options; then one cut short opens nothing.
  Message second(-8, {0x00, 0x00, 0x01, 'Q', 0x00, 0x00, 0x00});
  QuestMessageHandlers::OnServerOptionMenuSecondKind(second);
  ASSERT_NE(TopMenu(), nullptr);
  EXPECT_EQ(TopMenu()->MenuOwnerId(), NpcMenuWindow::ServerOptionMenuOwner);
  // An empty option text gives a menu with no options, not one with a single blank row.
  EXPECT_TRUE(TopMenu()->OptionTexts().empty());
  // Keeping a shared pointer makes the comparison below reliable: the address can't be reused by a
  // new window while this one is held.
  const auto before = game->GetTopWindowShared();
  // The length says 9 characters but only one follows. Reading fails, and the window that was on
  // top must still be there.
  Message cut(54, {0x00, 0x02, 0x00, 0x00, 0x09, 'M'});
  QuestMessageHandlers::OnNPCMenuAutomaticNPCChoices(cut);
  EXPECT_EQ(game->GetTopWindowShared(), before);
}

TEST_F(NpcMenuWindowTest, AnNpcMenuAnswersTheChoiceAutoPlayAskedOfItsNpc) {
  // The messages below name an NPC by its place in this list: 0 is template 99, 1 is template 28
  // and 2 is template 5.
  for (const int32_t templ : {99, 28, 5}) game->vNpc.push_back(std::make_shared<Npc>(0, templ, 0, 0));
  struct Case {
    // Points at a static flag in SettingsTab, so the loop sets it before the message and clears it
    // again afterwards.
    bool* flag;
    int16_t npc;
    std::vector<std::string> frames;
    bool flagAfter;
  };
  // Food and selling are answered at index 0 with option 1, stones at index 1 with option 0. Index
  // 2 is the wrong NPC for food, and index 7 lies past the three NPCs; both drop the flag and send
  // nothing.
  const Case cases[] = {
      {&SettingsTab::pendingAutoBuyFood, 0, {Hex({0x35, 0x00, 0x03, 0x00, 0x00, 0x01})}, true},
      {&SettingsTab::pendingAutoBuyFood, 2, {}, false},
      {&SettingsTab::pendingAutoSell, 0, {Hex({0x35, 0x00, 0x03, 0x00, 0x00, 0x01})}, true},
      {&SettingsTab::pendingAutoCombineStones, 1, {Hex({0x35, 0x00, 0x03, 0x00, 0x01, 0x00})}, true},
      {&SettingsTab::pendingAutoCombineStones, 7, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.npc);
    *c.flag = true;
    Message menu(54, {0x00, static_cast<uint8_t>(c.npc), 0x00, 0x00, 0x01, 'a'});
    QuestMessageHandlers::OnNPCMenuAutomaticNPCChoices(menu);
    // The menu opens even when the choice has been answered automatically.
    ASSERT_NE(TopMenu(), nullptr);
    // The menu has the single option "a", yet option 1 is sent for food and selling, so the answer
    // doesn't depend on the options listed.
    EXPECT_EQ(SentFrames(), c.frames);
    // The flag stays set after an answer and is cleared only when the NPC doesn't match.
    EXPECT_EQ(*c.flag, c.flagAfter);
    *c.flag = false;
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing
