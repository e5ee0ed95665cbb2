#include "screens/ImageQualityWindow.h"

#include <exception>

#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/MainScreen.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

std::u16string Label(const std::vector<std::u16string>& list, int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)]
                                                                : std::u16string();
}

constexpr int32_t RadioX = 25;

}  // namespace

std::vector<ImageQualityWindow::QualityRow> ImageQualityWindow::LayoutOf(int32_t zoomLevel) {
  switch (zoomLevel) {
    case 1:
      return {{75, &Caption::highImageQuality, 0}};
    case 2:
      return {{110, &Caption::mediumImageQuality, 2},
              {145, &Caption::highImageQuality, 3},
              {75, &Caption::lowImageQuality, 1}};
    case 3:
      return {{105, &Caption::lowImageQuality, 3},
              {135, &Caption::mediumImageQuality, 4},
              {165, &Caption::highImageQuality, 5},
              {75, &Caption::veryLowImageQuality, 1}};
    default:
      return {{75, &Caption::lowImageQuality, 5},
              {110, &Caption::mediumImageQuality, 6},
              {145, &Caption::highImageQuality, 7}};
  }
}

ImageQualityWindow::ImageQualityWindow(MainScreen* ownerScreen) : FeatureWindow(ownerScreen) {
  const int32_t zoom = DataCenter::GetInstance().zoomLevelScreen();
  SetWindowSize(230, zoom == 3 ? 224 : 210);
  auto& settings = GameSettings::GetInstance();
  pendingQuality = settings.ReadByte(2);
  qualityGroup = std::make_shared<RadioGroup>(QualityAction, pendingQuality);
  layout = LayoutOf(zoom);
  for (const auto& row : layout)
    qualityRadios.push_back(AddRadioButton(RadioX, row.y, *row.label, this, qualityGroup));
  if (pendingQuality < 1 || pendingQuality >= static_cast<int32_t>(qualityRadios.size())) {
    pendingQuality = 0;
    qualityGroup->defaultIndex = 0;
    settings.WriteByte(2, 0);
    SelectOnly(0);
  }
  dontShowAgainCheckBox = AddCheckBox(25, height - 30, Caption::dontShowAgain, this, DontShowAgainAction);
  dontShowAgainCheckBox->isChecked = settings.ReadBoolean(8);
}

void ImageQualityWindow::SelectOnly(int32_t index) {
  for (size_t i = 0; i < qualityRadios.size(); ++i)
    qualityRadios[i]->isSelected = static_cast<int32_t>(i) == index;
}

void ImageQualityWindow::Paint(Graphics& g) {
  PaintWindowFrame(g, GetScreenX(), GetScreenY(), width, height, Caption::imageQuality, 2, false);
  TranslateTo(g, GetScreenX(), GetScreenY());
  constexpr int32_t yellow = static_cast<int32_t>(0xFFFFF600u);
  constexpr int32_t memoryColor = static_cast<int32_t>(0xFFFFE6A8u);
  GameFont::DrawString(GameFont::regular, g, Caption::minimumFreeRamRequired, RadioX, 47, 0, yellow);
  GameFont::DrawString(GameFont::regular, g, Caption::appClosesIfNotEnoughRam, RadioX, 60, 0, yellow);
  for (const auto& row : layout) {
    GameFont::DrawString(GameFont::regular, g, Label(Caption::freeRamOptions, row.memoryLabel), RadioX + 18,
                         row.y + 21, 0, memoryColor);
  }
}

void ImageQualityWindow::OnAction(int32_t actionId, std::any, UiComponent*) {
  if (actionId == DontShowAgainAction) {
    GameSettings::GetInstance().WriteBoolean(8, dontShowAgainCheckBox->isChecked);
    return;
  }
  if (actionId != QualityAction) return;
  const int32_t tapped = qualityGroup->GetSelectedIndex();
  if (tapped == pendingQuality) return;
  const int32_t previous = pendingQuality;
  pendingQuality = tapped;
  // The stored quality stays shown until the change is confirmed.
  SelectOnly(GameSettings::GetInstance().ReadByte(2));
  qualityGroup->defaultIndex = previous;
  if (MainScreen* owner = Screen())
    owner->ShowConfirmDialog(Caption::confirmChangeQualityReload, AgreeAction, CancelAction, this);
}

void ImageQualityWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (region.actionId == CancelAction) {
    pendingQuality = qualityGroup->defaultIndex;
  } else if (region.actionId == AgreeAction) {
    try {
      auto& settings = GameSettings::GetInstance();
      SelectOnly(-1);
      settings.WriteByte(2, pendingQuality);
      SelectOnly(settings.ReadByte(2));
      CacheStore::DeleteAll();
    } catch (const std::exception& error) {
      Utils::Println(error);
    }
  }
}

KeyboardSettingWindow::KeyboardSettingWindow(MainScreen* ownerScreen) : FeatureWindow(ownerScreen) {
  SetWindowSize(180, 100);
  keyboardGroup = std::make_shared<RadioGroup>(InputModeAction, GameSettings::GetInstance().ReadByte(9));
  virtualKeyboardRadio = AddRadioButton(15, 40, Caption::virtualKeyboard, this, keyboardGroup);
  systemKeyboardRadio = AddRadioButton(15, 65, Caption::systemKeyboard, this, keyboardGroup);
}

void KeyboardSettingWindow::Paint(Graphics& g) {
  PaintWindowFrame(g, GetScreenX(), GetScreenY(), width, height, Label(Caption::systemMenuItems, 1), 2,
                   false);
}

void KeyboardSettingWindow::OnAction(int32_t actionId, std::any, UiComponent*) {
  if (actionId == InputModeAction)
    GameSettings::GetInstance().WriteByte(9, keyboardGroup->GetSelectedIndex());
}

}  // namespace Nuvero::Game
