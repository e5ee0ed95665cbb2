/*
 * Gives stack windows their shared behaviour: centring, button placement, drag strips, closing and
 * the routing of standard action ids. The buttons made here carry this window as parent plus an
 * action id; DispatchAction handles standard ids itself or through the screen and hands the others
 * to the sender's parent. Close works on the whole layer through the screen, and RunCloseHook
 * keeps OnClose from nesting.
 */
#include "ui/UiWindow.h"

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "ui/Button.h"
#include "ui/DialogActions.h"
#include "ui/MainScreen.h"
#include "ui/StandardActionId.h"
#include "ui/TextBox.h"
#include "ui/WindowDragHandle.h"

namespace Nuvero::Game {

MainScreen* UiWindow::Screen() const {
  return screen != nullptr ? screen : DataCenter::GetInstance().currentScreen.get();
}

void UiWindow::SetWindowSize(int32_t w, int32_t h) {
  // The size comes first because the close button is placed from `width`.
  SetSize(w, h);
  const auto& data = DataCenter::GetInstance();
  SetXY(data.widthScreen / 2 - w / 2, data.heightScreen / 2 - h / 2);
  if (closeButton) {
    closeButton->SetXY(width - 14, -7);
  } else {
    closeButton = CreateCloseButton();
  }
}

std::shared_ptr<Button> UiWindow::CreateCloseButton() {
  return AddButton(width - 14, -7, u"", this, StandardActionId::CloseWindow, 6);
}

void UiWindow::RemoveCloseButton() {
  RemoveControl(closeButton.get());
}

std::shared_ptr<Button> UiWindow::AddCenterButton(const std::u16string& text, int32_t actionId) {
  return AddButton(width / 2 - 37, height - 29, text, this, actionId, 7);
}

// In a window 200 wide the left button starts at 35 and the right one at 105.
std::shared_ptr<Button> UiWindow::AddLeftButton(const std::u16string& text, int32_t actionId) {
  return AddButton(width / 2 - 65, height - 29, text, this, actionId, -8);
}

std::shared_ptr<Button> UiWindow::AddRightButton(const std::u16string& text, int32_t actionId) {
  return AddButton(width / 2 + 5, height - 29, text, this, actionId, -8);
}

// Only x and the hint are used; y is fixed at 75, the width at 50 and the input type at 0.
std::shared_ptr<TextBox> UiWindow::AddWindowTextBox(int32_t x, int32_t, int32_t, const std::u16string& hint,
                                                    int32_t) {
  return AddTextBox(x, 75, 50, hint, this, 0);
}

std::shared_ptr<CheckBox> UiWindow::AddWindowCheckBox(int32_t x, int32_t y, const std::u16string& text,
                                                      int32_t actionId) {
  return AddCheckBox(x, y, text, this, actionId);
}

// A window 200 high has 136 for content with a footer bar and 167 without.
int32_t UiWindow::GetContentHeight() const {
  return height - 64 + (hasFooterBar ? 0 : 31);
}

void UiWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  AddDragRegions(regions);
}

void UiWindow::AddDragRegions(std::vector<TouchRegion>& regions) {
  // The handle is made on the first call, with the width of that moment, and reused afterwards.
  if (!dragHandle) {
    dragHandle = std::make_shared<WindowDragHandle>(0, 0, 0, width, 28, 1, 1);
    dragHandle->window = this;
  }
  const int32_t w = dragHandle->width;
  regions.emplace_back(StandardActionId::WindowDrag, 0, 0, w, dragHandle->height, dragHandle, this);
  if (hasFooterBar)
    regions.emplace_back(StandardActionId::WindowDrag, 0, height - 32, w, height, dragHandle, this);
}

void UiWindow::Close() {
  // The stack may hold the last reference to this window.
  auto self = weak_from_this().lock();
  MainScreen* owner = Screen();
  // The hook runs here only for a window the stack doesn't hold; for the others it runs as the
  // stack lets them go.
  if (owner == nullptr || !owner->HasWindow(this)) RunCloseHook();
  if (owner != nullptr) owner->CloseWindowsOfLayer(layer);
  auto& data = DataCenter::GetInstance();
  if (data.currentScreen && data.currentScreen->topWindow != nullptr &&
      data.currentScreen->topWindow->layer == 0) {
    data.isHudCached = false;
  }
}

void UiWindow::RunCloseHook() {
  // An OnClose that calls Close again would otherwise recurse.
  if (closeHookRunning) return;
  closeHookRunning = true;
  try {
    OnClose();
  } catch (const std::exception& error) {
    Utils::Println(error, "UiWindow.OnClose");
  }
  // Reached after a caught exception too, so a failed hook doesn't block a later one.
  closeHookRunning = false;
}

void UiWindow::DispatchAction(int32_t actionId, std::any data, UiComponent* sender) {
  auto* control = dynamic_cast<UiControl*>(sender);
  // A null sender, or one that is a container rather than a control, is ignored.
  if (control == nullptr) return;
  switch (actionId) {
    case StandardActionId::FocusNextTextBox:
      FocusNextTextBox();
      return;
    case StandardActionId::ExitApp:
      if (auto* actions = DialogActions::Installed()) actions->ExitApp();
      return;
    case StandardActionId::BackToLogin:
      if (auto* actions = DialogActions::Installed()) actions->BackToLogin(*this);
      return;
    case StandardActionId::ShowList:
    case StandardActionId::CloseLayer1:
    case StandardActionId::CloseLayer2:
    case StandardActionId::CloseLayer3:
    case StandardActionId::CloseLayer4:
    case StandardActionId::CloseAllWindows:
      if (MainScreen* owner = Screen()) owner->DispatchAction(actionId, std::move(data), sender);
      return;
    case StandardActionId::CloseWindow:
      Close();
      return;
    default:
      break;
  }
  UiContainer* target = control->parent != nullptr ? control->parent : this;
  if (data.has_value()) {
    target->OnAction(actionId, std::move(data), sender);
  } else {
    // Without data the action becomes a click on an empty region that carries just the id and the
    // sender.
    target->OnClick(TouchRegion(actionId, 0, 0, 0, 0, nullptr, sender), 0, 0);
  }
}

}  // namespace Nuvero::Game
