/*
 * Lays out the login screen in BuildView, then updates it along two paths: Refresh places the
 * logo, caption and menu texts, while PaintIslands redraws the scenery and the loading notice.
 * Both read the bound screen and do nothing without one.
 */
#include "views/UguiSdkLoginView.h"

#include "render/GameFont.h"
#include "render/GameImage.h"
#include "screens/LoginPCScreen.h"
#include "views/UguiDraw.h"

namespace Nuvero::Game {

void UguiSdkLoginView::BuildView() {
  backdrop = Layer("backdrop");
  UguiDraw::WholeImage(backdrop, "background", &PreGameScreen::LoginBackground, 0,
                       &UguiScreenGeometry::ScreenCenter, &UguiScreenGeometry::DisplaySize,
                       UguiDraw::AnchorCenter);
  scenery = Island("scenery");
  Node* form = Layer("form");
  logo = std::make_unique<UguiScreenIcon>(form, "logo", LogoIconId, 0, AnchorBottomCenter);
  serverCaption = std::make_unique<UguiScreenLabel>(form, "serverCaption", GameFont::large,
                                                    UguiDraw::AlignCenter, CaptionColor);
  menuLayer = Layer("menu");
  menuLabels = std::make_unique<UguiMenuLabels>(menuLayer);
  notice = Island("notice");
  MirrorControls("controls");
}

void UguiSdkLoginView::Refresh() {
  SdkLoginScreen* screen = Controller();
  if (screen == nullptr) return;
  // The logo stands 25 above the form: a FormY of 200 puts it at 175.
  if (screen->ShowsLogo()) {
    logo->Show(screen->CenterX(), screen->FormY() - LogoRise);
  } else {
    logo->Hide();
  }
  serverCaption->Show(screen->ServerCaption(), screen->CenterX(), screen->ServerCaptionY());
  menuLabels->Refresh(screen->MenuState(), screen->MenuButtons());
}

void UguiSdkLoginView::PaintIslands() {
  SdkLoginScreen* screen = Controller();
  // Backdrop visibility is set below and not in Refresh, so it keeps its last state while
  // RunFrameLogic returns false.
  if (screen == nullptr || !screen->RunFrameLogic()) return;
  const bool shown = screen->BackdropShown();
  UguiDraw::SetVisible(backdrop, shown);
  // Begin and End run even without a backdrop; the island then gets no scenery in this pass.
  Graphics& g = scenery->Begin();
  if (shown) screen->PaintScenery(g);
  scenery->End();
  LoginPCScreen::PaintFullImageNotice(notice->Begin());
  notice->End();
}

}  // namespace Nuvero::Game
