#include "views/UguiHud.h"

#include "game/GameScreen.h"
#include "render/Graphics.h"
#include "views/UguiViews.h"
#include "views/hud/UguiHudOverlayView.h"
#include "views/hud/UguiHudView.h"

namespace Nuvero::Game {

std::shared_ptr<UguiHudView> UguiHud::hudView;
std::shared_ptr<UguiHudOverlayView> UguiHud::overlayView;

bool UguiHud::IsActive() {
  return UguiViews::IsActive();
}

bool UguiHud::RenderHud(GameScreen& screen, Graphics& g) {
  if (!IsActive()) return false;
  if (!hudView) hudView = std::make_shared<UguiHudView>();
  // Bound first: showing lays the view out from its screen, and the screen it was
  // last bound to may be gone.
  hudView->BindController(&screen);
  hudView->Show();
  hudView->SetWorldTranslation(g.translateX, g.translateY);
  g.FlushLayer();
  hudView->Render();
  hudScreen = &screen;
  hudRenderedFrame = paintFrame;
  return true;
}

void UguiHud::EndWindows() {
  if (hudView && hudView->IsShown() && hudRenderedFrame != paintFrame) Park(*hudView);
}

void UguiHud::Park(UguiView<void>& view) {
  view.Hide();
  // A hidden view keeps no pointer to a screen that may close before it is shown again.
  view.ForgetController();
}

bool UguiHud::RenderOverlays(MainScreen& screen, Graphics& g, int32_t marqueeOffset) {
  if (!IsActive()) {
    if (overlayView && overlayView->IsShown()) Park(*overlayView);
    return false;
  }
  if (!overlayView) overlayView = std::make_shared<UguiHudOverlayView>();
  overlayView->BindController(&screen);
  overlayView->Show();
  overlayView->SetMarqueeOffset(marqueeOffset);
  g.FlushLayer();
  overlayView->Render();
  return true;
}

void UguiHud::ResetForTests() {
  hudView.reset();
  overlayView.reset();
  paintFrame = 0;
  hudRenderedFrame = -1;
  hudScreen = nullptr;
}

}  // namespace Nuvero::Game
