#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/UiContainer.h"

namespace Nuvero::Game {

class GameImage;

// A screen: the container that holds the window stack. The stack is sorted by
// layer and starts with the screen itself; only its top window gets input.
class MainScreen : public UiContainer {
 public:
  MainScreen();
  // Second construction step: puts the screen at the bottom of its own stack.
  virtual void Init();

  // Pictures to dispose of when the screen that showed them goes (main thread).
  inline static std::vector<std::shared_ptr<GameImage>> imagesToDispose;

  std::vector<std::shared_ptr<UiContainer>> windowStack;
  // The last window of the stack, or none.
  UiContainer* topWindow = nullptr;

  // Adds the window above the windows of its layer or below; a window of layer 1
  // to 5 replaces the window of the same layer.
  virtual void OpenWindow(std::shared_ptr<UiContainer> window);
  virtual void CloseWindow(const UiContainer* window);
  bool HasWindow(const UiContainer* window) const;

  virtual void UpdateCamera() {}
  // What back means on this screen.
  virtual void OnBackPressed() {}
  // The screen decides which window gets a release: its top window.
  virtual void ReleasePointer(int32_t x, int32_t y);

  // Shows the text as a toast in the colour (ARGB).
  virtual void ShowMessage(const std::u16string& text, int32_t color) {
    (void)text;
    (void)color;
  }

 private:
  void RefreshTop();
};

}  // namespace Nuvero::Game
