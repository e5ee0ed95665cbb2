#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/UiContainer.h"

namespace Nuvero::Game {

class GameImage;
class CurseCaptchaDialog;
class MessageDialog;
class OptionList;

// A screen: the container that fills the display and owns the window stack.
// The stack stays sorted by layer and starts with the screen itself; its last
// window, the top window, is the only one that gets input.
class MainScreen : public UiContainer {
 public:
  MainScreen();
  // Second construction step: puts the screen at the bottom of its own stack.
  virtual void Init();

  // The screen base has no regions; screens add their own.
  void CreateTouchRegions(std::vector<TouchRegion>&) override {}
  void DispatchAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void DispatchActionHold(int32_t actionId, std::any data) override;
  // The screen's camera step, before the windows are ticked.
  virtual void UpdateCamera() {}
  // What back means on this screen.
  virtual void OnBackPressed() {}

  // A window of layer 1 to 5 replaces the window of its layer.
  void OpenWindow(std::shared_ptr<UiContainer> window);
  UiContainer* GetTopWindow() const { return topWindow; }
  // The top window, kept alive for the caller.
  std::shared_ptr<UiContainer> GetTopWindowShared() const;
  // Every way off the stack runs the leaving window's OnClose once, just before it leaves; the
  // screen itself stays at the bottom.
  void CloseWindow(const UiContainer* window);
  void CloseWindowsOfLayer(int32_t layer);
  // Removes every window the test picks, top first.
  void RemoveWindows(const std::function<bool(const UiContainer&)>& leaves);
  // Layers 5 to 1; windows of layer 0 stay.
  void CloseAllWindows();
  void RefreshTopWindow();
  bool HasWindow(const UiContainer* window) const;
  // Pointer releases go to the top window.
  void ReleasePointer(int32_t x, int32_t y);

  // Dialogs opened on this screen.
  std::shared_ptr<MessageDialog> ShowMessageDialog(const std::u16string& message);
  std::shared_ptr<MessageDialog> ShowConfirmDialog(const std::u16string& message, int32_t yesActionId,
                                                   UiComponent* target);
  std::shared_ptr<MessageDialog> ShowConfirmDialog(const std::u16string& message, int32_t yesActionId,
                                                   int32_t noActionId, UiComponent* target);
  std::shared_ptr<MessageDialog> ShowConfirmDialog(const std::u16string& message, const std::u16string& title,
                                                   int32_t yesActionId, int32_t noActionId,
                                                   UiComponent* target);
  // A countdown dialog whose one button stops the automatic re-login.
  std::shared_ptr<MessageDialog> ShowReconnectDialog(const std::u16string& message, int32_t countdownSeconds);
  // The picture check; the caster name is not kept.
  std::shared_ptr<CurseCaptchaDialog> ShowCurseCaptchaDialog(const std::u16string& casterName,
                                                             std::shared_ptr<GameImage> image,
                                                             int32_t submitCommand);
  std::shared_ptr<CurseCaptchaDialog> ShowCaptchaDialog(std::shared_ptr<GameImage> image);
  void ShowListDialog(std::shared_ptr<OptionList> options);
  void ShowLoading();
  void HideLoading();

  std::vector<std::shared_ptr<UiContainer>> windowStack;
  UiContainer* topWindow = nullptr;
  // Images to release; filled by the resource image loaders (ResourceUtils keeps the list).
  static std::vector<std::shared_ptr<GameImage>>& imagesToDispose;

  // The screen notices. All but the world chat first close a loading dialog on
  // top. The toast takes the colour (ARGB); the others have their own colour and
  // leave the argument unread.
  virtual void ShowMessage(const std::u16string& text, int32_t color);
  void ShowTopNotice(const std::u16string& text, int32_t color);
  void ShowMapNameBanner(const std::u16string& text, int32_t color);
  static void ShowWorldChat(const std::u16string& text, int32_t color);
  static constexpr int32_t NoticeYellow = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t WorldChatGreen = static_cast<int32_t>(0xFF88CC22u);

 private:
  std::shared_ptr<MessageDialog> OpenConfirm(const std::u16string& message, int32_t yesActionId,
                                             int32_t noActionId, UiComponent* target, bool keepCloseButton);
};

}  // namespace Nuvero::Game
