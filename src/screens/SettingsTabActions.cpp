// The settings window's input, pages and hotkeys.
#include <exception>

#include "core/DataWriter.h"
#include "core/LegacyKeyCodes.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "net/GameService.h"
#include "platform/Log.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/ResourceUtils.h"
#include "screens/SettingsActions.h"
#include "screens/SettingsTab.h"
#include "screens/SystemSettingsWindow.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/TutorialPointer.h"
#include "ui/VirtualKeyboard.h"

namespace Nuvero::Game {

using Engine::Platform::LegacyKeyCodes;
using Localization::Caption;

namespace {

constexpr int32_t Yellow = MainScreen::NoticeYellow;

void Toast(const std::u16string& text) {
  if (auto screen = DataCenter::GetInstance().currentScreen) screen->ShowMessage(text, Yellow);
}

}  // namespace

// ---- Hotkeys ----------------------------------------------------------------------------

void SettingsTab::CreateHotkeyButtons() {
  if (!hotkeyView) return;
  hotkeyButtons.clear();
  hotkeyButtonViews.clear();
  for (size_t i = 0; i < keyBindings.size(); ++i) {
    const int16_t code = keyBindings[i];
    int32_t style = 233;
    std::u16string text;
    // Arrow keys are shown by a button style and keep an empty caption, while other codes from 0
    // to 255 show their key name. A code outside that range, or one without a name, gives a blank
    // button.
    switch (code) {
      case LegacyKeyCodes::Up:
        style = 237;
        break;
      case LegacyKeyCodes::Down:
        style = 236;
        break;
      case LegacyKeyCodes::Left:
        style = 235;
        break;
      case LegacyKeyCodes::Right:
        style = 234;
        break;
      default:
        if (code >= 0 && code <= 255) text = TextUtils::FromUtf8(LegacyKeyCodes::Name(code).value_or(""));
        break;
    }
    // The position is in list coordinates; CreateTouchRegions adds the view's corner and takes off
    // the scroll.
    auto button = std::make_shared<Button>(width - 110, static_cast<int32_t>(i) * hotkeyView->itemSize, 0, 0,
                                           text, this, 1000, style);
    button->SetSize(30, rowSpacing - 4);
    hotkeyButtons.push_back(button);
    // Entry i here, in hotkeyButtons and in keyBindings is the same slot, so both lists must be
    // filled together and in the same order.
    hotkeyButtonViews.push_back(std::make_shared<NestedScrollView>(0, 0, 0, button->width, button->height,
                                                                   button->height, 1, hotkeyView.get()));
  }
}

// Writes ten shorts, 20 bytes in slot order. A failed write is only logged, and the new bindings
// stay in memory.
void SettingsTab::SaveKeyBindings() {
  try {
    DataWriter writer;
    for (int16_t code : keyBindings) writer.WriteShort(code);
    CacheStore::Write(KeyBindingsKey, writer.ToByteArray());
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

// Expects keyBindings to hold the new codes already. The buttons are recreated rather than
// relabelled, so a button taken from the list earlier is no longer the one shown.
void SettingsTab::ApplyKeyBindings() {
  CreateHotkeyButtons();
  if (auto* actions = SettingsActions::Installed()) actions->ApplyKeyBindings(keyBindings);
  SaveKeyBindings();
}

// Only the first character left after trimming counts: " q7" becomes "Q7" and binds Q. Blank input
// returns false without a message, so closing the keyboard with nothing typed keeps the old key.
// Other slots are not compared, so one letter can end up on two of them.
bool SettingsTab::ApplyHotkeyText(int32_t slot, const std::u16string& typed) {
  const std::u16string text = TextUtils::ToUpper(TextUtils::Trim(typed));
  if (text.empty()) return false;
  if (text[0] < u'A' || text[0] > u'Z') {
    Toast(Caption::invalidHotkeyLettersOnly);
    return false;
  }
  if (slot < 0 || static_cast<size_t>(slot) >= keyBindings.size()) return false;
  const int32_t code = LegacyKeyCodes::FromName(TextUtils::ToUtf8(text.substr(0, 1)));
  if (code < 0) return false;
  keyBindings[static_cast<size_t>(slot)] = static_cast<int16_t>(code);
  ApplyKeyBindings();
  return true;
}

void SettingsTab::RestoreDefaultKeys() {
  keyBindings = DefaultKeys;
  ApplyKeyBindings();
}

void HotkeyInputListener::OnKeyboardClose(TextBox* textBox) {
  if (settingsTab && textBox) settingsTab->ApplyHotkeyText(slot, textBox->GetText());
  // The input box is put away whether or not the text was accepted.
  if (settingsTab && settingsTab->keyCaptureInput) {
    settingsTab->keyCaptureInput->SetXY(-200, -200);
    settingsTab->keyCaptureInput->SetHidden(true);
  }
}

// ---- Input ------------------------------------------------------------------------------

void SettingsTab::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  FeatureWindow::CreateTouchRegions(regions);
  if (!tabBar) return;
  regions.push_back(tabBar->CreateTouchRegion());
  if (SelectedPage() != 4 || !hotkeyView) return;
  const int32_t left = hotkeyView->cx, top = hotkeyView->cy;
  for (size_t i = 0; i < hotkeyButtons.size(); ++i) {
    const auto& button = hotkeyButtons[i];
    // Goes from list to window coordinates: with the view's top at 60, a button at 40 and a scroll
    // of 15, y is 85.
    const int32_t x = left + button->cx, y = top + button->cy - hotkeyView->scrollOffset;
    const int32_t right = left + hotkeyView->width, bottom = top + hotkeyView->height;
    // Both corners must lie inside the view, so a half-scrolled button gets no region. Skipping it
    // leaves i alone, so the action ids of the other buttons still match their slots.
    if (!Utils::InRange(left, top, right, bottom, x, y) ||
        !Utils::InRange(left, top, right, bottom, x + button->width, y + button->height)) {
      continue;
    }
    // The nested view has to follow the scroll, because the region refers to it and Paint reads
    // its pressedIndex.
    hotkeyButtonViews[i]->SetXY(x, y);
    regions.push_back(TouchRegion(FirstHotkeyAction + static_cast<int32_t>(i), x, y, x + button->width,
                                  y + button->height, hotkeyButtonViews[i], this));
  }
  regions.push_back(hotkeyView->CreateRegion(HotkeyListAction, this));
}

void SettingsTab::OnClick(const TouchRegion& region, int32_t, int32_t) {
  const int32_t action = region.actionId;
  if (action == PageStripAction) {
    const int32_t tapped = tabBar->tabStrip->selectedIndex;
    if (tapped >= 0) tabBar->SelectTab(tapped);
  } else if (action == DefaultKeysAction) {
    RestoreDefaultKeys();
  } else if (action >= FirstHotkeyAction &&
             action < FirstHotkeyAction + static_cast<int32_t>(hotkeyButtons.size()) && keyCaptureInput) {
    // With ten buttons the accepted ids are 4000 to 4009, and 4003 means slot 3. The slot goes
    // into the listener, since the letter arrives only when the keyboard closes.
    const int32_t slot = action - FirstHotkeyAction;
    keyCaptureInput->SetText(u"");
    keyCaptureInput->SetHidden(false);
    keyCaptureInput->SetXY((width - 8) / 2 - keyCaptureInput->width / 2,
                           DataCenter::GetInstance().heightScreen - 122);
    ResourceUtils::OpenVirtualKeyboard(keyCaptureInput, u"", u"", keyCaptureInput->maxLength,
                                       keyCaptureInput->inputType);
    // The keyboard gets only a raw pointer, so the member has to keep the listener alive until the
    // keyboard closes.
    hotkeyListener = std::make_shared<HotkeyInputListener>(this, slot);
    if (ResourceUtils::virtualKeyboard)
      ResourceUtils::virtualKeyboard->keyboardListener = hotkeyListener.get();
  }
}

void SettingsTab::SetByteFromBox(size_t index, const std::shared_ptr<CheckBox>& box) {
  autoSettings[index] = box && box->isChecked ? 0 : Off;
}

// Maps a control's action id to a byte of autoSettings or an entry of GameSettings, mostly by
// subtracting a fixed offset, so ids and byte positions must be changed together. Standard
// exceptions end here as a logged warning.
void SettingsTab::OnAction(int32_t actionId, std::any, UiComponent* sender) {
  try {
    if (actionId >= FirstAutomationAction) {
      // Id 2910 gives n = 3 and so byte 103. The same n picks the name in arrayAuto, which
      // therefore needs an entry for each box of this page. This branch saves by itself and skips
      // the page test at the end.
      const auto n = static_cast<size_t>(actionId - FirstAutomationAction);
      if (n >= optionCheckBoxes[3].size()) return;
      const auto& box = optionCheckBoxes[3][n];
      SetByteFromBox(100 + n, box);
      SaveAutoSettings();
      Toast((box->isChecked ? u"Bật " : u"Tắt ") + arrayAuto[n]);
      return;
    }
    auto& settings = GameSettings::GetInstance();
    // Null when the sender is not a check box, such as a combo box; checked is then false, and the
    // combo branches don't read it.
    auto* box = dynamic_cast<CheckBox*>(sender);
    const bool checked = box && box->isChecked;
    auto& page0 = optionCheckBoxes[0];
    if (actionId >= 201 && actionId <= 206) {
      if (actionId == 201) {
        autoSettings[17] = checked ? 0 : Off;
      } else {
        // Ids 202 to 206 land on bytes 21 to 25, so 204 sets byte 23. Switching a filter on also
        // stores the stone level shown in the combo box, even if that box was not touched.
        autoSettings[static_cast<size_t>(actionId - 181)] = checked ? 0 : Off;
        if (checked && !pickupComboBoxes.empty())
          autoSettings[30] = static_cast<uint8_t>(pickupComboBoxes[0]->options->selectedIndex);
      }
      ClearPickupList();
    } else if (actionId >= 300 && actionId <= 309) {
      autoSettings[static_cast<size_t>(actionId - 300)] = checked ? 0 : Off;
      // Gold revive and returning to the death point exclude each other. Switching one on clears
      // the other's box and byte together, so the window and the saved block agree.
      if (checked && actionId == 305 && page0.size() > 8) {
        page0[8]->isChecked = false;
        autoSettings[8] = Off;
      } else if (checked && actionId == 308 && page0.size() > 5) {
        page0[5]->isChecked = false;
        autoSettings[5] = Off;
      } else if (checked && actionId == 307) {
        Toast(Caption::autoCombineStonesInfo);
      } else if (checked && actionId == 309) {
        Toast(Caption::clearNonExchangeableGearInfo);
      }
    } else if (actionId == 310) {
      // Handled apart from the ids before it: subtracting 300 would give byte 10, which holds the
      // HP threshold choice.
      autoSettings[40] = checked ? 0 : Off;
    } else if (actionId >= 400 && actionId <= 406) {
      // Ids 400 to 406 fill bytes 10 to 16, so 403 stores the HP potion level in byte 13. An index
      // of -1 would be stored as 255, which NonNegative reads back as 0.
      const auto k = static_cast<size_t>(actionId - 400);
      if (k < autoComboBoxes.size())
        autoSettings[10 + k] = static_cast<uint8_t>(autoComboBoxes[k]->options->selectedIndex);
    } else if (actionId == 500) {
      if (!pickupComboBoxes.empty())
        autoSettings[30] = static_cast<uint8_t>(pickupComboBoxes[0]->options->selectedIndex);
      ClearPickupList();
    } else if (actionId == 600 || actionId == 700) {
      const int32_t index = configComboBoxes.empty() ? 0 : configComboBoxes[0]->options->selectedIndex;
      settings.WriteByte(actionId == 600 ? 19 : 18, index);
      if (actionId == 700) {
        pendingImageCachePurge = true;
        if (index == 2) Close();
      }
    } else if (SystemSettingsWindow::ApplyClientSetting(actionId, musicCheckBox.get(), soundCheckBox.get(),
                                                        hideEffectsCheckBox.get(), keyboardGroup.get())) {
      // Stored.
    } else if (actionId == 1003) {
      settings.WriteBoolean(10, hidePlayersCheckBox->isChecked);
    } else if (actionId == 1005) {
      settings.WriteBoolean(12, movementGroup->GetSelectedIndex() == 1);
      if (auto* actions = SettingsActions::Installed()) actions->RecenterJoystick();
    } else if (actionId == 1006 && idleAssistCheckBox) {
      if (!configComboBoxes.empty()) configComboBoxes[0]->SetHidden(!idleAssistCheckBox->isChecked);
      settings.WriteBoolean(18, idleAssistCheckBox->isChecked);
      pendingImageCachePurge = true;
    }
    // The branches above change autoSettings only in memory; this save makes the change last. It
    // depends on the selected page, so a new page whose controls edit the block must be added
    // here.
    const int32_t page = SelectedPage();
    if (page == 0 || page == 1 || page == 3) SaveAutoSettings();
  } catch (const std::exception& error) {
    Engine::Platform::Log::Warning(std::string("[Nuvero-UI] SettingsTab: ") + error.what());
  }
}

void SettingsTab::OnClose() {
  // The main quest's settings step asks the server for its next window.
  try {
    if (CurrentQuestStep().currentStepKind == SettingsQuestStepKind)
      GameService::OpenFeature(SettingsQuestFeature);
  } catch (const std::exception&) {
  }
  // Reached even if the request above throws a standard exception, so the window still closes.
  FeatureWindow::OnClose();
}

// ---- Ticks and painting -----------------------------------------------------------------

void SettingsTab::Update() {
  if (!tabBar) return;
  tabBar->Update();
  if (auto* actions = SettingsActions::Installed()) actions->RememberSettingsPage(SelectedPage());
  if (hotkeyView) hotkeyView->UpdateScroll();
  UpdateTutorialPointer();
}

void SettingsTab::UpdateTutorialPointer() {
  const auto quest = CurrentQuestStep();
  // The pointer is left untouched outside task 0, step 1.
  if (quest.taskId != 0 || quest.stepId != 1) return;
  const auto& pointer = DataCenter::GetInstance().tutorialPointer;
  const auto& boxes = optionCheckBoxes[0];
  if (!pointer || boxes.size() < 2) return;
  const int32_t left = GetScreenX(), top = GetScreenY();
  const auto pointAt = [&pointer](int32_t targetX, int32_t targetY) {
    pointer->PointTo(targetX, targetY);
    pointer->isVisible = true;
  };
  // The order decides the target: the close button once both potion boxes are ticked, otherwise
  // the first tab if another page is open, and only then a box on this page.
  if (boxes[0]->isChecked && boxes[1]->isChecked) {
    pointAt(left + width - 5, top + 5);  // the close button
  } else if (SelectedPage() != 0) {
    pointAt(left + 60, top + 42);  // the first page tab
  } else {
    if (tutorialState == 0) tutorialState = 1;
    // While a list is open the pointer is not moved, so it stays where the last tick put it.
    for (const auto& combo : autoComboBoxes) {
      if (combo && combo->isExpanded) return;
    }
    // Points at the HP row (90) until that box is ticked, then at the MP row 20 pixels lower
    // (110).
    pointAt(left + 23, top + (boxes[0]->isChecked ? 110 : 90));
  }
}

TutorialPointer::QuestStep SettingsTab::CurrentQuestStep() {
  return TutorialPointer::currentQuestStep != nullptr ? TutorialPointer::currentQuestStep()
                                                      : TutorialPointer::QuestStep{};
}

void SettingsTab::Paint(Graphics& g) {
  PaintWindowFrame(g, GetScreenX(), GetScreenY(), width, height, Caption::settings, 2, false);
  if (!tabBar) return;
  // From here on coordinates are relative to the window, while the frame above was given screen
  // coordinates.
  TranslateTo(g, GetScreenX(), GetScreenY());
  tabBar->Paint(g);
  constexpr int32_t white = static_cast<int32_t>(0xFFFFFFFFu);
  const int32_t page = SelectedPage();
  if (page == 0 && Caption::autoPlayOptions.size() > 2) {
    GameFont::DrawString(GameFont::regular, g, Caption::autoPlayOptions[2], 16, 70, 0, white);
  }
  if (page != 4 || !hotkeyView) return;
  PaintFrame(g, 30, GetContentTop() + 25, width - 68, height - 72, -22, 84, 5, 1, 1);
  BeginScrollView(g, *hotkeyView);
  for (size_t slot = 0; slot < hotkeyButtons.size(); ++slot) {
    const int32_t y = static_cast<int32_t>(slot) * hotkeyView->itemSize;
    if (!hotkeyView->IsPixelVisible(y)) continue;
    if (slot < Caption::hotkeyActionNames.size())
      GameFont::DrawString(GameFont::regular, g, Caption::hotkeyActionNames[slot], 50, y + 10, 0, white);
    const auto& button = hotkeyButtons[slot];
    // Touches reach the nested view, not the button, so its pressed state is copied over before
    // each paint.
    button->forcePressed = hotkeyButtonViews[slot]->pressedIndex >= 0;
    g.Translate(button->cx, button->cy);
    button->Paint(g);
    // Undoes the shift, or each later row would be drawn further off.
    g.Translate(-button->cx, -button->cy);
  }
  hotkeyView->PaintScrollBar(g, -57, -12);
  EndScrollView(g);
}

}  // namespace Nuvero::Game
