// The character window's inner-power, summary and display tabs in the whole client on the
// sample village: the requests are checked as the server receives them, and each page is
// compared with a committed picture.
#include <memory>
#include <string>
#include <vector>

#include "data/DanhHieu.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/Skill.h"
#include "data/SkillClan.h"
#include "features/SampleVillageFixture.h"
#include "features/items/CharacterWindow.h"
#include "testserver/WorldEvents.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Testing {
namespace {

using Game::CharacterWindow;

// Clicks are handed to the window directly, while their effect is read at the server's end of the
// connection or from the painted screen. The helpers put the selection in place first and then
// send the action.
class CharacterSheetPagesClientTest : public SampleVillageFixture {
 protected:
  void TearDown() override {
    // The window was created on the fixture's screen, so this share is given up before the fixture
    // takes the screen down.
    window.reset();
    SampleVillageFixture::TearDown();
  }
  void Click(int32_t actionId) {
    // Until the stats have arrived every click also asks the server for them, so they are marked
    // as loaded to keep such requests out of the test.
    window->isInfoLoaded = true;
    window->OnClick(Game::TouchRegion(actionId, 0, 0, 0, 0, nullptr, window.get()), 0, 0);
  }
  void SideTab(int32_t sideTab) {
    // The click carries no tab number. The window reads the strip's selection, so the index must
    // be set before the action is sent.
    window->sideTabBar->tabStrip->selectedIndex = sideTab;
    Click(CharacterWindow::SideTabAction);
  }
  void SubTab(int32_t subTab) {
    window->GetSubTabBar(1)->tabStrip->selectedIndex = subTab;
    Click(CharacterWindow::SummarySubTabAction);
  }
  // The -123 family requests of `sub` since the last call.
  std::vector<std::string> FamilyRequests(int8_t sub, size_t count) {
    // Many requests share the command -123, so the sub-command is compared as well; otherwise
    // unrelated requests would be counted.
    return Requests([sub](const ClientFrame& frame) { return frame.cmd == -123 && frame.Sub() == sub; },
                    count);
  }
  // An item of the sample bag, for the cells that need one.
  std::shared_ptr<Game::Item> SampleItem() const {
    // Makes a new item with the id of the first filled bag cell, so the bag's own object is not
    // shared with the pet or aura cells. An empty bag gives null, which leaves those cells empty
    // too.
    for (const auto& item : Player()->arrItemBag)
      if (item) return std::make_shared<Game::Item>(item->id);
    return nullptr;
  }
  static std::shared_ptr<Game::SkillClan> BeastSkill(int32_t id, const std::u16string& name, int32_t icon) {
    auto skill = std::make_shared<Game::SkillClan>();
    skill->id = id;
    skill->name = name;
    skill->detail = u"Chiêu của vĩ thú";
    skill->idIcon = icon;
    return skill;
  }

  std::shared_ptr<CharacterWindow> window;
};

TEST_F(CharacterSheetPagesClientTest, TheInnerPowerPageAsksOnOpeningAndTheDisplayRowsReachTheServer) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  window = CharacterWindow::CreateForOwnCharacter(Screen().get());
  Screen()->OpenWindow(window);
  // 0x85 is -123 as a signed byte, 0x00 0x01 the payload length and 0xF1 the sub-command -15. The
  // request is sent by opening the window, before any tab is chosen.
  EXPECT_EQ(FamilyRequests(-15, 1), std::vector<std::string>{Hex({0x85, 0x00, 0x01, 0xF1})});
  window->SelectTab(0);

  // The server's two slots: the first not opened with three prices, the second opened with gold.
  ASSERT_TRUE(server.Send(Tools::WorldMessages::NoiTaiSlots(
      {{false, 0, u"", u"", 1000, 500000, 200},
       {true, 1, u"Hỏa Tâm", u"Tăng 5% sát thương hệ Hỏa cho mọi chiêu thức", 2000, 0, 0}},
      u"Mỗi ô mở một nội tại.")));
  // The message is handled while frames run, so the test goes on only once both slots are stored;
  // the page is opened after that.
  ASSERT_TRUE(FrameUntil([&] { return Screen()->arrNoiTaiSlot.size() == 2; }, 300));
  EXPECT_EQ(Screen()->guideNoiTai, u"Mỗi ô mở một nội tại.");
  SideTab(CharacterWindow::NoiTaiSideTab);
  Settle();
  ExpectMatchesFixture("character_noitai_own.png");

  // "Ẩn Cánh", then "Ẩn Mắt", then "Ẩn Cánh" again.
  Player()->selectCaiTrang = 0;
  SideTab(CharacterWindow::DisplaySideTab);
  auto& list = *window->GetListViews(CharacterWindow::DisplaySideTab)[0];
  for (const int32_t row : {0, 1, 0}) {
    list.selectedIndex = row;
    Click(CharacterWindow::DisplayOptionsAction);
  }
  // Row 0 flips 16 and row 1 flips 32, so the mask runs 0, 0x10, 0x30, 0x20. Each request carries
  // the whole mask after the flip, not the row that was pressed.
  EXPECT_EQ(FamilyRequests(-58, 3), (std::vector<std::string>{Hex({0x85, 0x00, 0x03, 0xC6, 0x00, 0x10}),
                                                              Hex({0x85, 0x00, 0x03, 0xC6, 0x00, 0x30}),
                                                              Hex({0x85, 0x00, 0x03, 0xC6, 0x00, 0x20})}));
  EXPECT_EQ(Player()->selectCaiTrang, 32);
  Settle();
  ExpectMatchesFixture("character_display.png");

  // The server's echo of the old value gives way to the choice made here; its next value holds.
  ASSERT_TRUE(server.Send(Tools::WorldMessages::DisplayValue(0)));
  // The wait is on the pending mask because the look is 32 both before and after this message, and
  // so could not show that it was handled.
  ASSERT_TRUE(FrameUntil([&] { return CharacterWindow::pendingHideMask == -1; }, 300));
  EXPECT_EQ(Player()->selectCaiTrang, 32);
  ASSERT_TRUE(server.Send(Tools::WorldMessages::DisplayValue(1)));
  EXPECT_TRUE(FrameUntil([&] { return Player()->selectCaiTrang == 1; }, 300));
}

TEST_F(CharacterSheetPagesClientTest, TheFourSummaryPages) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  auto& me = *Player();
  for (const auto& [name, expire] :
       {std::pair{u"Tân Thủ", -1}, std::pair{u"Anh Hùng", 1700000000}, std::pair{u"Vô Địch", -1}}) {
    auto title = std::make_shared<Game::DanhHieu>();
    title->name = name;
    title->expireTime = expire;
    me.danhHieuList.push_back(title);
  }
  me.selectDanhHieu = 1;
  me.clanSkills = {BeastSkill(3, u"Hỏa Cầu", 5), BeastSkill(5, u"Thủy Long", 14),
                   BeastSkill(19, u"Vĩ Thú Hóa", 16)};
  auto& templates = Game::DataCenter::GetInstance().itemTemplates;
  // The table is indexed by template id, so it needs 477 entries before 476 can be used. A
  // template that is already there is kept.
  if (templates.size() <= 476) templates.resize(477);
  if (!templates[476]) templates[476] = std::make_shared<Game::ItemTemplate>(476);
  // Resizing keeps what the character already wears and makes index 10 valid for the next line.
  me.arrItemBody.resize(19);
  me.arrItemBody[10] = std::make_shared<Game::Item>(476);
  // One filled cell beside empty ones puts both looks of a cell in the same picture; the aura row
  // below does likewise.
  me.arrItemPet = {SampleItem(), nullptr, nullptr, nullptr};
  me.arrItemHoaQuang = {SampleItem(), nullptr, nullptr};
  window = CharacterWindow::CreateForOwnCharacter(Screen().get());
  Screen()->OpenWindow(window);
  window->SelectTab(0);
  // 5 is the icon of the first beast skill above; the other three entries are 0.
  window->skillIcon = {5, 0, 0, 0};
  SideTab(CharacterWindow::SummarySideTab);
  // The order must follow the sub tabs, as the loop uses one index for both the tab and its
  // picture.
  const char* const pictures[] = {"character_summary_titles.png", "character_summary_beast.png",
                                  "character_summary_pet.png", "character_summary_aura.png"};
  for (int32_t page = 0; page < 4; ++page) {
    SubTab(page);
    // On the beast page the second cell is chosen before the picture is taken. The assertion ends
    // the test if the choice did not reach the window, rather than comparing a picture of another
    // state.
    if (page == 1) {
      auto& row = *window->GetSlotGrids(CharacterWindow::SummarySideTab)[0];
      row.selectedIndex = 1;
      Click(CharacterWindow::ViThuRowAction);
      ASSERT_EQ(window->selectedViThuSlot, 1);
    }
    Settle();
    ExpectMatchesFixture(pictures[page]);
  }
}

TEST_F(CharacterSheetPagesClientTest, AViewedCharactersInnerPowers) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  auto other = std::make_shared<Game::Character>();
  other->name = u"Naruto";
  // Nineteen null entries stand for an unclothed body: each slot index is valid and finds nothing.
  other->arrItemBody.assign(19, nullptr);
  other->arrItemBody2.assign(19, nullptr);
  other->arrNoiTai = {std::make_shared<Game::NoiTai>(1, 5, u"Hỏa Tâm", u"Tăng 5% sát thương hệ Hỏa"),
                      std::make_shared<Game::NoiTai>(2, 14, u"Thủy Hồn", u"Hồi 2% máu mỗi giây")};
  window = Game::MakeBagTabWindow<CharacterWindow>(Screen().get(), other,
                                                   std::vector<std::shared_ptr<Game::Skill>>{});
  Screen()->OpenWindow(window);
  window->SelectTab(0);
  SideTab(CharacterWindow::NoiTaiSideTab);
  // Unlike the own window, this one sends no -15 request on opening; the powers were put on the
  // character itself above.
  EXPECT_TRUE(FamilyRequests(-15, 1).empty());
  Settle();
  ExpectMatchesFixture("character_noitai_viewed.png");
}

}  // namespace
}  // namespace Nuvero::Testing
