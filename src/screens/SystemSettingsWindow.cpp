/*
 * Shows the client settings on two tabs and stores each change as its control reports it. The
 * constructor fills the controls from the stored values, tab 0 with the switches and the input
 * mode, tab 1 with the resolutions. OnAction sends a resolution choice to ChangeResolution and all
 * other actions to ApplyClientSetting, which is static and takes the controls as arguments so that
 * it needs no window of this class. The setting numbers and the order of the radio buttons link
 * what is read here to what is written later.
 */
#include "screens/SystemSettingsWindow.h"

#include <exception>

#include "audio/SoundManager.h"
#include "core/BuildFlags.h"
#include "core/DataWriter.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/Caption.h"
#include "data/GameSettings.h"
#include "platform/Log.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "screens/SettingsActions.h"
#include "ui/OptionList.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

std::u16string Label(const std::vector<std::u16string>& list, size_t index) {
  return index < list.size() ? list[index] : std::u16string();
}

}  // namespace

SystemSettingsWindow::SystemSettingsWindow(MainScreen* ownerScreen) : FeatureWindow(ownerScreen) {
  const bool d = BuildFlags::IsPC();
  SetWindowSize(240, d ? 186 : 166);
  tabBar = std::make_shared<TabBar>(std::make_shared<OptionList>(PageStripAction, Caption::settingsTabs), 4,
                                    GetContentTop(), width - 8, 23, 60, this);
  // Slot 1 holds music, 0 sound, 11 hidden effects and 9 the input mode. ApplyClientSetting writes
  // 9 and 11 by the same numbers, so change both places together.
  auto& settings = GameSettings::GetInstance();
  musicCheckBox = AddCheckBox(15, d ? 60 : 45, Caption::backgroundMusic, this, MusicAction);
  musicCheckBox->isChecked = settings.ReadBoolean(1);
  soundCheckBox = AddCheckBox(15, d ? 80 : 65, Caption::soundEffects, this, SoundAction);
  soundCheckBox->isChecked = settings.ReadBoolean(0);
  hideEffectsCheckBox = AddCheckBox(130, d ? 60 : 45, Caption::hideEffects, this, HideEffectsAction);
  hideEffectsCheckBox->isChecked = settings.ReadBoolean(11);
  // The stored byte is the group's selected index, so another order of the radio buttons would
  // give saved values a new meaning.
  keyboardGroup = std::make_shared<RadioGroup>(InputModeAction, settings.ReadByte(9));
  std::vector<std::shared_ptr<UiControl>> page0 = {musicCheckBox, soundCheckBox, hideEffectsCheckBox};
  page0.push_back(AddRadioButton(15, d ? 105 : 90, Caption::virtualKeyboard, this, keyboardGroup));
  page0.push_back(AddRadioButton(15, d ? 130 : 115, Caption::systemKeyboard, this, keyboardGroup));
  if (d) page0.push_back(AddRadioButton(15, d ? 155 : 140, Caption::typeKeysDirectly, this, keyboardGroup));

  const auto stored = CacheStore::ReadScreenSize();
  Engine::Platform::Log::Info("[" + std::to_string(stored.x) + ", " + std::to_string(stored.y) + "]");
  // A stored size that matches no entry falls back to index 1, which is 800 x 480.
  int32_t selected = 1;
  for (size_t i = 0; i < Resolutions.size(); ++i) {
    if (Resolutions[i].width == stored.x && Resolutions[i].height == stored.y)
      selected = static_cast<int32_t>(i);
  }
  resolutionGroup = std::make_shared<RadioGroup>(ResolutionAction, selected);
  std::vector<std::shared_ptr<UiControl>> page1;
  for (size_t i = 0; i < Resolutions.size(); ++i) {
    // Rows are 22 apart: on PC the five options sit at 75, 97, 119, 141 and 163.
    const int32_t y = (d ? 75 : 60) + static_cast<int32_t>(i) * 22;
    page1.push_back(AddRadioButton(15, y, Label(Caption::resolutionOptions, i), this, resolutionGroup));
  }
  // Remembers the starting choice, so that picking it again is not taken for a change.
  appliedResolution = selected;
  for (auto& control : page0) tabBar->AddTabControl(control, 0);
  for (auto& control : page1) tabBar->AddTabControl(control, 1);
  tabBar->SelectTab(0);
}

void SystemSettingsWindow::Paint(Graphics& g) {
  PaintWindowFrame(g, GetScreenX(), GetScreenY(), width, height, Label(Caption::systemMenuItems, 4), 2,
                   false);
  // The same PC test guards the touch region in CreateTouchRegions, so the tab bar can be tapped
  // only where it is painted.
  if (!BuildFlags::IsPC()) return;
  // The frame above takes screen coordinates; from here on positions count from the window's
  // corner.
  TranslateTo(g, GetScreenX(), GetScreenY());
  tabBar->Paint(g);
  if (tabBar->tabs->selectedIndex == 1) {
    const int32_t selected = resolutionGroup->GetSelectedIndex();
    if (selected >= 0)
      GameFont::DrawString(GameFont::regular, g,
                           Label(Caption::resolutionOptions, static_cast<size_t>(selected)), 14, 65, 0,
                           static_cast<int32_t>(0xFFFFFFFFu));
  }
}

void SystemSettingsWindow::Update() {
  tabBar->Update();
}

void SystemSettingsWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  FeatureWindow::CreateTouchRegions(regions);
  if (BuildFlags::IsPC()) regions.push_back(tabBar->CreateTouchRegion());
}

void SystemSettingsWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (region.actionId != PageStripAction) return;
  const int32_t tapped = tabBar->tabStrip->selectedIndex;
  if (tapped >= 0) tabBar->SelectTab(tapped);
}

void SystemSettingsWindow::OnAction(int32_t actionId, std::any, UiComponent*) {
  if (actionId == ResolutionAction) {
    ChangeResolution();
    return;
  }
  ApplyClientSetting(actionId, musicCheckBox.get(), soundCheckBox.get(), hideEffectsCheckBox.get(),
                     keyboardGroup.get());
}

// A control may be null when the caller does not have it: nothing is stored, but the action still
// counts as handled.
bool SystemSettingsWindow::ApplyClientSetting(int32_t actionId, const CheckBox* music, const CheckBox* sound,
                                              const CheckBox* hideEffects, const RadioGroup* keyboard) {
  auto& settings = GameSettings::GetInstance();
  switch (actionId) {
    case InputModeAction:
      if (keyboard) settings.WriteByte(9, keyboard->GetSelectedIndex());
      return true;
    case MusicAction:
      if (music) SoundManager::GetInstance().SetMusicEnabled(music->isChecked);
      return true;
    case SoundAction:
      if (sound) SoundManager::GetInstance().SetSoundEnabled(sound->isChecked);
      return true;
    case HideEffectsAction:
      if (hideEffects) settings.WriteBoolean(11, hideEffects->isChecked);
      return true;
    default:
      return false;
  }
}

void SystemSettingsWindow::ChangeResolution() {
  const int32_t selected = resolutionGroup->GetSelectedIndex();
  // Stops a repeated choice, an empty selection and an index beyond the table before anything is
  // stored or rebuilt.
  if (selected == appliedResolution || selected < 0 || static_cast<size_t>(selected) >= Resolutions.size())
    return;
  appliedResolution = selected;
  const auto size = Resolutions[static_cast<size_t>(selected)];
  auto* actions = SettingsActions::Installed();
  // Without installed actions the size is still stored, but nothing is resized or restarted.
  if (actions != nullptr) actions->RequestResolution(size.width, size.height);
  try {
    DataWriter writer;
    writer.WriteShort(size.width);
    writer.WriteShort(size.height);
    CacheStore::Write(ScreenSizeKey, writer.ToByteArray());
    // Reached only when the write succeeded. After a failed write the restart is skipped, yet the
    // canvas is still rebuilt below.
    if (actions != nullptr) actions->RestartApp();
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
  // The window goes with the screens the new canvas replaces.
  auto self = shared_from_this();
  // The reference in self keeps this window alive until the call returns, even if the rebuild
  // drops all the others. It requires the window to be owned by a shared_ptr.
  if (actions != nullptr) actions->RebuildCanvas(size.width, size.height);
}

}  // namespace Nuvero::Game
