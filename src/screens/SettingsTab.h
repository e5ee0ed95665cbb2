#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/IKeyboard.h"
#include "ui/OptionList.h"
#include "ui/RadioButton.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TextBox.h"
#include "ui/TutorialPointer.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

class Button;
class SettingsTab;

// Captures the letter typed for one hotkey slot.
class HotkeyInputListener : public Listeners::IKeyboard {
 public:
  HotkeyInputListener(SettingsTab* settings, int32_t bindingSlot)
      : settingsTab(settings), slot(bindingSlot) {}
  void OnKeyboardOpen(TextBox*) override {}
  void OnKeyboardClose(TextBox* textBox) override;

  SettingsTab* settingsTab = nullptr;
  // The slot of the tapped hotkey button.
  int32_t slot = 0;
};

// The in-game settings window (automatic play, pickup, client settings, automation switches
// and, on desktop, hotkeys) and the store the game reads while playing.
//
// Auto-play block, cache key "arr_auto_" + character id: exactly 1024 bytes, one setting a
// byte. Switch bytes hold 0 (on) or 255 (off); index bytes a 0-based choice of a combo box.
//   0 HP potions, 1 MP potions, 2 attack-range switch (unused), 3 support skills, 4 food,
//   5 gold revive, 6 wine, 7 combine stones, 8 return to the death point, 9 clear junk,
//   10 HP threshold, 11 MP threshold, 12 attack range, 13 HP potion level, 14 MP potion level,
//   15 highest stone level to combine, 16 junk filter, 17 pickup, 21-25 pickup filters,
//   30 lowest stone level to pick up, 40 avoid spirit beasts, 100 + n automation switch n.
// A shorter stored block is replaced by the defaults (written at the next save).
// Key bindings, cache key "arr_keys": ten big-endian shorts, one key code per action.
class SettingsTab : public FeatureWindow {
 public:
  static constexpr size_t BlockSize = 1024;
  static constexpr const char* BlockKeyPrefix = "arr_auto_";
  static constexpr const char* KeyBindingsKey = "arr_keys";
  static constexpr uint8_t Off = 255;
  static constexpr std::array<int16_t, 10> DefaultKeys = {45, 51, 33, 46, 48, 19, 20, 21, 22, 34};
  static constexpr int32_t PageStripAction = 2000;
  static constexpr int32_t HotkeyListAction = 1002;
  static constexpr int32_t FirstHotkeyAction = 4000;
  static constexpr int32_t DefaultKeysAction = 5000;
  static constexpr int32_t FirstAutomationAction = 2907;
  // Closing the window at this main-quest step asks the server to open this feature.
  static constexpr int32_t SettingsQuestStepKind = 43;
  static constexpr int32_t SettingsQuestFeature = 92;

  // The singleton, built on first use; every call copies the stored block into the controls.
  static std::shared_ptr<SettingsTab> GetInstance();
  // The same singleton without that copy: for reads of the store made many times a tick
  // (the tick's first GetInstance has brought the controls up to date).
  static const SettingsTab& GetStore();
  static void SetInstance(std::shared_ptr<SettingsTab> settings) { instance = std::move(settings); }
  // Drops the singleton and restores every static (tests).
  static void ResetForTests();
  // The defaults of the auto-play block.
  static std::vector<uint8_t> DefaultBlock();

  SettingsTab();

  // ---- The store ----
  void LoadAutoSettings();
  void SaveAutoSettings();
  void RefreshControls();
  int32_t GetHpPercent();
  int32_t GetMpPercent();
  int32_t GetAutoCombineStoneLevel() const;
  int32_t GetHpPotionLevelIndex() const { return NonNegative(13); }
  int32_t GetMpPotionLevelIndex() const { return NonNegative(14); }
  int32_t GetStonePickupLevel() const { return NonNegative(30); }
  bool IsAutoPickupEnabled() const { return autoSettings[17] < 128; }
  bool IsPickStonesEnabled() const { return autoSettings[21] < 128; }
  bool IsPickAllEquipmentEnabled() const { return autoSettings[22] < 128; }
  bool IsPickEventItemsEnabled() const { return autoSettings[23] < 128; }
  bool IsPickOtherItemsEnabled() const { return autoSettings[24] < 128; }
  bool IsPickValuableItemsEnabled() const { return autoSettings[25] < 128; }
  bool IsUseFoodEnabled() const { return autoSettings[4] != Off; }
  bool IsGoldReviveEnabled() const { return autoSettings[5] != Off; }
  bool IsReturnToDeathPointEnabled() const { return autoSettings[8] == 0; }
  bool ShouldAvoidSpiritBeasts() const;
  bool IsAutoTraining() const { return autoTrain; }
  int32_t GetAttackRange() const { return autoTrain ? 100000 : 0; }
  // Automation switch n of the auto-play cycle (byte 100 + n) is on.
  bool IsAuto(int32_t n) const;
  void SetAutoTrain(bool enabled);
  void SetAutoPickupEnabled(bool enabled);
  static void ClearPendingNpcTasks();
  void RefreshSoundCheckBoxes();

  // ---- Hotkeys ----
  void CreateHotkeyButtons();
  void SaveKeyBindings();
  // Binds the slot to an upper-cased letter A to Z; false (with the toast) for anything else.
  bool ApplyHotkeyText(int32_t slot, const std::u16string& typed);
  void RestoreDefaultKeys();

  // ---- The window ----
  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void OnActionHold(int32_t, std::any) override {}
  void OnClose() override;

  std::shared_ptr<TabBar> SettingsTabBar() const { return tabBar; }
  std::shared_ptr<ScrollView> HotkeyView() const { return hotkeyView; }
  const std::vector<std::shared_ptr<Button>>& HotkeyButtons() const { return hotkeyButtons; }
  int32_t SelectedPage() const { return tabBar && tabBar->tabs ? tabBar->tabs->selectedIndex : -1; }

  std::vector<uint8_t> autoSettings;
  std::shared_ptr<TabBar> tabBar;
  std::array<std::vector<std::shared_ptr<CheckBox>>, 5> optionCheckBoxes;
  std::vector<std::shared_ptr<ComboBox>> autoComboBoxes;
  std::vector<std::shared_ptr<ComboBox>> pickupComboBoxes;
  std::vector<std::shared_ptr<ComboBox>> configComboBoxes;
  std::shared_ptr<CheckBox> musicCheckBox, soundCheckBox, hideEffectsCheckBox, hidePlayersCheckBox,
      idleAssistCheckBox;
  std::shared_ptr<RadioGroup> keyboardGroup;
  std::shared_ptr<RadioButton> keyboardRadio;
  std::shared_ptr<RadioGroup> movementGroup;
  std::shared_ptr<RadioButton> fixedMovementRadio, customMovementRadio;
  int32_t leftColumnX = 16;
  int32_t firstRowY = 0;
  int32_t rowSpacing = 20;
  std::shared_ptr<ScrollView> hotkeyView;
  std::vector<std::shared_ptr<Button>> hotkeyButtons;
  std::vector<std::shared_ptr<NestedScrollView>> hotkeyButtonViews;
  std::shared_ptr<TextBox> keyCaptureInput;
  std::array<int16_t, 10> keyBindings{};
  std::shared_ptr<Button> defaultKeysButton;
  std::shared_ptr<HotkeyInputListener> hotkeyListener;
  bool autoTrain = false;
  int16_t autoTrainMapId = -1;
  int32_t tutorialState = 0;

  static inline std::shared_ptr<SettingsTab> instance;
  static inline std::vector<std::shared_ptr<OptionList>> autoComboOptions;
  static inline int32_t autoTrainSpotMapId = -1;
  static inline int32_t autoTrainSpotX = -1;
  static inline int32_t autoTrainSpotY = -1;
  static inline bool pendingAutoBuyFood = false;
  static inline bool pendingAutoCombineStones = false;
  static inline bool pendingAutoSell = false;
  static inline bool autoStartedByHold = false;
  // When set, the next refused skill use for lack of MP shows a warning once.
  static inline bool showMpWarning = false;
  static inline bool pendingImageCachePurge = false;
  static const std::vector<std::u16string> arrayAuto;

 private:
  void Build();
  // Early in the main quest the pointer leads through the HP and MP potion boxes, then to the
  // close button.
  void UpdateTutorialPointer();
  static TutorialPointer::QuestStep CurrentQuestStep();
  int32_t NonNegative(size_t index) const {
    return static_cast<int8_t>(autoSettings[index]) < 0 ? 0 : static_cast<int8_t>(autoSettings[index]);
  }
  int32_t ThresholdPercent(size_t switchByte, size_t indexByte, size_t comboIndex);
  void SetByteFromBox(size_t index, const std::shared_ptr<CheckBox>& box);
  void ApplyKeyBindings();
  void ClearPickupList();
  std::shared_ptr<CheckBox> AddPageBox(int32_t page, int32_t x, int32_t y, const std::u16string& label,
                                       int32_t actionId);
};

}  // namespace Nuvero::Game
