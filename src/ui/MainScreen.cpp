/*
 * Keeps the stack of windows shown over a screen and carries out the standard actions on it.
 * OpenWindow and RemoveWindows change the stack and then call RefreshTopWindow, which sorts by
 * layer and caches the top. DispatchAction handles closing and listing itself and passes other
 * actions to OnAction. The Show methods either build a dialog and hand it to OpenWindow or add
 * text to a shared notice.
 */
#include "ui/MainScreen.h"

#include <algorithm>

#include "data/Caption.h"
#include "data/DataCenter.h"
#include "render/GameFont.h"
#include "render/ResourceUtils.h"
#include "ui/Button.h"
#include "ui/DialogActionId.h"
#include "ui/Joystick.h"
#include "ui/ListDialog.h"
#include "ui/LoadingDialog.h"
#include "ui/MessageDialog.h"
#include "ui/OptionList.h"
#include "ui/Popup.h"
#include "ui/ScreenNotices.h"
#include "ui/StandardActionId.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

using Localization::Caption;

// A reference, so both names share one list.
std::vector<std::shared_ptr<GameImage>>& MainScreen::imagesToDispose = ResourceUtils::imagesToDispose;

namespace {
// Action data that names a window: a shared or plain pointer to one.
UiContainer* WindowOf(const std::any& data) {
  // std::any_cast matches the stored type exactly, so a pointer to a derived window must be
  // converted to one of these four types before it is stored. Anything else yields null, which
  // CloseWindow ignores.
  if (const auto* p = std::any_cast<std::shared_ptr<UiContainer>>(&data)) return p->get();
  if (const auto* p = std::any_cast<std::shared_ptr<UiWindow>>(&data)) return p->get();
  if (const auto* p = std::any_cast<UiContainer*>(&data)) return *p;
  if (const auto* p = std::any_cast<UiWindow*>(&data)) return *p;
  return nullptr;
}
}  // namespace

MainScreen::MainScreen() {
  layer = 0;
  SetXY(0, 0);
  const auto& data = DataCenter::GetInstance();
  SizedEntity::SetSize(data.widthScreen, data.heightScreen);
}

// Puts the screen itself on the stack through the usual path. RemoveWindows skips it, so it
// remains there when other windows close.
void MainScreen::Init() {
  // The stack does not own the screen: an empty owner keeps the entry from
  // making a cycle.
  OpenWindow(std::shared_ptr<UiContainer>(std::shared_ptr<UiContainer>(), this));
}

bool MainScreen::HasWindow(const UiContainer* window) const {
  return std::any_of(windowStack.begin(), windowStack.end(),
                     [window](const auto& w) { return w.get() == window; });
}

std::shared_ptr<UiContainer> MainScreen::GetTopWindowShared() const {
  return windowStack.empty() ? nullptr : windowStack.back();
}

// Ignores null and a window already on the stack. Otherwise it makes room first: a layer 5 window
// on top goes whatever is opened, and a new window on a nonzero layer replaces those of its layer.
// A loading dialog, layer 4, thus replaces an older one but leaves a list on layer 3 open.
void MainScreen::OpenWindow(std::shared_ptr<UiContainer> window) {
  if (!window) return;
  // Nothing held on the screen stays pressed under the new window.
  for (const auto& control : controls) {
    auto* button = dynamic_cast<Button*>(control.get());
    if (button == nullptr) continue;
    button->forcePressed = false;
    if (button->touchRegions) button->touchRegions->pressedIndex = -1;
    // The pressed state is dropped here without a pointer release, so the stick must be told, or
    // its knob would stay off centre.
    if (auto* stick = dynamic_cast<Joystick*>(button)) stick->OnRelease();
  }
  // Must come before the layer clearing, which would remove the already open window and run its
  // close hook.
  if (HasWindow(window.get())) return;
  // The stack itself, not the cached top: callers that change the stack directly may not have
  // refreshed it yet.
  if (!windowStack.empty() && windowStack.back()->layer == 5) {
    RemoveWindows([](const UiContainer& w) { return w.layer == 5; });
  }
  if (window->layer != 0) {
    const int8_t layerOfNew = window->layer;
    RemoveWindows([layerOfNew](const UiContainer& w) { return w.layer == layerOfNew; });
  }
  windowStack.push_back(std::move(window));
  RefreshTopWindow();
}

void MainScreen::CloseWindow(const UiContainer* window) {
  if (window == nullptr || window == this) return;
  RemoveWindows([window](const UiContainer& w) { return &w == window; });
}

void MainScreen::CloseWindowsOfLayer(int32_t windowLayer) {
  RemoveWindows([windowLayer](const UiContainer& w) { return w.layer == windowLayer; });
}

// Removes matching windows from the top down, running each close hook while its window is still on
// the stack. The copied pointers keep the windows alive until the end, and windows that a hook
// opens are not in the copy, so this pass does not consider them.
void MainScreen::RemoveWindows(const std::function<bool(const UiContainer&)>& leaves) {
  // A close hook may open or close windows itself: walk a copy and skip what already left.
  std::vector<std::shared_ptr<UiContainer>> leaving;
  for (auto it = windowStack.rbegin(); it != windowStack.rend(); ++it) {
    if (*it && it->get() != this && leaves(**it)) leaving.push_back(*it);
  }
  for (const auto& window : leaving) {
    if (!HasWindow(window.get())) continue;
    if (auto* closing = dynamic_cast<UiWindow*>(window.get())) closing->RunCloseHook();
    std::erase_if(windowStack, [&window](const auto& w) { return w == window; });
  }
  RefreshTopWindow();
}

// Goes from the highest layer down; windows on layer 0, the screen among them, stay.
void MainScreen::CloseAllWindows() {
  for (int32_t l = 5; l >= 1; --l) CloseWindowsOfLayer(l);
}

// topWindow is a plain pointer, so this must run after a change to the stack, or it may point to a
// destroyed window.
void MainScreen::RefreshTopWindow() {
  SortByLayer(windowStack);
  topWindow = windowStack.empty() ? nullptr : windowStack.back().get();
}

void MainScreen::ReleasePointer(int32_t x, int32_t y) {
  // The local shared pointer keeps a window alive if its release handler closes it.
  if (auto top = GetTopWindowShared()) top->OnPointerReleased(x, y);
}

void MainScreen::DispatchAction(int32_t actionId, std::any data, UiComponent* sender) {
  try {
    switch (actionId) {
      case StandardActionId::FocusNextTextBox:
        FocusNextTextBox();
        return;
      case StandardActionId::ShowList:
        // Data of another type is ignored and no list opens.
        if (const auto* options = std::any_cast<std::shared_ptr<OptionList>>(&data)) ShowListDialog(*options);
        return;
      case StandardActionId::CloseWindow:
        CloseWindow(WindowOf(data));
        return;
      case StandardActionId::CloseLayer1:
      case StandardActionId::CloseLayer2:
      case StandardActionId::CloseLayer3:
      case StandardActionId::CloseLayer4:
      case StandardActionId::CloseLayer5:
        // -6 closes layer 1, ... -2 layer 5.
        CloseWindowsOfLayer(-5 - actionId);
        return;
      case StandardActionId::CloseAllWindows:
        CloseAllWindows();
        return;
      default:
        OnAction(actionId, std::move(data), sender);
        return;
    }
  } catch (const std::exception&) {
    // A failing handler leaves the screen as it is.
  }
}

// Unlike DispatchAction, this handles no standard ids and lets exceptions reach the caller.
void MainScreen::DispatchActionHold(int32_t actionId, std::any data) {
  OnActionHold(actionId, std::move(data));
}

std::shared_ptr<MessageDialog> MainScreen::ShowMessageDialog(const std::u16string& message) {
  auto dialog = MessageDialog::Create(message, this, 0);
  OpenWindow(dialog);
  return dialog;
}

// Builds the question dialog but does not open it: the callers do that, after any title is set.
// With keepCloseButton only the default OK button is removed; without it all controls are. The two
// answer buttons are added afterwards, so the clearing cannot take them.
std::shared_ptr<MessageDialog> MainScreen::OpenConfirm(const std::u16string& message, int32_t yesActionId,
                                                       int32_t noActionId, UiComponent* target,
                                                       bool keepCloseButton) {
  auto dialog = MessageDialog::Create(message, this, 0);
  dialog->callbackTarget = target;
  // A popup that asks is removed from its window before the answer comes; the dialog keeps it.
  // Windows and screens stay where they are (and may own the dialog), so they are not held.
  if (dynamic_cast<Popup*>(target) != nullptr) dialog->callbackOwner = target->weak_from_this().lock();
  if (keepCloseButton) {
    // The OK button is the last control the dialog added.
    if (!dialog->controls.empty()) dialog->RemoveControl(dialog->controls.back().get());
  } else {
    dialog->controls.clear();
  }
  dialog->AddLeftButton(Caption::agree, yesActionId);
  dialog->AddRightButton(Caption::cancel, noActionId);
  return dialog;
}

std::shared_ptr<MessageDialog> MainScreen::ShowConfirmDialog(const std::u16string& message,
                                                             int32_t yesActionId, UiComponent* target) {
  auto dialog = OpenConfirm(message, yesActionId, 10003, target, true);
  OpenWindow(dialog);
  return dialog;
}

std::shared_ptr<MessageDialog> MainScreen::ShowConfirmDialog(const std::u16string& message,
                                                             int32_t yesActionId, int32_t noActionId,
                                                             UiComponent* target) {
  auto dialog = OpenConfirm(message, yesActionId, noActionId, target, false);
  OpenWindow(dialog);
  return dialog;
}

std::shared_ptr<MessageDialog> MainScreen::ShowConfirmDialog(const std::u16string& message,
                                                             const std::u16string& title, int32_t yesActionId,
                                                             int32_t noActionId, UiComponent* target) {
  auto dialog = OpenConfirm(message, yesActionId, noActionId, target, true);
  dialog->title = title;
  OpenWindow(dialog);
  return dialog;
}

std::shared_ptr<MessageDialog> MainScreen::ShowReconnectDialog(const std::u16string& message,
                                                               int32_t countdownSeconds) {
  auto dialog = MessageDialog::Create(message, this, 3);
  dialog->countdownSeconds = countdownSeconds;
  dialog->controls.clear();
  // The dialog also keeps its close button in a field of its own, so clearing the controls would
  // leave that reference behind.
  dialog->closeButton.reset();
  dialog->okButton = dialog->AddCenterButton(Caption::cancelAutoReconnect, DialogActionId::StopAutoLogin);
  OpenWindow(dialog);
  return dialog;
}

std::shared_ptr<CurseCaptchaDialog> MainScreen::ShowCurseCaptchaDialog(const std::u16string&,
                                                                       std::shared_ptr<GameImage> image,
                                                                       int32_t submitCommand) {
  auto dialog = std::make_shared<CurseCaptchaDialog>(u"", this, 0);
  dialog->image = std::move(image);
  // The cast keeps only values from -128 to 127 intact; ShowCaptchaDialog passes -44, which fits.
  dialog->submitCommand = static_cast<int8_t>(submitCommand);
  dialog->controls.clear();
  dialog->closeButton = dialog->CreateCloseButton();
  dialog->okButton = dialog->AddCenterButton(Caption::agree, CurseCaptchaDialog::CloseActionId);
  OpenWindow(dialog);
  return dialog;
}

std::shared_ptr<CurseCaptchaDialog> MainScreen::ShowCaptchaDialog(std::shared_ptr<GameImage> image) {
  return ShowCurseCaptchaDialog(u"", std::move(image), -44);
}

void MainScreen::ShowListDialog(std::shared_ptr<OptionList> options) {
  OpenWindow(std::make_shared<ListDialog>(std::move(options), this, 0, true));
}

// A repeated call restarts the hidden paints and the 10 second limit, as OpenWindow replaces an
// older dialog of the same layer.
void MainScreen::ShowLoading() {
  OpenWindow(std::make_shared<LoadingDialog>(this));
}

void MainScreen::HideLoading() {
  // Only a loading dialog on top is closed; one under another window is left alone.
  if (dynamic_cast<LoadingDialog*>(topWindow) != nullptr) CloseWindow(topWindow);
}

void MainScreen::ShowMessage(const std::u16string& text, int32_t color) {
  HideLoading();
  ToastMessage::GetInstance().AddMessage(text, GameFont::regular, color);
}

void MainScreen::ShowTopNotice(const std::u16string& text, int32_t) {
  HideLoading();
  // The unnamed color argument has no effect here; the colour is fixed, as in the map name and
  // world chat banners.
  TopNotice::GetInstance().AddMessage(text, GameFont::seagull, NoticeYellow);
}

void MainScreen::ShowMapNameBanner(const std::u16string& text, int32_t) {
  HideLoading();
  MapNameBanner::GetInstance().AddMessage(text, GameFont::regular, NoticeYellow);
}

// Unlike the other notices, this one leaves a loading dialog open.
void MainScreen::ShowWorldChat(const std::u16string& text, int32_t) {
  WorldChatBanner::GetInstance().AddMessage(text, GameFont::regular, WorldChatGreen);
}

}  // namespace Nuvero::Game
