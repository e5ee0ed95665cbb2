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
  hudView->Show();
  hudView->BindController(&screen);
  hudView->SetWorldTranslation(g.translateX, g.translateY);
  g.FlushLayer();
  hudView->Render();
  hudScreen = &screen;
  hudRenderedFrame = paintFrame;
  return true;
}

void UguiHud::EndWindows() {
  if (hudView && hudView->IsShown() && hudRenderedFrame != paintFrame) hudView->Hide();
}

bool UguiHud::RenderOverlays(MainScreen& screen, Graphics& g, int32_t marqueeOffset) {
  if (!IsActive()) {
    if (overlayView && overlayView->IsShown()) overlayView->Hide();
    return false;
  }
  if (!overlayView) overlayView = std::make_shared<UguiHudOverlayView>();
  overlayView->Show();
  overlayView->BindController(&screen);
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
