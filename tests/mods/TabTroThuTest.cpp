// The disciple window: how it is built, the requests of its pages, the switch to the character
// window and back, and the viewed disciple read from another player's information.
#include "mods/TabTroThu.h"

#include <gtest/gtest.h>

#include "data/Item.h"
#include "data/MobTemplate.h"
#include "data/Skill.h"
#include "features/items/ItemMessageHandlers.h"
#include "mods/DiscipleTestSupport.h"
#include "testserver/ProfileMessages.h"
#include "ui/Button.h"
#include "ui/OptionList.h"
#include "ui/ScreenNotice.h"
#include "ui/ScreenNotices.h"
#include "ui/StandardActionId.h"
#include "ui/TabBar.h"
#include "ui/TextBox.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game::Testing {
namespace {

// The tests build a disciple window for the player's own deTu or for a viewed one, then press its
// tabs and pages and read the queued bytes. An own window asks the server for some of its pages,
// while a viewed one works from what it was given and sends nothing. What the window derives from
// the disciple is settled as it is built, so a test changes deTu first and opens the window
// afterwards.
class TabTroThuTest : public DiscipleFixture {
 protected:
  // The handler takes the chosen tab from the strip and not from the region, so the index has to
  // be set before the click is sent.
  static void PressTab(TabTroThu& window, int32_t tab) {
    window.tabStrip->selectedIndex = tab;
    TouchRegion region;
    region.actionId = StandardActionId::TabStrip;
    window.OnClick(region, 0, 0);
  }
  // The same for the inner page bar, which has its own strip and its own action id.
  static void PressPage(TabTroThu& window, int32_t page) {
    window.navBar1->tabStrip->selectedIndex = page;
    TouchRegion region;
    region.actionId = TabTroThu::PageBarAction;
    window.OnClick(region, 0, 0);
  }
  // The final true makes the window view-only. It is built but not put on the screen's stack.
  std::shared_ptr<TabTroThu> Viewed(std::shared_ptr<Character> disciple) {
    return MakeBagTabWindow<TabTroThu>(screen.get(), TabTroThu::TenTab(u"Naruto", disciple->name), disciple,
                                       true);
  }
};

TEST_F(TabTroThuTest, TheWindowsAreBuiltAsTheirDiscipleAsks) {
  auto own = OpenOwn();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->tabs->labels, (std::vector<std::u16string>{u"Sasuke", u"Đệ Lee", u"Túi"}));
  EXPECT_EQ(own->width, 330);
  EXPECT_EQ(own->height, 245);
  // Centred with whole numbers: 240 - 165 gives 75, and half of 245 is cut to 122, so the top is
  // 135 - 122 = 13.
  EXPECT_EQ(own->cx, 480 / 2 - 165);
  EXPECT_EQ(own->cy, 270 / 2 - 122);
  EXPECT_EQ(own->GetSelectedTab(), TabTroThu::TAB_DE_TU);
  EXPECT_EQ(own->GetSubTab(), 0);
  EXPECT_EQ(own->navBar1->tabs->labels.size(), 6u);
  // The page width follows the number of pages. Both values fit a bar of 318: 318 / 6 is 53, and
  // 318 / 4 is 79.5, cut to 79.
  EXPECT_EQ(own->navBar1->tabStrip->itemSize, 53);
  EXPECT_EQ(own->pointButtons.size(), 12u);
  // The bag tab is last. A viewed disciple keeps its label but hides the tab, so tab positions
  // stay the same in both windows.
  EXPECT_FALSE(own->hiddenTabs.back());

  auto viewed = Viewed(MakeDisciple(3));
  EXPECT_EQ(viewed->navBar1->tabs->labels.size(), 4u);
  EXPECT_EQ(viewed->navBar1->tabStrip->itemSize, 79);
  EXPECT_TRUE(viewed->hiddenTabs.back());
  // Class 3: the strength row has its box but no buttons; every other one is hidden.
  EXPECT_EQ(viewed->pointButtons.size(), 9u);
  for (const auto& button : viewed->pointButtons) EXPECT_TRUE(button->isHidden);
  EXPECT_EQ(Viewed(MakeDisciple(4))->pointButtons.size(), 9u);
  // Looks for the very same button among the window's controls; a button may exist as a field
  // without being one of them.
  auto isControl = [](const TabTroThu& window, const std::shared_ptr<Button>& button) {
    for (const auto& control : window.controls)
      if (control == button) return true;
    return false;
  };
  EXPECT_FALSE(isControl(*viewed, viewed->submit_Skill));
  EXPECT_FALSE(isControl(*viewed, viewed->btnHopThe));
  EXPECT_TRUE(isControl(*own, own->submit_Skill));
}

TEST_F(TabTroThuTest, SkillButtonsShowOnlyOnTheSkillsPageOfTheOwnDisciple) {
  Player()->deTu->name = Player()->name;
  struct Case {
    int8_t idClass;
    int32_t page;
    int32_t selected;
    bool shown;
  };
  // The first case meets all the conditions and each of the others breaks one: no skill selected,
  // another page, or class 0.
  const Case cases[] = {{1, 3, 0, true}, {1, 3, -1, false}, {1, 0, 0, false}, {0, 3, 0, false}};
  for (const auto& c : cases) {
    // Gives each case its own number in a failure message: 130, 129, 100 and 30.
    SCOPED_TRACE(c.idClass * 100 + c.page * 10 + c.selected);
    Player()->deTu->idClass = c.idClass;
    auto window = OpenOwn();
    window->ChonTabCon(c.page);
    // The index may point at a skill while the list is empty. Showing the buttons goes by the
    // index, enabling them by the skill itself.
    window->selectedSkillIndex = c.selected;
    window->Update();
    EXPECT_EQ(!window->submit_Skill->isHidden, c.shown);
    EXPECT_EQ(!window->select_Skill->isHidden, c.shown);
    // No skill in the list: both stay disabled.
    if (c.shown) {
      EXPECT_TRUE(window->submit_Skill->isDisabled && window->select_Skill->isDisabled);
    }
  }
}

TEST_F(TabTroThuTest, TheCombatBookAndTheTailedBeastFollowTheDisciple) {
  struct Case {
    int32_t level;
    bool book;
    std::u16string options;
  };
  auto& disciple = *Player()->deTu;
  disciple.lvPhanThan = 3;
  disciple.lvPhanThanMax = 9;
  disciple.expPhanThan = 4567;
  // Options are entries of three numbers split by semicolons. Entry 311 grows by 150 for each
  // level above 16, so 17 gives 150 and 18 gives 300. Level 18 also adds the disciple's lvPhanThan
  // with its maximum, 3 and 9, and its expPhanThan, 4567.
  const Case cases[] = {
      {0, false, u""},
      {16, true, u"207,0,-1;208,0,-1"},
      {17, true, u"207,0,-1;208,0,-1;311,150,-1"},
      {18, true, u"207,0,-1;208,0,-1;311,300,-1;336,3,9;337,4567,-1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    disciple.sachChienDau = c.level;
    auto window = OpenOwn();
    // A fatal check, because the lines below read through the book.
    ASSERT_EQ(window->sach != nullptr, c.book);
    if (!c.book) continue;
    EXPECT_EQ(window->sach->id, TabTroThu::BookTemplateId);
    EXPECT_EQ(window->sach->level, c.level);
    EXPECT_EQ(window->sach->strOptions, c.options);
  }

  auto& mobs = DataCenter::GetInstance().mobTemplates;
  // Only entry 255 is filled, so a non-null result can have come from nowhere else. Item 480 in
  // body slot 10 leads to it, item 475 does not.
  mobs.assign(260, nullptr);
  mobs[255] = std::make_shared<MobTemplate>(255);
  disciple.arrItemBody[10] = std::make_shared<Item>(480);
  EXPECT_EQ(OpenOwn()->mob, mobs[255]);
  disciple.arrItemBody[10] = std::make_shared<Item>(475);
  EXPECT_EQ(OpenOwn()->mob, nullptr);
  mobs.clear();
}

TEST_F(TabTroThuTest, PagesAskTheServerForWhatTheyShow) {
  auto own = OpenOwn();
  PressPage(*own, 2);
  // After the command byte, 00 06 is the length, 01 leads the request and 00 00 03 E9 is 1001, the
  // disciple's id without its sign. The skills page differs in its leading byte, 02; the fusion
  // page sends 0C and one byte less.
  EXPECT_EQ(Hex(TakeQueued()), "89 00 06 01 00 00 03 E9 00");
  EXPECT_EQ(own->GetSubTab(), 2);
  // Pressed twice, because a page that is already open still asks again. Each press also drops the
  // selected skill.
  for (int i = 0; i < 2; ++i) {
    own->selectedSkillIndex = 4;
    PressPage(*own, 3);
    EXPECT_EQ(Hex(TakeQueued()), "89 00 06 02 00 00 03 E9 00");
    EXPECT_EQ(own->selectedSkillIndex, -1);
  }
  PressPage(*own, 5);
  EXPECT_EQ(Hex(TakeQueued()), "89 00 05 0C 00 00 03 E9");
  // Gear, information and behaviour are shown from what the client already holds, so these presses
  // queue nothing.
  PressPage(*own, 0);
  PressPage(*own, 1);
  PressPage(*own, 4);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_FALSE(own->updateAction->isHidden);
  // The disciple tab pressed again asks again for its page.
  PressPage(*own, 2);
  TakeQueued();
  PressTab(*own, TabTroThu::TAB_DE_TU);
  EXPECT_EQ(Hex(TakeQueued()), "89 00 06 01 00 00 03 E9 00");

  auto viewed = Viewed(MakeDisciple());
  TakeQueued();
  // The same pages that ask for an own disciple stay silent for a viewed one.
  for (int page = 0; page < 4; ++page) PressPage(*viewed, page);
  EXPECT_TRUE(TakeQueued().empty());

  // An id without an absolute value sends nothing.
  Player()->deTu->idEntity = std::numeric_limits<int32_t>::min();
  own = OpenOwn();
  PressPage(*own, 2);
  PressPage(*own, 3);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_TRUE(Logged("has no absolute value"));
}

TEST_F(TabTroThuTest, TheDiscipleActionOpensTheFirstPageOrSaysThereIsNone) {
  UseReadyMap();
  TabTroThu::MoTuHud();
  auto* window = dynamic_cast<TabTroThu*>(screen->windowStack.back().get());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetSubTab(), 0);
  // The first page needs nothing from the server, so opening it this way is silent.
  EXPECT_FALSE(SentDiscipleRequest());

  // Closed before the disciple is taken away, so the stack size noted next doesn't count this
  // window.
  screen->CloseWindow(window);
  Player()->deTu = nullptr;
  const size_t before = screen->windowStack.size();
  screen->OnAction(8000, {}, nullptr);
  EXPECT_EQ(screen->windowStack.size(), before);
  bool told = false;
  // A single match is enough, and later entries can't undo it. Null entries are skipped by the
  // first test.
  for (const auto& entry : ToastMessage::GetInstance().queue)
    told |=
        entry && entry->text == u"Bạn chưa có trợ thủ" && entry->color == static_cast<int32_t>(0xFFFF0000u);
  EXPECT_TRUE(told);
}

TEST_F(TabTroThuTest, TheMasterTabAndTheDiscipleTabReplaceEachOtherInPlace) {
  // Own: the character window opens at the same place on its remembered side tab and remembers
  // the page, which its disciple tab opens again.
  TabTroThu::MoTuNhanVat(20, 30, 2, 3);
  // The four arguments come back as the place (20, 30), the character window's side tab 2 and the
  // page 3.
  auto own = std::dynamic_pointer_cast<TabTroThu>(screen->windowStack.back());
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->GetSubTab(), 3);
  EXPECT_EQ(own->cx, 20);
  // Drops the request made by opening page 3, so that the one found further down must come from
  // the return to it.
  TakeQueued();
  PressTab(*own, TabTroThu::TAB_CHU);
  auto character = std::dynamic_pointer_cast<CharacterWindow>(screen->windowStack.back());
  ASSERT_NE(character, nullptr);
  EXPECT_EQ(character->cx, 20);
  EXPECT_EQ(character->cy, 30);
  EXPECT_EQ(character->GetSelectedSideTab(), 2);
  EXPECT_EQ(character->tabConDeTu, 3);
  character->MoTabDeTu();
  auto again = std::dynamic_pointer_cast<TabTroThu>(screen->windowStack.back());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetSubTab(), 3);
  EXPECT_EQ(again->tabConNhanVat, 2);
  // Searched for rather than compared whole, since the windows opened in between may have queued
  // requests of their own.
  EXPECT_NE(Hex(TakeQueued()).find("89 00 06 02 00 00 03 E9 00"), std::string::npos);

  // View-only: the viewed player's window comes back; the bag tab is never taken.
  auto viewed = Viewed(MakeDisciple());
  auto naruto = std::make_shared<Character>();
  naruto->name = u"Naruto";
  naruto->arrItemBody.assign(19, nullptr);
  naruto->arrItemBody2.assign(19, nullptr);
  // The owner receives the viewed window, and after Init the viewed window points back at it. That
  // link is a raw pointer, so the owner must live as long as the disciple window may use it.
  auto owner =
      std::make_shared<CharacterWindow>(screen.get(), naruto, std::vector<std::shared_ptr<Skill>>{}, viewed);
  owner->Init();
  EXPECT_EQ(viewed->cuaSoChuXem, owner.get());
  screen->OpenWindow(owner);
  owner->SetXY(44, 55);
  owner->MoTabDeTu();
  // The same object returns to the stack, unlike the own window, which is made anew for each
  // switch.
  ASSERT_EQ(screen->windowStack.back(), viewed);
  PressTab(*viewed, 2);
  EXPECT_EQ(viewed->GetSelectedTab(), TabTroThu::TAB_DE_TU);
  // Moved in between to show that the place travels with the switch: the owner had been at 44, 55
  // and comes back at 60, 70.
  viewed->SetXY(60, 70);
  PressTab(*viewed, TabTroThu::TAB_CHU);
  ASSERT_EQ(screen->windowStack.back(), owner);
  EXPECT_EQ(owner->cx, 60);
  EXPECT_EQ(owner->cy, 70);
  EXPECT_FALSE(SentDiscipleRequest());
}

TEST_F(TabTroThuTest, TheViewedDiscipleEndsAnotherPlayersInformation) {
  auto& skills = DataCenter::GetInstance().skills;
  // The skill list in the message holds positions in this table, so 1 stands for the entry with
  // idTemplate 9.
  skills = {std::make_shared<Skill>(), std::make_shared<Skill>()};
  skills[1]->idTemplate = 9;
  Character chu;
  chu.name = u"Naruto";
  auto read = [&](const std::function<void(DataWriter&)>& body) {
    DataWriter out;
    body(out);
    Message m(-93, out.ToByteArray());
    return TabTroThu::DocXem(m, chu);
  };
  // An empty message and a leading 0 both mean that there is no disciple, and no window is made.
  EXPECT_EQ(read([](DataWriter&) {}), nullptr);
  EXPECT_EQ(read([](DataWriter& out) { out.WriteByte(0); }), nullptr);

  Tools::DiscipleDesk::Disciple lee;
  Tools::DiscipleDesk::Stats stats;
  // Arrives in hundredths: 550 becomes a speedMove of 5, with the rest cut off.
  stats.speed = 550;
  // 0 says that the skills follow. With 1 the reader stops there, even though the bytes are still
  // in the message, and the window comes back without skills.
  auto withSkills = [&](int8_t follows) {
    return read([&](DataWriter& out) {
      out.WriteByte(1);
      Tools::DiscipleDesk::WriteRecord(out, lee);
      Tools::DiscipleDesk::WriteStats(out, stats);
      out.WriteByte(follows);
      Tools::DiscipleDesk::WriteSkills(out, 3, 9, {1});
    });
  };
  auto window = withSkills(0);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->xem);
  EXPECT_EQ(window->tabs->labels, (std::vector<std::u16string>{u"Naruto", u"Đệ Lee", u"Túi"}));
  EXPECT_EQ(window->_char->idEntity, Tools::DiscipleDesk::SampleId);
  EXPECT_EQ(window->_char->speedMove, 5);
  EXPECT_EQ(window->pointSucManh, stats.strength);
  EXPECT_EQ(window->textBoxes[3]->GetIntValue(), stats.hp);
  // The received value is also the box's minimum, so points already given can't be typed away.
  EXPECT_EQ(window->textBoxes[3]->minValue, stats.hp);
  EXPECT_EQ(window->optionPT[1], stats.attackOnMonsters);
  ASSERT_EQ(window->skills.size(), 1u);
  EXPECT_EQ(window->skills[0]->idTemplate, 9);
  // A copy of the table's entry, so a change in the window doesn't reach the shared skill.
  EXPECT_NE(window->skills[0], skills[1]);
  EXPECT_EQ(window->idSelect, 9);

  auto without = withSkills(1);
  ASSERT_NE(without, nullptr);
  EXPECT_TRUE(without->xem);
  EXPECT_TRUE(without->skills.empty());
  // The table is shared by all tests and is left empty.
  skills.clear();
}

TEST_F(TabTroThuTest, AViewedPlayersInformationBringsItsDiscipleWindow) {
  UseReadyMap();
  Tools::DiscipleDesk::Disciple konohamaru;
  konohamaru.name = u"Konohamaru";
  // The profile writer reads this static setting while it builds the frame. It is cleared right
  // afterwards so that later profiles carry no disciple.
  Tools::ProfileMessages::SetViewedDisciple(konohamaru);
  auto frame = Tools::ProfileMessages::Profile(u"Naruto", 1, 1);
  Tools::ProfileMessages::SetViewedDisciple(std::nullopt);
  // The frame starts with a command byte and two length bytes. Message takes the command on its
  // own and only the payload after those three bytes.
  Message m(34, std::vector<uint8_t>(frame.begin() + 3, frame.end()));
  ItemMessageHandlers::OnReceiveViewedCharInfo(m);
  auto window = std::dynamic_pointer_cast<CharacterWindow>(screen->windowStack.back());
  ASSERT_NE(window, nullptr);
  // Fatal, as the checks below read through the pointer. The window comes from the end of the
  // message and must be linked to its owner without being opened itself: the character window is
  // the one on top.
  ASSERT_NE(window->tabDeTuXem, nullptr);
  EXPECT_TRUE(window->tabDeTuXem->xem);
  EXPECT_EQ(window->tabDeTuXem->cuaSoChuXem, window.get());
  EXPECT_EQ(window->tabs->labels, (std::vector<std::u16string>{u"Naruto", u"Đệ Konohamaru", u"Túi"}));
}

}  // namespace
}  // namespace Nuvero::Game::Testing
