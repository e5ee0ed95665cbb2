/*
 * Drives the current screen: Update steps the notices, the camera and the window stack, and Paint
 * draws the stack from bottom to top with overlays, greeting and notices over it. Key, drag and
 * press events go to the top window, while a release goes to the screen. The entry points take
 * their own share of the current screen, so a screen change in the middle of a call does not
 * destroy the one in use. Standard exceptions from windows are logged, so one bad tick, paint or
 * event does not stop the client.
 */
#include "app/GameCanvas.h"

#include <chrono>

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "game/GameScreen.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "screens/StoryScreen.h"
#include "ui/MainScreen.h"
#include "ui/MenuPopup.h"
#include "ui/ScreenNotices.h"
#include "ui/TutorialPointer.h"
#include "ui/VirtualKeyboard.h"
#include "views/UguiHud.h"
#include "views/UguiViews.h"

namespace Nuvero::Game {

namespace {
// Runs `fn` on the current screen's top window, kept alive for the call; logs a failure.
template <typename Fn>
void WithTop(Fn fn) {
  // Input that arrives with no screen or an empty stack is dropped without a log entry.
  try {
    auto screen = DataCenter::GetInstance().currentScreen;
    if (!screen) return;
    auto top = screen->GetTopWindowShared();
    if (!top) return;
    fn(*top);
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}
}  // namespace

void GameCanvas::Update() {
  auto screen = DataCenter::GetInstance().currentScreen;
  if (!screen) return;
  // One try covers the whole tick: if a window throws, the windows above it are not stepped until
  // the next tick.
  try {
    TopNotice::GetInstance().Update();
    ToastMessage::GetInstance().Update();
    WorldChatBanner::GetInstance().Update();
    MapNameBanner::GetInstance().Update();
    screen->UpdateCamera();
    // The count is read at each step: a window opened during this loop is
    // stepped in the same tick.
    for (size_t i = 0; i < screen->windowStack.size(); ++i) {
      // A shared copy, so a window that closes during its own step stays alive until the step
      // ends.
      auto window = screen->windowStack[i];
      window->RebuildAllTouchRegions();
      window->UpdateAll();
      window->UpdateAllKeys();
    }
    // The virtual keyboard lives only while it is on top.
    if (auto keyboard = ResourceUtils::virtualKeyboard;
        keyboard && dynamic_cast<VirtualKeyboard*>(screen->topWindow) == nullptr) {
      // The shared reference is cleared before Close runs, while the local copy keeps the keyboard
      // alive for that call.
      ResourceUtils::virtualKeyboard.reset();
      keyboard->Close();
    }
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

void GameCanvas::Paint(Graphics& g) {
  auto screen = DataCenter::GetInstance().currentScreen;
  if (!screen) return;
  try {
    UguiHud::BeginFrame();
    // The stack as it stood when the paint began: a window may close while
    // windows paint. Its room is kept from frame to frame.
    std::vector<std::shared_ptr<UiContainer>> windows;
    // Swapping takes over the capacity kept from the last paint, and the clear and swap after the
    // loop give it back without holding any window. If a window throws, the local list is freed
    // and the member simply stays empty.
    windows.swap(paintedWindows);
    windows.assign(screen->windowStack.begin(), screen->windowStack.end());
    for (const auto& window : windows) {
      // A window drawn by a retained view is finished here, its controls included.
      if (UguiViews::PaintInPlaceOf(*window, g)) continue;
      window->PaintTranslated(g);
      if (UiContainer::hideControls || UguiHud::PaintedControlsOf(*window)) continue;
      for (const auto& control : window->controls) {
        // Controls that belong to a HUD panel or to the virtual keyboard are left out of this
        // pass.
        if (!control || control->hudPanel != nullptr) continue;
        if (dynamic_cast<VirtualKeyboard*>(control->parent) != nullptr) continue;
        control->PaintTranslated(g);
      }
    }
    windows.clear();
    paintedWindows.swap(windows);
    UguiHud::EndWindows();
    // Stepped before the overlays are tried, so the greeting keeps moving on frames that end at
    // the next line.
    const int32_t offset = StepMarquee();
    if (UguiHud::RenderOverlays(*screen, g, offset)) return;
    auto game = std::dynamic_pointer_cast<GameScreen>(screen);
    if (!game) {
      // The greeting scrolls along the bottom of the pre-game screens.
      static const std::u16string marquee(MarqueeText);
      // The text starts at the right edge and moves left: on a screen 400 wide, offset 2 draws it
      // at 398 and offset 100 at 300.
      GameFont::DrawPlainString(g, marquee, screen->width - offset,
                                screen->height - BottomMarquee::BottomOffset, 0, -1);
      // The story screen shows the greeting but none of the notices.
      if (dynamic_cast<StoryScreen*>(screen.get()) != nullptr) return;
      TopNotice::GetInstance().Paint(g);
      ToastMessage::GetInstance().Paint(g);
      WorldChatBanner::GetInstance().Paint(g);
    } else if (game->IsMapReady()) {
      TopNotice::GetInstance().Paint(g);
      ToastMessage::GetInstance().Paint(g);
      WorldChatBanner::GetInstance().Paint(g);
      MapNameBanner::GetInstance().Paint(g);
    }
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

void GameCanvas::PaintTutorialPointer(Graphics& g) {
  auto& data = DataCenter::GetInstance();
  const auto& pointer = data.tutorialPointer;
  if (!pointer || !pointer->isVisible) return;
  auto game = GameScreen::GetInstance();
  if (!game || !game->IsMapReady() || game->isHudHidden) return;
  if (std::dynamic_pointer_cast<MenuPopup>(game->popup)) return;
  const int32_t x = pointer->x;
  const int32_t y = pointer->y;
  // The hand bobs by one unit every three ticks.
  const int32_t bob = data.gameTick % 6 > 2 ? 1 : 0;
  IconManager::DrawClientIcon(g, HandIconId, 0, x + bob, y + bob, 20);
  const auto& spotlight = TutorialPointer::spotlightImage;
  if (!pointer->showSpotlight || !spotlight || pointer->taskId > 4) return;
  // At zoom 2 the side is 100, while the corner stays 25 game units left of and above the pointer.
  const int32_t side = data.zoomLevel() * 50;
  g.DrawRegionScaled(spotlight, 0, 0, spotlight->width, spotlight->height, 0, x - 25, y - 25, side, side, 0);
  // Everything but the 50 x 50 square around the pointer is dimmed.
  const int32_t w = data.widthScreen;
  const int32_t h = data.heightScreen;
  g.SetAlpha(60);
  g.SetColor(0);
  // The four rectangles meet without overlapping, so no part is darkened twice. With the pointer
  // at (100, 80) on a 400 x 240 screen, the left one is 75 wide, the right one starts at 125, and
  // the middle strip is filled from 0 to 55 and from 105 to 240.
  g.FillRect(0, 0, x - 25, h);
  g.FillRect(x + 25, 0, w - (x + 25), h);
  g.FillRect(x - 25, 0, 50, y - 25);
  g.FillRect(x - 25, y + 25, 50, h - (y + 25));
  g.SetAlpha(100);
  g.ClearTint();
}

int32_t GameCanvas::StepMarquee() {
  marqueeOffset += 2;
  const int32_t r = marqueeOffset;
  const int64_t seconds = Utils::DeviceTime() / 1000;
  // The offset grows by 2 and so meets 1400 exactly; that call returns 1400 and the next one 2.
  // The minute test holds for a whole second, so the offset stays at 2 for the paints within it.
  if (r % static_cast<int32_t>(MarqueeText.size() * 50) == 0 || seconds % 60 == 0) marqueeOffset = 0;
  return r;
}

void GameCanvas::OnKeyPressed(int32_t code) {
  WithTop([&](UiContainer& top) {
    // The window's own handler comes first; the key state sees the key only if the handler returns
    // false. Typed characters and releases follow the same rule.
    if (!top.OnKeyPressed(code)) top.keyState.OnKeyPressed(code);
  });
}

void GameCanvas::OnKeyTyped(char16_t ch) {
  WithTop([&](UiContainer& top) {
    if (!top.OnKeyTyped(ch)) top.keyState.OnKeyTyped(ch);
  });
}

void GameCanvas::OnKeyReleased(int32_t code) {
  WithTop([&](UiContainer& top) {
    if (!top.OnKeyReleased(code)) top.keyState.OnKeyReleased(code);
  });
}

void GameCanvas::OnPointerDragged(int32_t x, int32_t y) {
  WithTop([&](UiContainer& top) { top.OnPointerDragged(x, y); });
}

void GameCanvas::OnPointerPressed(int32_t x, int32_t y) {
  try {
    // A press whose release never came is released where it was first.
    if (isPointerDown) OnPointerReleased(pressPoint.cx, pressPoint.cy);
    // Set after the late release above, because OnPointerReleased clears the flag.
    isPointerDown = true;
    pressPoint = XYEntity(x, y);
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
  WithTop([&](UiContainer& top) { top.OnPointerPressed(x, y); });
}

void GameCanvas::OnPointerReleased(int32_t x, int32_t y) {
  // Cleared before the screen is told, so a handler that throws cannot leave the pointer marked as
  // down.
  isPointerDown = false;
  try {
    if (auto screen = DataCenter::GetInstance().currentScreen) screen->ReleasePointer(x, y);
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

}  // namespace Nuvero::Game
