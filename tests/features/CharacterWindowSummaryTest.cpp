// The summary tab of the character window: titles, tailed-beast skills with their buttons and
// dialogs, and the pet and aura pictures.
#include <memory>
#include <string>
#include <vector>

#include "data/DanhHieu.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/SkillClan.h"
#include "features/CharacterSheetFixture.h"
#include "features/items/BeastSkillWindows.h"
#include "ui/Button.h"
#include "ui/RadioButton.h"
#include "ui/TouchRegion.h"
#include "ui/WindowDragHandle.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing {
namespace {

// Checks how the summary side tab turns a character's titles, equipment and beast skills into
// rows, selections, description lines, buttons and requests, and how the payment dialogs opened
// from it send a choice. The data is normally set before the window opens; after a later change
// the test reloads the skills or lets Update run, and the window must then drop a selection that
// no longer fits. Selection comes first, since the beast buttons act on the selected skill. The
// page constants are sub-tab positions.
constexpr int32_t TitlePage = 0;
constexpr int32_t BeastPage = 1;
constexpr int32_t PetPage = 2;
constexpr int32_t AuraPage = 3;
// The skill with this id is kept apart from the row as specialViThuSkill, and the upgrade dialog
// gives it its own text and price.
constexpr int32_t SpecialId = 19;

std::shared_ptr<SkillClan> BeastSkill(int32_t id, const std::u16string& name) {
  auto skill = std::make_shared<SkillClan>();
  skill->id = id;
  skill->name = name;
  skill->detail = u"Chiêu của vĩ thú";
  skill->levelNeed = 2;
  // Derived from the id, so the skills have different icons.
  skill->idIcon = 40 + id;
  return skill;
}

class CharacterWindowSummaryTest : public CharacterSheetFixture {
 protected:
  static void WearTailedBeast(Character& c) {
    auto& templates = DataCenter::GetInstance().itemTemplates;
    // The template list is indexed by id, so it must reach 476 before that entry can be set.
    if (templates.size() <= 476) templates.resize(477);
    templates[476] = std::make_shared<ItemTemplate>(476);
    // Replaces the whole equipment. The beast sits in body slot 10, which is the place the page
    // looks at.
    c.arrItemBody.assign(19, nullptr);
    c.arrItemBody[10] = std::make_shared<Item>(476);
    c.arrItemBody[10]->expiry = -1;
  }
  // Three skills and the special one last, on the summary tab's beast page.
  void OpenOnBeastPage(const std::shared_ptr<Character>& shown) {
    // The skills and the beast are in place before the window opens, as a later change to the list
    // needs LoadViThuSkills.
    shown->clanSkills = {BeastSkill(3, u"Hỏa Cầu"), BeastSkill(5, u"Thủy Long"), BeastSkill(7, u"Phong Ấn"),
                         BeastSkill(SpecialId, u"Vĩ Thú Hóa")};
    WearTailedBeast(*shown);
    // The own character and a viewed one open through different calls, and the buttons depend on
    // which it is.
    if (shown == Player()) {
      Open(CharacterWindow::SummarySideTab);
    } else {
      OpenViewed(shown, CharacterWindow::SummarySideTab);
    }
    SelectSubTab(BeastPage);
  }
  bool ButtonsShown() {
    // Visibility and a stale selection are settled in Update, so it has to run before the flags
    // are read.
    window->Update();
    const bool upgrade = !window->upgradeViThuSkillButton->isHidden;
    // The three buttons are shown and hidden together; the return value stands for all of them.
    EXPECT_EQ(!window->removeViThuSkillButton->isHidden, upgrade);
    EXPECT_EQ(!window->expandViThuSkillsButton->isHidden, upgrade);
    return upgrade;
  }
  std::shared_ptr<UiContainer> TopWindow() const { return screen->windowStack.back(); }
};

TEST_F(CharacterWindowSummaryTest, TitleRowsSendTheirNumberAndExpiryRowsNothing) {
  auto& me = *Player();
  for (const auto& [name, expire] :
       {std::pair{u"Tân Thủ", -1}, std::pair{u"Anh Hùng", 1700000000}, std::pair{u"Vô Địch", -1}}) {
    auto title = std::make_shared<DanhHieu>();
    title->name = name;
    title->expireTime = expire;
    me.danhHieuList.push_back(title);
  }
  me.selectDanhHieu = 1;
  Open(CharacterWindow::SummarySideTab);
  SelectSubTab(TitlePage);
  // Three titles take two rows each, the name and below it the expiry.
  EXPECT_EQ(window->GetListViews(CharacterWindow::SummarySideTab)[0]->itemCount, 6);
  struct Case {
    int32_t row;
    Bytes sent;
  };
  // An even row sends row / 2 - 1 as a signed byte: row 0 gives -1, written 0xFF, row 2 gives 0
  // and row 4 gives 1. Odd rows are expiry lines and send nothing.
  for (const auto& c :
       {Case{0, {0x85, 0x00, 0x02, 0xB6, 0xFF}}, Case{1, {}}, Case{2, {0x85, 0x00, 0x02, 0xB6, 0x00}},
        Case{4, {0x85, 0x00, 0x02, 0xB6, 0x01}}, Case{5, {}}}) {
    ASSERT_TRUE(Press(CharacterWindow::TitleListAction, c.row));
    EXPECT_EQ(TakeQueued(), c.sent) << c.row;
  }
  // An expiry of -1 means permanent; any other value used here gives a text with the same
  // beginning.
  EXPECT_EQ(CharacterWindow::TitleExpiryText(*me.danhHieuList[0]), u"Hạn sử dụng: Vĩnh viễn");
  EXPECT_EQ(CharacterWindow::TitleExpiryText(*me.danhHieuList[1]).substr(0, 13), u"Hạn sử dụng: ");
  EXPECT_NE(CharacterWindow::TitleExpiryText(*me.danhHieuList[1]), u"Hạn sử dụng: Vĩnh viễn");
}

TEST_F(CharacterWindowSummaryTest, WithoutATailedBeastThePageHasNoBeastRegionsAndDropsTheSelection) {
  OpenOnBeastPage(Player());
  ASSERT_TRUE(Press(CharacterWindow::ViThuRowAction, 1));
  EXPECT_TRUE(ButtonsShown());
  Player()->arrItemBody[10] = nullptr;
  // The beast was taken off while a skill was selected. The Update inside ButtonsShown has to
  // notice this, clear the selection to -1 and empty the description.
  EXPECT_FALSE(ButtonsShown());
  EXPECT_EQ(window->selectedViThuSlot, -1);
  EXPECT_TRUE(window->viThuSkillInfoLines.empty());
  EXPECT_FALSE(window->UpdateViThuSkillSelection());
  for (const int32_t id : {CharacterWindow::ViThuRowAction, CharacterWindow::SpecialViThuAction,
                           CharacterWindow::ViThuInfoAction})
    EXPECT_FALSE(HasRegion(id)) << id;
  EXPECT_EQ(Localization::Caption::noTailedBeast, u"Chưa có vĩ thú");
  // An item in the slot that is not a tailed beast counts as none.
  Player()->arrItemBody[10] = std::make_shared<Item>(GameWorldFixture::Weapon);
  EXPECT_FALSE(HasRegion(CharacterWindow::ViThuRowAction));
}

TEST_F(CharacterWindowSummaryTest, TheRowTheSpecialCellAndTheDirectRemoval) {
  OpenOnBeastPage(Player());
  EXPECT_TRUE(HasRegion(CharacterWindow::SpecialViThuAction));
  // Four skills came in; the special one is taken out of the row.
  EXPECT_EQ(window->viThuSkills.size(), 3u);
  ASSERT_NE(window->specialViThuSkill, nullptr);
  // The fourth cell of the row holds no skill.
  ASSERT_TRUE(Press(CharacterWindow::ViThuRowAction, 3));
  EXPECT_EQ(window->selectedViThuSlot, -1);
  EXPECT_FALSE(ButtonsShown());
  // The third is the third skill, with its description.
  ASSERT_TRUE(Press(CharacterWindow::ViThuRowAction, 2));
  EXPECT_EQ(window->GetSelectedViThuSkillIndex(), 2);
  ASSERT_FALSE(window->viThuSkillInfoLines.empty());
  EXPECT_EQ(window->viThuSkillInfoLines[0], u"c#mocPhong Ấn");
  const std::u16string text = window->BuildViThuSkillInfoText(2);
  EXPECT_NE(text.find(u"c#greenHỗ trợ tự động\r\nc#yellowCấp: 3"), std::u16string::npos);
  EXPECT_TRUE(ButtonsShown());
  // The special cell selects the special skill; "Xóa bỏ" removes it at once, paid in gold.
  ASSERT_TRUE(Press(CharacterWindow::SpecialViThuAction, 0));
  // The special cell counts as row 1, slot 0. Its skill index is 3, following the three skills of
  // the normal row, and that index goes into the request.
  EXPECT_EQ(window->selectedViThuRow, 1);
  EXPECT_EQ(window->selectedViThuSlot, 0);
  EXPECT_EQ(window->GetSelectedViThuSkillIndex(), 3);
  EXPECT_EQ(window->viThuSkillInfoLines[0], u"c#mocVĩ Thú Hóa");
  const size_t windows = screen->windowStack.size();
  Click(CharacterWindow::RemoveViThuAction);
  // Sub-command 0xE6, skill index 3, payment 1 for gold. The special skill gets no removal dialog,
  // so the window stack keeps its size.
  EXPECT_EQ(TakeQueued(), (Bytes{0x85, 0x00, 0x03, 0xE6, 0x03, 0x01}));
  EXPECT_EQ(screen->windowStack.size(), windows);
}

TEST_F(CharacterWindowSummaryTest, TheButtonsOpenTheDialogsAndExpandAsksFirst) {
  OpenOnBeastPage(Player());
  ASSERT_TRUE(Press(CharacterWindow::ViThuRowAction, 1));
  Click(CharacterWindow::UpgradeViThuAction);
  auto* upgrade = dynamic_cast<BeastSkillUpgradeWindow*>(TopWindow().get());
  ASSERT_NE(upgrade, nullptr);
  EXPECT_EQ(upgrade->skillIndex, 1);
  // The dialog holds the same skill object as the character's list, not a copy.
  EXPECT_EQ(upgrade->skill, Player()->clanSkills[1]);
  EXPECT_FALSE(upgrade->IsSpecialSkill());
  upgrade->Close();
  Click(CharacterWindow::RemoveViThuAction);
  auto* removal = dynamic_cast<BeastSkillRemoveWindow*>(TopWindow().get());
  ASSERT_NE(removal, nullptr);
  EXPECT_EQ(removal->skillIndex, 1);
  removal->Close();
  // Opening and closing the dialogs must not send anything; a request belongs to their confirm
  // button.
  EXPECT_TRUE(TakeQueued().empty());

  Click(CharacterWindow::ExpandViThuAction);
  ASSERT_NE(Question(), nullptr);
  EXPECT_EQ(Question()->message,
            u"Mở rộng cấp của tất cả kỹ năng vĩ thú sẽ tiêu hao 2.000 vàng, bạn có đồng ý không?");
  EXPECT_TRUE(TakeQueued().empty());
  Agree(CharacterWindow::ExpandViThuConfirmAction);
  // Sub-command 0xEE with a single byte and no skill index: as the question says, the expansion
  // applies to all beast skills.
  EXPECT_EQ(TakeQueued(), (Bytes{0x85, 0x00, 0x02, 0xEE, 0x01}));
}

TEST_F(CharacterWindowSummaryTest, AReloadedShorterListDropsTheSelection) {
  OpenOnBeastPage(Player());
  ASSERT_TRUE(Press(CharacterWindow::ViThuRowAction, 2));
  EXPECT_TRUE(ButtonsShown());
  // The server's new list has one skill and no special one.
  Player()->clanSkills = {BeastSkill(3, u"Hỏa Cầu")};
  // The window keeps its own split of the list, so it has to be told to read the new one.
  window->LoadViThuSkills();
  EXPECT_EQ(window->specialViThuSkill, nullptr);
  EXPECT_FALSE(ButtonsShown());
  // Slot 2 is past the end of a list with one skill, so the selection is dropped and not moved to
  // another skill.
  EXPECT_EQ(window->selectedViThuSlot, -1);
  EXPECT_TRUE(window->viThuSkillInfoLines.empty());
  EXPECT_FALSE(HasRegion(CharacterWindow::SpecialViThuAction));
  // A question answered after the selection went sends nothing.
  Click(CharacterWindow::ExpandViThuConfirmAction);
  Click(CharacterWindow::UpgradeViThuAction);
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(CharacterWindowSummaryTest, AnotherPlayersBeastSkillsAreReadOnly) {
  auto other = Other();
  OpenOnBeastPage(other);
  ASSERT_TRUE(Press(CharacterWindow::ViThuRowAction, 0));
  EXPECT_EQ(window->selectedViThuSlot, 0);
  EXPECT_EQ(window->viThuSkillInfoLines[0], u"c#mocHỏa Cầu");
  // Selecting and reading the description work for another player, but the buttons that change
  // skills stay hidden.
  EXPECT_FALSE(ButtonsShown());
}

TEST_F(CharacterWindowSummaryTest, PetAndAuraFrames) {
  auto& data = DataCenter::GetInstance();
  // Nothing has set a frame range yet, and -1 stands for no picture.
  Open(CharacterWindow::SummarySideTab);
  // Without the pet message there is no picture.
  EXPECT_EQ(window->PetFrame(), -1);
  struct Case {
    int32_t start, end, speed;
    std::vector<int32_t> frames;  // at ticks 0, 1, 2, 3, 4
  };
  // The frame is start + (tick / speed) % (end - start + 1), with a speed of 0 counted as 1. At
  // speed 2 tick 4 gives 10 + 2 % 3 = 12. A start of -1 gives -1 at all ticks.
  for (const auto& c : {Case{10, 12, 0, {10, 11, 12, 10, 11}}, Case{10, 12, 2, {10, 10, 11, 11, 12}},
                        Case{8, 8, 3, {8, 8, 8, 8, 8}}, Case{-1, 5, 1, {-1, -1, -1, -1, -1}}}) {
    window->frameStart = c.start;
    window->frameEnd = c.end;
    window->tickSpeed = c.speed;
    std::vector<int32_t> frames;
    for (int32_t tick = 0; tick < 5; ++tick) {
      // The animation follows the global game tick, so the test sets it directly instead of
      // running frames.
      data.gameTick = tick;
      frames.push_back(window->PetFrame());
    }
    EXPECT_EQ(frames, c.frames) << c.start << ".." << c.end << " / " << c.speed;
  }
  // An aura whose template names its own frames: 200 to 203, five ticks each.
  auto templ = std::make_shared<ItemTemplate>(GameWorldFixture::PlainItem);
  templ->type = 30;
  // For an aura item idMob and idChar serve as the first and last frame.
  templ->idMob = 200;
  templ->idChar = 203;
  data.itemTemplates[GameWorldFixture::PlainItem] = templ;
  Player()->arrItemHoaQuang = {std::make_shared<Item>(GameWorldFixture::PlainItem), nullptr, nullptr};
  std::vector<int32_t> frames;
  for (int32_t tick = 0; tick < 25; tick += 5) {
    // The last tick of each five-tick span: 4 / 5 = 0 gives 200 and 9 / 5 = 1 gives 201. Tick 24
    // gives 4, which wraps round four frames back to 200.
    data.gameTick = tick + 4;
    frames.push_back(window->AuraFrame());
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{200, 201, 202, 203, 200}));
  // Otherwise the pet message's frames, five ticks each when its speed is below 1.
  templ->idMob = -1;
  window->frameStart = 30;
  window->frameEnd = 31;
  window->tickSpeed = 0;
  data.gameTick = 5;
  // Tick 5 / 5 = 1, so the second frame, 31. A speed of 0 means five ticks per frame for the aura,
  // but one for the pet.
  EXPECT_EQ(window->AuraFrame(), 31);
  Player()->arrItemHoaQuang = {nullptr, nullptr, nullptr};
  // With all aura slots empty there is no picture, even though the window still has a frame range.
  EXPECT_EQ(window->AuraFrame(), -1);
}

TEST_F(CharacterWindowSummaryTest, PetAndAuraCellsShowTheirItems) {
  auto& me = *Player();
  me.arrItemPet = {std::make_shared<Item>(GameWorldFixture::PlainItem), nullptr, nullptr, nullptr};
  me.arrItemHoaQuang = {nullptr, std::make_shared<Item>(GameWorldFixture::PlainItem), nullptr};
  Open(CharacterWindow::SummarySideTab);
  SelectSubTab(PetPage);
  EXPECT_TRUE(HasRegion(CharacterWindow::PetSkillsAction));
  ASSERT_TRUE(Press(CharacterWindow::PetItemsAction, 0));
  EXPECT_NE(window->popup, nullptr);
  ASSERT_TRUE(Press(CharacterWindow::PetSkillsAction, 2));
  EXPECT_EQ(window->GetSlotGrids(CharacterWindow::SummarySideTab)[3]->selectedIndex, 2);
  // Pressing a cell in the skill grid clears the choice in the item grid, so the two never show a
  // selection together after a press.
  EXPECT_EQ(window->GetSlotGrids(CharacterWindow::SummarySideTab)[2]->selectedIndex, -1);
  SelectSubTab(AuraPage);
  // Clears the popup left by the pet item, so the next check proves that the aura cell opened its
  // own.
  window->SetPopup(nullptr);
  ASSERT_TRUE(Press(CharacterWindow::AuraColumnAction, 1));
  EXPECT_NE(window->popup, nullptr);
  // Without a pet the pet page has no region.
  me.arrItemPet[0] = nullptr;
  SelectSubTab(PetPage);
  EXPECT_FALSE(HasRegion(CharacterWindow::PetItemsAction));
}

// Works on the payment dialogs directly, without a character window. Ticking a choice and
// confirming are separate clicks, as they are for a player, and the chosen position ends up in the
// last byte of the request.
class BeastSkillWindowsTest : public CharacterSheetFixture {
 protected:
  static void Confirm(BeastSkillWindow& dialog) {
    dialog.OnClick(TouchRegion(BeastSkillWindow::ConfirmAction, 0, 0, 0, 0, nullptr, &dialog), 0, 0);
  }
  // Collects the radio labels in the order of the dialog's controls, which gives the number and
  // order of the choices.
  static std::vector<std::u16string> Choices(const BeastSkillWindow& dialog) {
    std::vector<std::u16string> labels;
    for (const auto& control : dialog.controls)
      if (const auto* radio = dynamic_cast<const RadioButton*>(control.get())) labels.push_back(radio->text);
    return labels;
  }
  static void Tick(BeastSkillWindow& dialog, size_t choice) {
    // at() throws when the dialog has fewer choices than the test expects, which fails the test
    // instead of reading past the end.
    RadioButton* radio = dialog.paymentGroup->buttons.at(choice);
    radio->OnClick(TouchRegion(BeastSkillWindow::PaymentGroupId, 0, 0, 0, 0, nullptr, radio), 0, 0);
  }
};

TEST_F(BeastSkillWindowsTest, TheDialogsSendTheChosenPayment) {
  struct Case {
    bool upgrade;
    int32_t skillId;
    size_t choice;
    Bytes sent;
  };
  // Sub-command 0xE4 upgrades and 0xE6 removes; skill index 2 and the position of the choice
  // follow. For an ordinary skill 0 is locked silver and 1 is gold. The special skill has gold as
  // its one choice, and that is sent as 0.
  for (const auto& c : {Case{true, 7, 1, {0x85, 0x00, 0x03, 0xE4, 0x02, 0x01}},
                        Case{true, 7, 0, {0x85, 0x00, 0x03, 0xE4, 0x02, 0x00}},
                        Case{false, 7, 1, {0x85, 0x00, 0x03, 0xE6, 0x02, 0x01}},
                        Case{true, SpecialId, 0, {0x85, 0x00, 0x03, 0xE4, 0x02, 0x00}}}) {
    std::shared_ptr<BeastSkillWindow> dialog;
    if (c.upgrade) {
      dialog = std::make_shared<BeastSkillUpgradeWindow>(screen.get(), 2, BeastSkill(c.skillId, u"Chiêu"));
    } else {
      dialog = std::make_shared<BeastSkillRemoveWindow>(screen.get(), 2);
    }
    screen->OpenWindow(dialog);
    EXPECT_EQ(dialog->width, 190);
    EXPECT_EQ(dialog->height, 137);
    Tick(*dialog, c.choice);
    Confirm(*dialog);
    EXPECT_EQ(TakeQueued(), c.sent) << c.upgrade << " " << c.skillId << " " << c.choice;
    // Confirming also closes the dialog, without waiting for an answer from the server.
    EXPECT_FALSE(screen->HasWindow(dialog.get()));
  }
}

// The disciple's dialogs send the disciple's id as stored, negative as it is.
TEST_F(BeastSkillWindowsTest, TheDisciplesDialogsSendItsIdAsStored) {
  auto disciple = std::make_shared<Character>();
  disciple->idEntity = -1001;
  struct Case {
    bool upgrade;
    size_t choice;
    Bytes sent;
  };
  // The length 7 covers the sub-command, a four-byte id, the skill index and the payment. -1001 is
  // 0xFFFFFC17 in two's complement, sent high byte first. 0x09 upgrades and 0x0A removes.
  for (const auto& c : {Case{true, 0, {0x89, 0x00, 0x07, 0x09, 0xFF, 0xFF, 0xFC, 0x17, 0x01, 0x00}},
                        Case{true, 1, {0x89, 0x00, 0x07, 0x09, 0xFF, 0xFF, 0xFC, 0x17, 0x01, 0x01}},
                        Case{false, 0, {0x89, 0x00, 0x07, 0x0A, 0xFF, 0xFF, 0xFC, 0x17, 0x01, 0x00}},
                        Case{false, 1, {0x89, 0x00, 0x07, 0x0A, 0xFF, 0xFF, 0xFC, 0x17, 0x01, 0x01}}}) {
    std::shared_ptr<BeastSkillWindow> dialog;
    if (c.upgrade) {
      dialog = std::make_shared<UpSkillVT>(screen.get(), 1, disciple);
    } else {
      dialog = std::make_shared<DelSkillVT>(screen.get(), 1, disciple);
    }
    screen->OpenWindow(dialog);
    EXPECT_EQ(dialog->width, 190);
    EXPECT_EQ(dialog->height, 137);
    // One region of its own over the whole dialog, tied to the drag handle.
    std::vector<TouchRegion> regions;
    dialog->CreateTouchRegions(regions);
    ASSERT_FALSE(regions.empty());
    // The drag region comes last in the list, after those of the controls.
    const auto& drag = regions.back();
    EXPECT_EQ(drag.actionId, 0);
    EXPECT_EQ(drag.GetWidth(), dialog->width);
    EXPECT_EQ(drag.GetHeight(), dialog->height);
    EXPECT_EQ(drag.scrollView.get(), static_cast<ScrollView*>(dialog->dragHandle.get()));
    // Choice 0 is confirmed without a tick, which shows that the first payment is selected from
    // the start.
    if (c.choice != 0) Tick(*dialog, c.choice);
    Confirm(*dialog);
    EXPECT_EQ(TakeQueued(), c.sent) << c.upgrade << " " << c.choice;
    EXPECT_FALSE(screen->HasWindow(dialog.get()));
  }
  // Without a disciple the confirm sends nothing and still closes.
  auto orphan = std::make_shared<UpSkillVT>(screen.get(), 1, nullptr);
  screen->OpenWindow(orphan);
  Confirm(*orphan);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_FALSE(screen->HasWindow(orphan.get()));
}

TEST_F(BeastSkillWindowsTest, TextsAndChoicesOfEachKind) {
  auto special = std::make_shared<BeastSkillUpgradeWindow>(screen.get(), 0, BeastSkill(SpecialId, u"Vĩ"));
  EXPECT_TRUE(special->IsSpecialSkill());
  EXPECT_EQ(special->Text(), u"Sử dụng vàng để nâng cấp kỹ năng đặc biệt");
  // A single choice: the special skill cannot be upgraded with locked silver.
  EXPECT_EQ(Choices(*special), (std::vector<std::u16string>{u"1,500 vàng"}));
  auto upgrade = std::make_shared<BeastSkillUpgradeWindow>(screen.get(), 0, BeastSkill(7, u"Chiêu"));
  EXPECT_EQ(upgrade->Text(), u"Nâng cấp kỹ năng bằng bạc khoá hoặc vàng");
  // The labels group thousands with commas, unlike the dots in the character window's questions.
  EXPECT_EQ(Choices(*upgrade), (std::vector<std::u16string>{u"50,000,000 bạc khoá", u"1,000 vàng"}));
  auto removal = std::make_shared<BeastSkillRemoveWindow>(screen.get(), 0);
  EXPECT_EQ(removal->Text(), u"Xóa bỏ kỹ năng bằng bạc khoá hoặc vàng");
  EXPECT_EQ(Choices(*removal), (std::vector<std::u16string>{u"30,000,000 bạc khoá", u"500 vàng"}));
  const auto disciple = std::make_shared<Character>();
  auto discipleUpgrade = std::make_shared<UpSkillVT>(screen.get(), 0, disciple);
  // Compared with the player's own dialog, so a changed text or price has to reach both kinds.
  EXPECT_EQ(discipleUpgrade->Text(), upgrade->Text());
  EXPECT_EQ(Choices(*discipleUpgrade), Choices(*upgrade));
  auto discipleRemoval = std::make_shared<DelSkillVT>(screen.get(), 0, disciple);
  EXPECT_EQ(discipleRemoval->Text(), removal->Text());
  EXPECT_EQ(Choices(*discipleRemoval), Choices(*removal));
  // Closing sends nothing.
  screen->OpenWindow(discipleRemoval);
  discipleRemoval->OnClick(
      TouchRegion(BeastSkillWindow::CloseAction, 0, 0, 0, 0, nullptr, discipleRemoval.get()), 0, 0);
  EXPECT_FALSE(screen->HasWindow(discipleRemoval.get()));
  screen->OpenWindow(removal);
  removal->OnClick(TouchRegion(BeastSkillWindow::CloseAction, 0, 0, 0, 0, nullptr, removal.get()), 0, 0);
  EXPECT_FALSE(screen->HasWindow(removal.get()));
  // Covers both dialogs closed above, the disciple's and the player's.
  EXPECT_TRUE(TakeQueued().empty());
}

}  // namespace
}  // namespace Nuvero::Game::Testing
