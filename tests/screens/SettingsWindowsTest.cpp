// The system, image-quality and keyboard windows: what each choice stores.
#include <gtest/gtest.h>

#include <optional>

#include "core/TestMainThread.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "screens/ImageQualityWindow.h"
#include "screens/RestartScreen.h"
#include "screens/SystemSettingsWindow.h"
#include "support/TempDataFolder.h"
#include "ui/MessageDialog.h"
#include "ui/WidgetTestSupport.h"

namespace Nuvero::Game::Testing {
namespace {

class SettingsWindowsTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    folder.emplace("nuvero-settings-windows");
    GameSettings::ResetForTests();
  }
  void TearDown() override {
    GameSettings::ResetForTests();
    WidgetTest::TearDown();
    folder.reset();
  }
  static void Pick(const std::shared_ptr<RadioButton>& radio) {
    radio->OnClick(TouchRegion(radio->group->groupId, 0, 0, 1, 1, nullptr, radio.get()), 0, 0);
  }
  static void Answer(UiContainer& window, int32_t action) {
    window.OnClick(TouchRegion(action, 0, 0, 1, 1, nullptr, &window), 0, 0);
  }

  TestMainThread mainThread;
  std::optional<Tests::TempDataFolder> folder;
};

TEST_F(SettingsWindowsTest, TheQualityWindowAsksBeforeItStoresAndWipesTheCache) {
  CacheStore::WriteUTF("arr_acc", std::string_view("kept"));
  CacheStore::WriteUTF("arr_map_7", std::string_view("gone"));
  auto window = std::make_shared<ImageQualityWindow>(screen.get());
  screen->OpenWindow(window);
  ASSERT_EQ(window->QualityRadios().size(), 3u);
  // Byte 2 always reads 2: the top radio (low quality, at y 75) is the one selected.
  EXPECT_TRUE(window->QualityRadios()[2]->isSelected);
  EXPECT_EQ(window->QualityRadios()[2]->cy, 75);
  EXPECT_EQ(window->pendingQuality, 2);

  // Another quality and "cancel": the stored one stays selected, nothing is written.
  const auto before = GameSettings::GetInstance().config;
  Pick(window->QualityRadios()[0]);
  EXPECT_TRUE(window->QualityRadios()[2]->isSelected);
  EXPECT_FALSE(window->QualityRadios()[0]->isSelected);
  auto* dialog = dynamic_cast<MessageDialog*>(screen->GetTopWindow());
  ASSERT_NE(dialog, nullptr);
  Answer(*window, ImageQualityWindow::CancelAction);
  EXPECT_EQ(window->pendingQuality, 2);
  EXPECT_EQ(GameSettings::GetInstance().config, before);
  EXPECT_TRUE(CacheStore::ReadUTF("arr_map_7").has_value());

  // Again, and "agree": byte 2 is written, the cache is wiped but for the kept records, and
  // the restart screen starts the flow again.
  Pick(window->QualityRadios()[0]);
  Answer(*window, ImageQualityWindow::AgreeAction);
  EXPECT_EQ(GameSettings::GetInstance().config[2], 0);
  EXPECT_FALSE(CacheStore::ReadUTF("arr_map_7").has_value());
  EXPECT_EQ(CacheStore::ReadUTF("arr_acc").value_or(u""), u"kept");
  EXPECT_NE(dynamic_cast<RestartScreen*>(DataCenter::GetInstance().currentScreen.get()), nullptr);
}

TEST_F(SettingsWindowsTest, TheInputModeOfOneWindowIsShownByTheOthers) {
  auto keyboard = std::make_shared<KeyboardSettingWindow>(screen.get());
  EXPECT_TRUE(keyboard->systemKeyboardRadio->isSelected);  // the default block holds 1
  Pick(keyboard->virtualKeyboardRadio);
  EXPECT_EQ(GameSettings::GetInstance().ReadByte(9), 0);
  auto system = std::make_shared<SystemSettingsWindow>(screen.get());
  EXPECT_EQ(system->keyboardGroup->GetSelectedIndex(), 0);
  EXPECT_TRUE(std::make_shared<KeyboardSettingWindow>(screen.get())->virtualKeyboardRadio->isSelected);
  // Typing keys directly (desktop only) selects neither radio of the keyboard window.
  GameSettings::GetInstance().WriteByte(9, 2);
  auto again = std::make_shared<KeyboardSettingWindow>(screen.get());
  EXPECT_EQ(again->keyboardGroup->GetSelectedIndex(), -1);
}

TEST_F(SettingsWindowsTest, OnPhonesTheSystemWindowShowsNoResolutions) {
  auto system = std::make_shared<SystemSettingsWindow>(screen.get());
  EXPECT_EQ(system->height, 166);
  // The stored size (none: 1280 x 720) is outside the table, so 800 x 480 is taken as in force.
  EXPECT_EQ(system->appliedResolution, 1);
  EXPECT_EQ(system->ResolutionGroup()->GetSelectedIndex(), 1);
  std::vector<TouchRegion> regions;
  system->CreateTouchRegions(regions);
  for (const auto& region : regions) EXPECT_NE(region.actionId, SystemSettingsWindow::PageStripAction);
  // Hiding effects is stored at once.
  system->hideEffectsCheckBox->OnClick(TouchRegion(SystemSettingsWindow::HideEffectsAction, 0, 0, 1, 1,
                                                   nullptr, system->hideEffectsCheckBox.get()),
                                       0, 0);
  EXPECT_TRUE(GameSettings::GetInstance().ReadBoolean(11));
}

}  // namespace
}  // namespace Nuvero::Game::Testing
