#include "ui/MainScreen.h"

#include <algorithm>

#include "data/DataCenter.h"

namespace Nuvero::Game {

MainScreen::MainScreen() {
  layer = 0;
  auto& data = DataCenter::GetInstance();
  width = static_cast<int16_t>(data.widthScreen);
  height = static_cast<int16_t>(data.heightScreen);
}

void MainScreen::Init() {
  if (HasWindow(this)) return;
  // The screen does not own itself: an empty owner keeps the stack entry from
  // making a cycle.
  windowStack.insert(windowStack.begin(), std::shared_ptr<UiContainer>(std::shared_ptr<UiContainer>(), this));
  RefreshTop();
}

bool MainScreen::HasWindow(const UiContainer* window) const {
  return std::any_of(windowStack.begin(), windowStack.end(), [window](const auto& w) { return w.get() == window; });
}

void MainScreen::OpenWindow(std::shared_ptr<UiContainer> window) {
  if (!window || HasWindow(window.get())) return;
  if (window->layer >= 1 && window->layer <= 5) {
    std::erase_if(windowStack, [&](const auto& w) { return w.get() != this && w->layer == window->layer; });
  }
  auto at = std::upper_bound(windowStack.begin(), windowStack.end(), window->layer,
                             [](int32_t layer, const auto& w) { return layer < w->layer; });
  windowStack.insert(at, std::move(window));
  RefreshTop();
}

void MainScreen::CloseWindow(const UiContainer* window) {
  if (window == this) return;
  std::erase_if(windowStack, [window](const auto& w) { return w.get() == window; });
  RefreshTop();
}

void MainScreen::ReleasePointer(int32_t x, int32_t y) {
  if (topWindow != nullptr) topWindow->OnPointerReleased(x, y);
}

void MainScreen::RefreshTop() { topWindow = windowStack.empty() ? nullptr : windowStack.back().get(); }

}  // namespace Nuvero::Game
