/*
 * Builds the login screen's layers once and then keeps their texts and positions in step with the
 * LoginPCScreen it is bound to. Refresh derives the label positions from the screen's form and
 * text box. PaintIslands runs the screen's frame logic and paints the moving scenery and the
 * notice, which the legacy code still draws itself.
 */
#include "views/UguiLoginView.h"

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/StartupState.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "views/UguiDraw.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// A caption list shorter than expected gives an empty text instead of a read past its end.
std::u16string ListText(const std::vector<std::u16string>& list, size_t index) {
  return index < list.size() ? list[index] : std::u16string();
}

}  // namespace

void UguiLoginView::BuildView() {
  // Layers and islands are created from back to front, with the menu's texts after the mirrored
  // controls and the notice last; keep that order when adding one.
  Node* backdrop = Layer("backdrop");
  UguiDraw::WholeImage(backdrop, "background", &PreGameScreen::LoginBackground, 0,
                       &UguiScreenGeometry::ScreenCenter, &UguiScreenGeometry::DisplaySize,
                       UguiDraw::AnchorCenter);
  scenery = Island("scenery");

  Node* form = Layer("form");
  serverLabel = std::make_unique<UguiScreenLabel>(form, "serverLabel", GameFont::regular,
                                                  UguiDraw::AlignRight, LabelColor);
  brandLabel =
      std::make_unique<UguiScreenLabel>(form, "brand", GameFont::regular, UguiDraw::AlignLeft, WhiteColor);
  versionLabel =
      std::make_unique<UguiScreenLabel>(form, "version", GameFont::regular, UguiDraw::AlignRight, WhiteColor);
  accountLabel = std::make_unique<UguiScreenLabel>(form, "accountLabel", GameFont::regular,
                                                   UguiDraw::AlignRight, LabelColor);
  passwordLabel = std::make_unique<UguiScreenLabel>(form, "passwordLabel", GameFont::regular,
                                                    UguiDraw::AlignRight, LabelColor);

  MirrorControls("controls");

  menuLayer = Layer("menu");
  menuLabels = std::make_unique<UguiMenuLabels>(menuLayer);
  notice = Island("notice");
}

void UguiLoginView::Refresh() {
  LoginPCScreen* screen = Controller();
  if (screen == nullptr) return;
  // Right-aligned labels end at fx, 10 pixels left of the user name field; without a field it
  // counts as being at 0.
  const int32_t fx = (screen->usernameTextBox ? screen->usernameTextBox->cx : 0) - LabelGapFromField;
  // Rows are 25 apart from here: with formY 100 and a line height of 20, the server, account and
  // password labels stand at 110, 135 and 160. A hidden server label does not move the others.
  const int32_t y0 = screen->formY + GameFont::GetLineHeight(GameFont::large) / 2;
  if (screen->ShowsServerPicker()) {
    serverLabel->Show(ListText(Caption::passwordInputLabels, 2), fx, y0);
  } else {
    serverLabel->Hide();
  }
  accountLabel->Show(ListText(Caption::accountInputLabels, 0), fx, y0 + FormRowHeight);
  passwordLabel->Show(ListText(Caption::passwordInputLabels, 0), fx, y0 + 2 * FormRowHeight);
  const int32_t inset = StartupState::GetInstance().safeAreaInsetX;
  brandLabel->Show(BrandText, inset + EdgeMargin, EdgeMargin);
  versionLabel->Show(Caption::versionPrefix + Utils::FormatVersion(DataCenter::GetInstance().VER2),
                     screen->width - inset - EdgeMargin, EdgeMargin);
  menuLabels->Refresh(screen->MenuState(), screen->MenuButtons());
}

void UguiLoginView::PaintIslands() {
  LoginPCScreen* screen = Controller();
  // The frame logic runs from this call, so it must stay here even if the painting changes; when
  // it returns false, neither island is repainted.
  if (screen == nullptr || !screen->RunFrameLogic()) return;
  screen->PaintScenery(scenery->Begin());
  scenery->End();
  LoginPCScreen::PaintFullImageNotice(notice->Begin());
  notice->End();
}

}  // namespace Nuvero::Game
