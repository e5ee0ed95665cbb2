// The settings window as the game's store: the auto-play block and its defaults, what each
// page's controls write, and the hotkey record.
#include "screens/SettingsTab.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/BuildFlags.h"
#include "core/TestMainThread.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "net/ServerConnection.h"
#include "net/Session.h"
#include "render/ResourceUtils.h"
#include "support/TempDataFolder.h"
#include "ui/Button.h"
#include "ui/ScreenNotices.h"
#include "ui/TutorialPointer.h"
#include "ui/VirtualKeyboard.h"
#include "ui/WidgetTestSupport.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing {
namespace {

// The block is cached under "arr_auto_" followed by the character's id, so these two constants
// have to change together.
constexpr int32_t CharId = 4711;
constexpr const char* BlockKey = "arr_auto_4711";

// Gives each test its own settings window, client settings, toast queue and cache folder. The
// window is a singleton that keeps its loaded block, so it is reset on both sides of a test.
class SettingsTabTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    folder.emplace("nuvero-settings-tab");
    GameSettings::ResetForTests();
    SettingsTab::ResetForTests();
    ToastMessage::GetInstance().Clear();
    // Set before a test first asks for the window, because the id is part of the key its block is
    // read from.
    Character::GetInstance()->idEntity = CharId;
  }
  void TearDown() override {
    SettingsTab::ResetForTests();
    GameSettings::ResetForTests();
    ToastMessage::GetInstance().Clear();
    ResourceUtils::virtualKeyboard.reset();
    Character::GetInstance()->idEntity = 0;
    BuildFlags::Reset();
    WidgetTest::TearDown();
    folder.reset();
  }
  // A tap on a check box through the toolkit: it flips and reports to the window.
  static void Tap(const std::shared_ptr<CheckBox>& box) {
    box->OnClick(TouchRegion(box->actionId, 0, 0, 1, 1, nullptr, box.get()), 0, 0);
  }
  // A choice in a combo box, reported as the toolkit reports it.
  static void Choose(SettingsTab& tab, const std::shared_ptr<ComboBox>& combo, int32_t index) {
    // Selecting an index alone tells the window nothing. The byte is written only once the action
    // is dispatched, with the option list as its payload.
    combo->SetSelectedIndex(index);
    tab.DispatchAction(combo->options->actionId, std::any(combo->options), combo.get());
  }
  static std::vector<uint8_t> Stored(const std::string& key) {
    // A missing key reads as an empty vector, which lets a test check that nothing was saved.
    return CacheStore::Read(key).value_or(std::vector<uint8_t>{});
  }
  static std::u16string LastToast() {
    // The newest toast is at the back. It is read without being removed, and an empty queue gives
    // an empty text.
    const auto& queue = ToastMessage::GetInstance().queue;
    return queue.empty() ? u"" : queue.back()->text;
  }

  TestMainThread mainThread;
  std::optional<Tests::TempDataFolder> folder;
};

// In the switch bytes 0 means on and 255 means off, the reverse of what one might expect. An
// all-zero block would therefore turn the switches on.
TEST_F(SettingsTabTest, NoStoredBlockGivesTheDefaults) {
  auto tab = SettingsTab::GetInstance();
  ASSERT_EQ(tab->autoSettings.size(), 1024u);
  // The threshold byte 10 already holds 9, but the percentage stays 0 while switch byte 0 is off.
  EXPECT_EQ(tab->GetHpPercent(), 0);
  EXPECT_EQ(tab->GetMpPercent(), 0);
  EXPECT_NE(tab->autoSettings[3], 255);  // support skills on
  EXPECT_NE(tab->autoSettings[6], 255);  // wine on
  EXPECT_FALSE(tab->IsUseFoodEnabled());
  EXPECT_FALSE(tab->IsGoldReviveEnabled());
  EXPECT_EQ(tab->GetAutoCombineStoneLevel(), 0);
  EXPECT_FALSE(tab->IsReturnToDeathPointEnabled());
  EXPECT_EQ(tab->autoSettings[9], 255);  // junk clearing off
  EXPECT_EQ(tab->autoSettings[12], 3);   // "250"
  EXPECT_TRUE(tab->IsAutoPickupEnabled());
  EXPECT_TRUE(tab->IsPickStonesEnabled() && tab->IsPickAllEquipmentEnabled() &&
              tab->IsPickEventItemsEnabled() && tab->IsPickOtherItemsEnabled() &&
              tab->IsPickValuableItemsEnabled());
  EXPECT_EQ(tab->GetStonePickupLevel(), 0);
  EXPECT_FALSE(tab->ShouldAvoidSpiritBeasts());
  for (int32_t n = 0; n < 13; ++n) EXPECT_FALSE(tab->IsAuto(n)) << n;
  // Every byte as the block's table gives it: 0 for the "on" and first-choice bytes, 9, 9
  // and 3 for the thresholds and range, 255 everywhere else.
  std::vector<uint8_t> expected(1024, 255);
  for (size_t zero : {3, 6, 13, 14, 15, 16, 17, 19, 21, 22, 23, 24, 25, 30}) expected[zero] = 0;
  expected[10] = expected[11] = 9;
  expected[12] = 3;
  EXPECT_EQ(tab->autoSettings, expected);
  EXPECT_TRUE(Stored(BlockKey).empty());  // not written until a change
}

// 1024 bytes is the least accepted. A block of 1000 is replaced whole by the defaults rather than
// padded, and one of 1030 keeps its extra bytes.
TEST_F(SettingsTabTest, AShortStoredBlockIsReplacedAndALongerOneKept) {
  CacheStore::Write(BlockKey, std::vector<uint8_t>(1000, 0));
  EXPECT_EQ(SettingsTab::GetInstance()->autoSettings, SettingsTab::DefaultBlock());
  // Without this the singleton would return the block it already holds and never read the longer
  // one.
  SettingsTab::ResetForTests();
  std::vector<uint8_t> longer(1030, 0);
  CacheStore::Write(BlockKey, longer);
  EXPECT_EQ(SettingsTab::GetInstance()->autoSettings, longer);
}

// The byte holds a list index, and the percentage is five times the index plus one: index 18 gives
// 95. Index 40 is outside the list, so reading it writes 0 back to the block and returns 5.
// Reading can therefore change the settings.
TEST_F(SettingsTabTest, AThresholdOutsideItsListIsResetWhenRead) {
  auto tab = SettingsTab::GetInstance();
  tab->autoSettings[0] = 0;
  tab->autoSettings[10] = 40;
  EXPECT_EQ(tab->GetHpPercent(), 5);
  EXPECT_EQ(tab->autoSettings[10], 0);
  tab->autoSettings[1] = 0;
  tab->autoSettings[11] = 18;
  EXPECT_EQ(tab->GetMpPercent(), 95);
}

// Follows each kind of control from the tap to its byte and on to the cache. The stored block is
// compared whole, so a control that also changed some other byte only in memory, or failed to
// save, would show up here.
TEST_F(SettingsTabTest, PageControlsWriteTheirBytesAndSaveTheBlock) {
  auto tab = SettingsTab::GetInstance();
  auto& page0 = tab->optionCheckBoxes[0];
  tab->tabBar->SelectTab(0);
  struct Case {
    size_t box;
    size_t byte;
  };
  // Checking writes 0, unchecking 255.
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{4, 4}, Case{6, 6}, Case{9, 9}, Case{10, 40}}) {
    const bool wasChecked = page0[c.box]->isChecked;
    Tap(page0[c.box]);
    EXPECT_EQ(tab->autoSettings[c.byte], wasChecked ? 255 : 0) << c.box;
    EXPECT_EQ(Stored(BlockKey), tab->autoSettings) << c.box;
  }
  // Reviving with gold and walking back to the death point exclude each other.
  Tap(page0[5]);
  EXPECT_EQ(tab->autoSettings[5], 0);
  // Checking box 8 has to clear both byte 5 and the tick of box 5. If only one changed, the page
  // and the stored block would disagree.
  Tap(page0[8]);
  EXPECT_EQ(tab->autoSettings[8], 0);
  EXPECT_EQ(tab->autoSettings[5], 255);
  EXPECT_FALSE(page0[5]->isChecked);
  Tap(page0[5]);
  EXPECT_EQ(tab->autoSettings[8], 255);
  EXPECT_FALSE(page0[8]->isChecked);
  // Combining stones explains itself.
  Tap(page0[7]);
  EXPECT_EQ(LastToast(),
            u"Sẽ tự động ghép khi số lượng đá trong túi có thỉ lệ ghép thành công từ 50% trở lên (chỉ "
            u"dùng bạc khóa để ghép)");
  // Combo k writes byte 10 + k.
  for (int32_t k = 0; k < 7; ++k) {
    // The index chosen is stored, not the value shown. Seven combos fill bytes 10 to 16.
    Choose(*tab, tab->autoComboBoxes[static_cast<size_t>(k)], 2);
    EXPECT_EQ(tab->autoSettings[static_cast<size_t>(10 + k)], 2) << k;
  }
  EXPECT_EQ(Stored(BlockKey), tab->autoSettings);

  // Page 1: "Nhặt Đá" copies the stone level when checked and leaves it when unchecked.
  tab->tabBar->SelectTab(1);
  auto& page1 = tab->optionCheckBoxes[1];
  // Selected without dispatching, so byte 30 can change only through the check box. The first tap
  // turns picking off and leaves byte 30 at 0; the second turns it on and copies the 4.
  tab->pickupComboBoxes[0]->SetSelectedIndex(4);
  Tap(page1[1]);  // on by default: now off
  EXPECT_EQ(tab->autoSettings[21], 255);
  EXPECT_EQ(tab->autoSettings[30], 0);
  Tap(page1[1]);
  EXPECT_EQ(tab->autoSettings[21], 0);
  EXPECT_EQ(tab->autoSettings[30], 4);
  Tap(page1[0]);
  EXPECT_FALSE(tab->IsAutoPickupEnabled());
  EXPECT_EQ(Stored(BlockKey), tab->autoSettings);

  // Page 3: automation switches, each with its toast.
  tab->tabBar->SelectTab(3);
  // Box n on this page writes byte 100 + n, so box 1 gives 101 and box 12 gives 112.
  Tap(tab->optionCheckBoxes[3][1]);
  EXPECT_EQ(tab->autoSettings[101], 0);
  EXPECT_TRUE(tab->IsAuto(1));
  EXPECT_EQ(LastToast(), u"Bật Ưu tiên đánh tinh anh");
  Tap(tab->optionCheckBoxes[3][1]);
  EXPECT_EQ(LastToast(), u"Tắt Ưu tiên đánh tinh anh");
  EXPECT_EQ(Stored(BlockKey), tab->autoSettings);
  // Every switch up to 12 has its box; the guide lines to ground items are switch 4.
  ASSERT_EQ(tab->optionCheckBoxes[3].size(), 13u);
  Tap(tab->optionCheckBoxes[3][4]);
  EXPECT_TRUE(tab->IsAuto(4));
  EXPECT_EQ(LastToast(), u"Bật Vẽ đường tới đồ");
  Tap(tab->optionCheckBoxes[3][12]);
  EXPECT_EQ(tab->autoSettings[112], 0);
  EXPECT_EQ(Stored(BlockKey), tab->autoSettings);
}

// Page 2 writes to GameSettings instead of the character's block, so the block's key stays empty.
TEST_F(SettingsTabTest, APageTwoChangeStoresOnlyTheClientSettings) {
  auto tab = SettingsTab::GetInstance();
  tab->tabBar->SelectTab(2);
  Tap(tab->hidePlayersCheckBox);
  EXPECT_TRUE(GameSettings::GetInstance().ReadBoolean(10));
  EXPECT_TRUE(Stored(BlockKey).empty());
}

// Without a platform override the window is built for phones: no hotkey page, no idle-assist box
// and a single config combo. Code that uses those members has to allow for null.
TEST_F(SettingsTabTest, OnPhonesFourPagesAndTheBlackScreenClosesTheWindow) {
  auto tab = SettingsTab::GetInstance();
  EXPECT_EQ(tab->tabBar->tabs->labels.size(), 4u);
  EXPECT_EQ(tab->hotkeyView, nullptr);
  EXPECT_EQ(tab->idleAssistCheckBox, nullptr);
  ASSERT_EQ(tab->configComboBoxes.size(), 1u);
  EXPECT_EQ(tab->configComboBoxes[0]->options->actionId, 700);
  // The window has to be open first, or the last check would pass without anything having been
  // closed.
  screen->OpenWindow(tab);
  tab->tabBar->SelectTab(2);
  // One choice does three things: it stores index 2 in the client settings, marks the image cache
  // for purging and closes the window.
  Choose(*tab, tab->configComboBoxes[0], 2);
  EXPECT_EQ(GameSettings::GetInstance().config[18], 2);
  EXPECT_TRUE(SettingsTab::pendingImageCachePurge);
  EXPECT_FALSE(screen->HasWindow(tab.get()));
}

TEST_F(SettingsTabTest, HotkeysTakeLettersOnlyAndTheDefaultsWriteTheirRecord) {
  // Has to come before GetInstance(), since the window decides on its pages when it is built. With
  // this platform it has a fifth page, the hotkeys.
  BuildFlags::SetPlatform(false, false);
  auto tab = SettingsTab::GetInstance();
  ASSERT_EQ(tab->tabBar->tabs->labels.size(), 5u);
  ASSERT_EQ(tab->hotkeyButtons.size(), 10u);
  screen->OpenWindow(tab);
  tab->tabBar->SelectTab(4);

  // A tap on slot 0's button opens the keyboard for the hidden one-letter box.
  tab->OnClick(TouchRegion(SettingsTab::FirstHotkeyAction, 0, 0, 1, 1, nullptr, tab.get()), 0, 0);
  ASSERT_NE(ResourceUtils::virtualKeyboard, nullptr);
  auto* listener = ResourceUtils::virtualKeyboard->keyboardListener;
  ASSERT_EQ(listener, tab->hotkeyListener.get());
  // A digit is refused: a toast appears, no record is written, and the input box is still moved
  // off screen and hidden.
  tab->keyCaptureInput->SetText(u"1");
  listener->OnKeyboardClose(tab->keyCaptureInput.get());
  EXPECT_EQ(LastToast(), u"Phím gắn không hợp lệ! Chỉ sử dụng các ký tự A-Z.");
  EXPECT_TRUE(Stored("arr_keys").empty());
  EXPECT_EQ(tab->keyCaptureInput->cx, -200);
  EXPECT_TRUE(tab->keyCaptureInput->isHidden);

  // A small letter is accepted and shown as a capital. Q has key code 45, stored as 00 2D: ten
  // slots of two bytes each, high byte first, make the 20-byte record.
  tab->keyCaptureInput->SetText(u"q");
  listener->OnKeyboardClose(tab->keyCaptureInput.get());
  EXPECT_EQ(tab->keyBindings[0], 45);
  EXPECT_EQ(tab->hotkeyButtons[0]->text, u"Q");
  const auto one = Stored("arr_keys");
  ASSERT_EQ(one.size(), 20u);
  EXPECT_EQ(one[0], 0x00);
  EXPECT_EQ(one[1], 0x2D);

  // Moves slot 3 off its default so that the reset has something to undo. The record must show 2E
  // for that slot again.
  tab->keyBindings[3] = 29;
  tab->OnClick(TouchRegion(SettingsTab::DefaultKeysAction, 0, 0, 1, 1, nullptr, tab.get()), 0, 0);
  const std::vector<uint8_t> defaults = {0x00, 0x2D, 0x00, 0x33, 0x00, 0x21, 0x00, 0x2E, 0x00, 0x30,
                                         0x00, 0x13, 0x00, 0x14, 0x00, 0x15, 0x00, 0x16, 0x00, 0x22};
  EXPECT_EQ(Stored("arr_keys"), defaults);
  // Reads the record back through the cache's own decoder, which checks that writing and reading
  // agree on the byte order.
  EXPECT_EQ(CacheStore::ReadKeyBindings(), SettingsTab::DefaultKeys);
  // The arrow slots show arrows, not names.
  EXPECT_TRUE(tab->hotkeyButtons[5]->text.empty());
  // An arrow slot leaves its text empty and relies on the button style, while slot 9 holds code
  // 0x22 and shows its letter, F.
  EXPECT_EQ(tab->hotkeyButtons[5]->style, 237);
  EXPECT_EQ(tab->hotkeyButtons[9]->text, u"F");
}

// The quest step the game screen would report, for the settings window's tutorial and close hook.
class SettingsTabQuestTest : public SettingsTabTest {
 protected:
  void SetUp() override {
    SettingsTabTest::SetUp();
    DataCenter::GetInstance().tutorialPointer = std::make_shared<TutorialPointer>();
    // The hook reads the static quest below, so a test can change the step at any time without
    // installing it again.
    TutorialPointer::currentQuestStep = [] { return quest; };
  }
  void TearDown() override {
    TutorialPointer::currentQuestStep = nullptr;
    DataCenter::GetInstance().tutorialPointer.reset();
    Session::ResetForTests();
    SettingsTabTest::TearDown();
  }
  // Static because the hook captures nothing. Its value outlives a test, so each test sets the
  // fields it depends on.
  static inline TutorialPointer::QuestStep quest;
};

// At task 0, step 1 the pointer goes to the HP box, then to the MP box. With MP still unchecked on
// another page it points elsewhere in the window, and with both checked it goes to the close
// button. Other tasks and steps leave it alone.
TEST_F(SettingsTabQuestTest, TheTutorialPointerLeadsThroughThePotionBoxesToTheCloseButton) {
  auto tab = SettingsTab::GetInstance();
  // A position other than zero shows that the targets move with the window: the HP box is expected
  // at 100 + 23 and 50 + 90, which is 123, 140.
  tab->SetXY(100, 50);
  auto& page0 = tab->optionCheckBoxes[0];
  auto& pointer = *DataCenter::GetInstance().tutorialPointer;
  struct Case {
    TutorialPointer::QuestStep step;
    int32_t page;
    bool hpChecked, mpChecked, comboOpen;
    bool points;
    int32_t x, y;
  };
  const int32_t closeX = 100 + tab->width - 5;
  for (const Case c : {
           Case{{0, 1}, 0, false, false, false, true, 123, 140},
           Case{{0, 1}, 0, true, false, false, true, 123, 160},
           Case{{0, 1}, 0, true, false, true, false, 0, 0},  // an open list is not covered
           Case{{0, 1}, 2, true, false, false, true, 160, 92},
           Case{{0, 1}, 2, true, true, false, true, closeX, 55},
           Case{{0, 2}, 0, false, false, false, false, 0, 0},
           Case{{1, 1}, 0, false, false, false, false, 0, 0},
       }) {
    SCOPED_TRACE(testing::Message() << c.step.taskId << "/" << c.step.stepId << " page " << c.page << " "
                                    << c.hpChecked << c.mpChecked << c.comboOpen);
    quest = c.step;
    tab->tabBar->SelectTab(c.page);
    // Set directly rather than tapped, so each case starts from exactly these states and not from
    // what the previous one left.
    page0[0]->isChecked = c.hpChecked;
    page0[1]->isChecked = c.mpChecked;
    tab->autoComboBoxes[3]->isExpanded = c.comboOpen;
    // Cleared before every Update(). The cases that expect no pointer check that it is still
    // hidden at 0, 0, so a leftover position would fail them.
    pointer.isVisible = false;
    pointer.x = pointer.y = 0;
    tab->Update();
    EXPECT_EQ(pointer.isVisible, c.points);
    EXPECT_EQ(pointer.x, c.x);
    EXPECT_EQ(pointer.y, c.y);
  }
  EXPECT_EQ(tab->tutorialState, 1);
}

// Closing the window sends a request only at step kind 43. The values on both sides of it, 42 and
// 44, and the unset-looking -1 must send nothing.
TEST_F(SettingsTabQuestTest, ClosingAtTheSettingsStepAsksTheServerForTheNextWindow) {
  auto connection = std::make_shared<ServerConnection>("memory", 0);
  ASSERT_TRUE(connection->TryMarkEstablished());
  // OnClose() sends through the session, so the test installs its own connection and takes the
  // frames from its outgoing queue.
  Session::GetInstance().InstallConnectionForTests(connection);
  auto tab = SettingsTab::GetInstance();
  std::vector<uint8_t> frame;
  for (const int32_t kind : {-1, 42, 44}) {
    quest.currentStepKind = kind;
    tab->OnClose();
    EXPECT_FALSE(connection->TryDequeueOutgoingFrame(frame)) << kind;
  }
  quest.currentStepKind = 43;
  tab->OnClose();
  ASSERT_TRUE(connection->TryDequeueOutgoingFrame(frame));
  EXPECT_EQ(frame, (std::vector<uint8_t>{0x7A, 0x00, 0x01, 0x5C}));  // command 122, feature 92
  // The queue is empty again, so closing sent exactly one frame.
  EXPECT_FALSE(connection->TryDequeueOutgoingFrame(frame));
}

}  // namespace
}  // namespace Nuvero::Game::Testing
