/*
 * Dims the screen and shows a waiting icon in stages counted by paints, while Update separately
 * turns the icon and watches the clock. The angle therefore already advances during the paints
 * that show nothing.
 */
#include "ui/LoadingDialog.h"

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "ui/MainScreen.h"
#include "ui/MessageDialog.h"

namespace Nuvero::Game {

LoadingDialog::LoadingDialog(MainScreen* owner) : UiWindow(owner) {
  MessageDialog::RemoveScreenPopups(owner);
  layer = 4;
  SetWindowSize(100, 100);
  RemoveCloseButton();
  startTime = Utils::Time();
}

int32_t LoadingDialog::RunFrameLogic() {
  const int32_t before = frameCount;
  // The count stops at 15: paints 1 to 10 return 0 to 9 and show nothing, 11 to 15 show the still
  // icon, later ones the turning icon.
  if (frameCount < TurningFrom) ++frameCount;
  return before;
}

void LoadingDialog::Paint(Graphics& g) {
  const int32_t count = RunFrameLogic();
  // A short wait shows nothing at all.
  if (count < HiddenPaints) return;
  const auto& data = DataCenter::GetInstance();
  g.Clean();
  g.SetAlpha(65);
  g.SetColor(0);
  g.FillRect(0, 0, data.widthScreen, data.heightScreen);
  if (count < TurningFrom) {
    IconManager::DrawClientIcon(g, SpinnerIcon, 0, data.widthScreen / 2, data.heightScreen / 2, 3);
    g.SetAlpha(100);
  } else {
    g.SetAlpha(100);
    // Turned about its own centre, which stays at the screen centre.
    const bool saved = g.rotateAroundCenter;
    g.rotateAroundCenter = true;
    IconManager::DrawClientIcon(g, SpinnerIcon, spinAngle, data.widthScreen / 2, data.heightScreen / 2, 3);
    g.rotateAroundCenter = saved;
  }
}

void LoadingDialog::Update() {
  if (Utils::Time() - startTime > SelfCloseMillis) {
    // HideLoading may destroy this dialog, so no member is touched afterwards. It acts only when a
    // loading dialog is on top; otherwise the next Update tries again.
    if (MainScreen* owner = Screen()) owner->HideLoading();
    return;
  }
  spinAngle += 45;
  if (spinAngle >= 360) spinAngle = 0;
}

}  // namespace Nuvero::Game
