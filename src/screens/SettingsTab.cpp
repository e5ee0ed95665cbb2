/*
 * Serves as both the settings window and the store behind it, in one shared instance built on
 * first use. The automation settings live in a byte block saved per player: a switch is on at 0
 * and off at Off, and other bytes hold combo box indexes. Build loads the block and lays out the
 * pages, RefreshControls copies the bytes into the controls, and the getters read the bytes
 * directly. Whatever concerns the game screen goes through SettingsActions, which may be absent.
 */
#include "screens/SettingsTab.h"

#include <exception>

#include "core/BuildFlags.h"
#include "core/DecimalParser.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/Caption.h"
#include "data/GameSettings.h"
#include "data/PlayerRecords.h"
#include "screens/SettingsActions.h"
#include "ui/Button.h"

namespace Nuvero::Game {

using Localization::Caption;

// The order is part of the saved format: entry n is stored in byte 100 + n and uses action
// FirstAutomationAction + n. Moving an entry would give players' saved switches another meaning.
const std::vector<std::u16string> SettingsTab::arrayAuto = {u"Nhận phúc lợi", u"Ưu tiên đánh tinh anh",
                                                            u"Ưu tiên đánh thủ lĩnh"};

namespace {

// A caption list that is too short gives an empty label instead of a read past its end.
std::u16string Label(const std::vector<std::u16string>& list, size_t index) {
  return index < list.size() ? list[index] : std::u16string();
}

// The player id in the key gives each player a separate block.
std::string BlockKey() {
  return std::string(SettingsTab::BlockKeyPrefix) + std::to_string(PlayerRecords::CurrentPlayerId());
}

// Index i stands for (i + 1) * 5 percent: 0 is "5%", 9 is "50%" and 18, the last, is "95%".
std::vector<std::u16string> PercentLabels() {
  std::vector<std::u16string> labels;
  for (int32_t p = 5; p <= 95; p += 5) labels.push_back(TextUtils::FromUtf8(std::to_string(p) + "%"));
  return labels;
}

}  // namespace

// Refreshes on every call, so the controls show bytes that changed since the window was built.
// GetStore skips this for callers that only need the values.
std::shared_ptr<SettingsTab> SettingsTab::GetInstance() {
  GetStore();
  instance->RefreshControls();
  return instance;
}

const SettingsTab& SettingsTab::GetStore() {
  if (!instance) {
    // The instance is set before Build runs, so a call to GetStore from within Build finds it
    // instead of building a second one.
    instance = std::make_shared<SettingsTab>();
    instance->Build();
  }
  return *instance;
}

void SettingsTab::ResetForTests() {
  instance.reset();
  autoComboOptions.clear();
  autoTrainSpotMapId = autoTrainSpotX = autoTrainSpotY = -1;
  pendingAutoBuyFood = pendingAutoCombineStones = pendingAutoSell = false;
  autoStartedByHold = showMpWarning = pendingImageCachePurge = false;
}

std::vector<uint8_t> SettingsTab::DefaultBlock() {
  std::vector<uint8_t> block(BlockSize, Off);
  // Zero has two meanings here. In bytes 13 to 16 it selects the first entry of a combo box; in
  // the others, such as 17 for automatic pickup, it means on.
  for (size_t on : {3, 6, 13, 14, 15, 16, 17, 19, 21, 22, 23, 24, 25, 30}) block[on] = 0;
  block[10] = 9;  // "50%"
  block[11] = 9;
  block[12] = 3;  // "250"
  return block;
}

SettingsTab::SettingsTab() : autoSettings(DefaultBlock()) {
  keyBindings = DefaultKeys;
}

void SettingsTab::LoadAutoSettings() {
  try {
    auto stored = CacheStore::Read(BlockKey());
    // A block shorter than BlockSize is replaced as a whole, because the code reads fixed
    // positions without checking each one. A longer block is kept as it is.
    autoSettings = stored && stored->size() >= BlockSize ? std::move(*stored) : DefaultBlock();
  } catch (const std::exception& error) {
    Utils::Println(error);
    autoSettings = DefaultBlock();
  }
}

// A failed write is only logged; the values in memory stay in force.
void SettingsTab::SaveAutoSettings() {
  try {
    CacheStore::Write(BlockKey(), autoSettings);
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

// The box is added to the window and also to a tab page, which ties it to that page.
std::shared_ptr<CheckBox> SettingsTab::AddPageBox(int32_t page, int32_t x, int32_t y,
                                                  const std::u16string& label, int32_t actionId) {
  auto box = AddCheckBox(x, y, label, this, actionId);
  tabBar->AddTabControl(box, page);
  return box;
}

// The block is loaded before any control exists, since some boxes take their state from it while
// being made. An exception stops the layout where it stands, so later code must expect missing
// controls.
void SettingsTab::Build() {
  autoTrainMapId = -1;
  LoadAutoSettings();
  try {
    auto* actions = SettingsActions::Installed();
    screen = actions != nullptr ? actions->GameScreenOrNull() : nullptr;
    hasFooterBar = false;
    SetWindowSize(260, 210);
    leftColumnX = 16;
    firstRowY = GetContentTop() + 34;
    rowSpacing = 20;
    const bool pc = BuildFlags::IsPC();
    auto pages = Caption::autoPlayTabs;
    // The last tab is the hotkey page, which exists on desktop only.
    if (!pc && !pages.empty()) pages.pop_back();
    tabBar = std::make_shared<TabBar>(std::make_shared<OptionList>(PageStripAction, pages), 5,
                                      GetContentTop(), width - 8, 23, 60, this);
    // Copies, so the later changes to firstRowY and rowSpacing do not move the controls placed
    // from them.
    const int32_t fr = firstRowY, rs = rowSpacing, w = width;

    // Page 0: automatic play.
    static constexpr int32_t boxX[11] = {16, 16, 16, 16, 129, 16, 16, 16, 129, 129, 129};
    // Column and row of each box: box 4 stands at x 129 in row 3, beside box 3 at x 16.
    static constexpr int32_t boxRow[11] = {1, 2, 2, 3, 3, 4, 5, 6, 4, 5, 0};
    for (size_t i = 0; i < 11; ++i) {
      auto box = AddPageBox(0, boxX[i], fr + boxRow[i] * rs, Label(Caption::autoPlayOptions, i),
                            300 + static_cast<int32_t>(i));
      // Boxes 1 and 2 have the same position, so only one of them may be visible.
      if (i == 2) box->SetHidden(true);
      optionCheckBoxes[0].push_back(box);
    }
    // Page 3: automation switches.
    for (size_t n = 0; n < arrayAuto.size(); ++n) {
      const auto k = static_cast<int32_t>(n);
      // Seven boxes fill the left column before the right one starts: k = 8 would go to x 129, row
      // 1.
      optionCheckBoxes[3].push_back(AddPageBox(3, k < 7 ? 16 : 129, fr + (k < 7 ? k : k - 7) * rs,
                                               arrayAuto[n], FirstAutomationAction + k));
    }
    // Page 1: pickup.
    for (size_t i = 0; i < 6; ++i) {
      const auto k = static_cast<int32_t>(i);
      auto box = AddPageBox(1, k == 0 ? 16 : 41, fr + k * rs, Label(Caption::autoPickupOptions, i), 201 + k);
      // Box 0 is the main pickup switch, kept in byte 17. Boxes 1 to 5 read bytes 21 to 25 and are
      // indented below it.
      box->isChecked = k == 0 ? IsAutoPickupEnabled() : autoSettings[20 + i] == 0;
      optionCheckBoxes[1].push_back(box);
    }
    // Page 0 combo boxes; combo k edits byte 10 + k.
    const auto percents = PercentLabels();
    struct ComboPlace {
      std::vector<std::u16string> labels;
      int32_t x, y, width, drop;
    };
    // The order is fixed by the saved bytes: place 0 is the HP threshold in byte 10, place 1 the
    // MP threshold in byte 11 and place 5 the stone level in byte 15.
    const ComboPlace places[7] = {
        {percents, w - 188, fr + rs - 1, 55, 0},
        {percents, w - 188, fr + 2 * rs - 1, 55, 0},
        {Caption::attackRangeOptions, w - 188, fr - 1, 55, 0},
        {Caption::hpPotionLevelOptions, 129, fr + rs - 1, 125, 0},
        {Caption::hpPotionLevelOptions, 129, fr + 2 * rs - 1, 125, 0},
        {Caption::stoneMaxLevelOptions, 129, 181, 125, 1},
        {Caption::junkLineCountFilters, 190, 181 - rs, 64, 1},
    };
    autoComboOptions.clear();
    for (int32_t k = 0; k < 7; ++k) {
      auto options = std::make_shared<OptionList>(400 + k, places[k].labels);
      // These lists are kept because ThresholdPercent parses the chosen label itself. Changing the
      // label texts of the first two changes the thresholds.
      autoComboOptions.push_back(options);
      auto combo = AddComboBox(places[k].x, places[k].y, places[k].width, 5, options, this, places[k].drop);
      tabBar->AddTabControl(combo, 0);
      autoComboBoxes.push_back(combo);
    }
    // Page 1: the stone pickup level.
    auto stones = AddComboBox(w - 153, fr + rs - 2, 123, 5,
                              std::make_shared<OptionList>(500, Caption::stonePickupOptions), this, 0);
    stones->SetSelectedIndex(GetStonePickupLevel());
    tabBar->AddTabControl(stones, 1);
    pickupComboBoxes.push_back(stones);

    // Page 2: client settings.
    auto& settings = GameSettings::GetInstance();
    const auto page2 = [this](std::shared_ptr<UiControl> control) {
      tabBar->AddTabControl(std::move(control), 2);
    };
    musicCheckBox = AddCheckBox(16, fr, Caption::backgroundMusic, this, 1001);
    musicCheckBox->isChecked = settings.ReadBoolean(1);
    soundCheckBox = AddCheckBox(16, fr + 20, Caption::soundEffects, this, 1002);
    soundCheckBox->isChecked = settings.ReadBoolean(0);
    hideEffectsCheckBox = AddCheckBox(130, fr, Caption::hideEffects, this, 1004);
    hideEffectsCheckBox->isChecked = settings.ReadBoolean(11);
    page2(musicCheckBox);
    page2(soundCheckBox);
    page2(hideEffectsCheckBox);
    keyboardGroup = std::make_shared<RadioGroup>(1000, settings.ReadByte(9));
    keyboardRadio = AddRadioButton(16, fr + 65, Caption::virtualKeyboard, this, keyboardGroup);
    page2(keyboardRadio);
    // The field is reused for each button and ends up naming the last one made; the earlier ones
    // remain on the page.
    keyboardRadio = AddRadioButton(16, fr + 90, Caption::systemKeyboard, this, keyboardGroup);
    page2(keyboardRadio);
    if (pc) {
      keyboardRadio = AddRadioButton(16, fr + 115, Caption::typeKeysDirectly, this, keyboardGroup);
      page2(keyboardRadio);
    }
    hidePlayersCheckBox = AddCheckBox(130, fr + 20, Caption::hideOtherPlayers, this, 1003);
    hidePlayersCheckBox->isChecked = settings.ReadBoolean(10);
    page2(hidePlayersCheckBox);
    if (pc) {
      idleAssistCheckBox = AddCheckBox(16, fr + 40, Caption::idleAssist, this, 1006);
      idleAssistCheckBox->isChecked = settings.ReadBoolean(18);
      page2(idleAssistCheckBox);
    }
    firstRowY += 20;
    movementGroup = std::make_shared<RadioGroup>(1005, settings.ReadBoolean(12) ? 1 : 0);
    fixedMovementRadio = AddRadioButton(130, fr + 65, Caption::fixedMovement, this, movementGroup);
    customMovementRadio = AddRadioButton(130, fr + 90, Caption::customMovement, this, movementGroup);
    page2(fixedMovementRadio);
    page2(customMovementRadio);
    if (pc) {
      auto idle = AddComboBox(130, fr + 40, 115, 5,
                              std::make_shared<OptionList>(600, Caption::idleRestartOptions), this, 0);
      const int32_t stored = settings.ReadByte(19);
      // A stored value below 1, negative ones included, selects the first entry.
      idle->SetSelectedIndex(stored < 1 ? 0 : stored);
      // The restart choice is visible only while idle assist is on.
      idle->SetHidden(!idleAssistCheckBox->isChecked);
      page2(idle);
      configComboBoxes.push_back(idle);
    } else {
      auto display = AddComboBox(16, fr + 40, 115, 3,
                                 std::make_shared<OptionList>(700, Caption::displayModeOptions), this, 0);
      // Setting 18 depends on the platform: the display mode here, the idle assist switch on
      // desktop.
      const int32_t stored = settings.ReadByte(18);
      display->SetSelectedIndex(stored < 1 ? 0 : stored);
      page2(display);
      configComboBoxes.push_back(display);
    }

    // Page 4, desktop only: hotkeys.
    if (pc) {
      // Set before the scroll view is made, which uses it for both row height and view height: 5 *
      // 24 = 120, so five rows show at once.
      rowSpacing = 24;
      // Placed off-screen and hidden, and limited to one character.
      keyCaptureInput = std::make_shared<TextBox>(-200, -200, 100, u"", this, 1083, 0);
      keyCaptureInput->maxLength = 1;
      keyCaptureInput->SetHidden(true);
      AddControl(keyCaptureInput);
      hotkeyView =
          std::make_shared<ScrollView>(0, 9, GetContentTop() + 30, w - 10, 5 * rowSpacing, rowSpacing,
                                       static_cast<int32_t>(Caption::hotkeyActionNames.size()));
      keyBindings = CacheStore::ReadKeyBindings();
      CreateHotkeyButtons();
      defaultKeysButton =
          AddButton(w / 2 - 30, height - 30, Caption::defaultOption, this, DefaultKeysAction, -8);
      tabBar->AddTabControl(defaultKeysButton, 4);
    }
    // Must come after the boxes and combo boxes are made, since it returns early when any it needs
    // are missing.
    RefreshControls();
    const int32_t remembered = actions != nullptr ? actions->RememberedSettingsPage() : 0;
    // A remembered page outside the tabs of this platform opens page 0: with four tabs, a
    // remembered 4 does.
    tabBar->SelectTab(remembered >= 0 && remembered < static_cast<int32_t>(pages.size()) ? remembered : 0);
  } catch (const std::exception& error) {
    // The partly built window still serves as the store.
    Utils::Println(error);
  }
}

void SettingsTab::RefreshControls() {
  // A partly built window, left by an exception in Build, has too few controls to index, so
  // nothing is refreshed.
  if (autoSettings.size() < BlockSize || optionCheckBoxes[0].size() < 11 || optionCheckBoxes[3].empty() ||
      autoComboBoxes.size() < 7) {
    return;
  }
  // Box 10 is stored in byte 40 because byte 10 already holds the HP threshold's index.
  for (size_t i = 0; i < 11; ++i) optionCheckBoxes[0][i]->isChecked = autoSettings[i == 10 ? 40 : i] != Off;
  for (size_t n = 0; n < optionCheckBoxes[3].size(); ++n)
    optionCheckBoxes[3][n]->isChecked = autoSettings[100 + n] != Off;
  for (size_t k = 0; k < 7; ++k) autoComboBoxes[k]->SetSelectedIndex(NonNegative(10 + k));
  if (!optionCheckBoxes[1].empty()) optionCheckBoxes[1][0]->isChecked = IsAutoPickupEnabled();
}

// Returns 0 when the switch is off. Otherwise the index byte picks a label and its number is
// parsed: 9 gives "50%", then 50. Without a built combo box the same labels are made afresh.
int32_t SettingsTab::ThresholdPercent(size_t switchByte, size_t indexByte, size_t comboIndex) {
  if (autoSettings[switchByte] == Off) return 0;
  const auto labels =
      comboIndex < autoComboOptions.size() ? autoComboOptions[comboIndex]->labels : PercentLabels();
  const auto index = static_cast<int8_t>(autoSettings[indexByte]);
  // The byte is read as signed, so 0xFF counts as -1 and is out of range like a too large index.
  // It is reset to 0, the "5%" entry, in memory only; nothing is saved here.
  if (index < 0 || static_cast<size_t>(index) >= labels.size()) autoSettings[indexByte] = 0;
  std::u16string label = labels[autoSettings[indexByte]];
  std::erase(label, u'%');
  return DecimalParser::ParseInt32(label);
}

int32_t SettingsTab::GetHpPercent() {
  return ThresholdPercent(0, 10, 0);
}
int32_t SettingsTab::GetMpPercent() {
  return ThresholdPercent(1, 11, 1);
}

// The combo box index starts at 0 and levels at 1, so index 2 means level 3. Level 0 is left to
// mean that combining is off.
int32_t SettingsTab::GetAutoCombineStoneLevel() const {
  return autoSettings[7] == Off ? 0 : static_cast<int8_t>(autoSettings[15]) + 1;
}

// With no actions installed, the map counts as an ordinary one. Byte 40 is the switch shown as box
// 10 of page 0.
bool SettingsTab::ShouldAvoidSpiritBeasts() const {
  const auto* actions = SettingsActions::Installed();
  return (actions == nullptr || !actions->IsActivityMap()) && autoTrain && autoSettings[40] == 0;
}

// The range is tested before the byte is read, so an unknown n answers false.
bool SettingsTab::IsAuto(int32_t n) const {
  return n >= 0 && static_cast<size_t>(100 + n) < BlockSize &&
         autoSettings[static_cast<size_t>(100 + n)] == 0;
}

// Starting records the current map and the player's position as the training spot, then saves the
// block. Stopping clears autoTrainMapId but keeps autoTrainSpotMapId and the coordinates. Both
// directions drop the priority monster and the pickup list.
void SettingsTab::SetAutoTrain(bool enabled) {
  auto* actions = SettingsActions::Installed();
  if (actions != nullptr) actions->ClearPriorityMob();
  autoTrain = enabled;
  if (enabled) {
    autoTrainMapId = actions != nullptr ? actions->GameMapId() : -1;
    autoTrainSpotMapId = autoTrainMapId;
    // Without a player position, the spot keeps its earlier coordinates although its map id has
    // already changed.
    if (const auto player = PlayerRecords::CurrentPlayerPosition()) {
      autoTrainSpotX = player->x;
      autoTrainSpotY = player->y;
      if (actions != nullptr) actions->SetTrainCenter(player->x, player->y);
    }
    SaveAutoSettings();
    showMpWarning = true;
  } else {
    autoTrainMapId = -1;
    showMpWarning = false;
  }
  ClearPickupList();
}

void SettingsTab::SetAutoPickupEnabled(bool enabled) {
  autoSettings[17] = enabled ? 0 : Off;
  SaveAutoSettings();
}

void SettingsTab::ClearPendingNpcTasks() {
  pendingAutoSell = pendingAutoBuyFood = pendingAutoCombineStones = false;
}

void SettingsTab::RefreshSoundCheckBoxes() {
  auto& settings = GameSettings::GetInstance();
  // The boxes are null if Build failed before making them. The setting indexes, 1 for music and 0
  // for sound, must match those in Build.
  if (musicCheckBox) musicCheckBox->isChecked = settings.ReadBoolean(1);
  if (soundCheckBox) soundCheckBox->isChecked = settings.ReadBoolean(0);
}

void SettingsTab::ClearPickupList() {
  if (auto* actions = SettingsActions::Installed()) actions->ClearPickupList();
}

}  // namespace Nuvero::Game
