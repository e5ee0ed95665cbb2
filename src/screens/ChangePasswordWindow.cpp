/*
 * Shows a form for an account, its old password and its new one, and sends the three through
 * GameService when the confirm button is pressed. The constructor makes the window the current
 * instance. Paint draws only the frame and labels, at offsets kept apart from the text box
 * positions.
 */
#include "screens/ChangePasswordWindow.h"

#include <exception>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "screens/LoginPCScreen.h"
#include "ui/MainScreen.h"

namespace Nuvero::Game {

using Localization::Caption;

ChangePasswordWindow* ChangePasswordWindow::instance = nullptr;

ChangePasswordWindow::ChangePasswordWindow(MainScreen* ownerScreen) : FeatureWindow(ownerScreen) {
  instance = this;
  hasFooterBar = true;
  SetWindowSize(210, 147);
  accountInput = AddTextBox(74, 34, 124, u"", this, 0);
  accountInput->maxLength = 16;
  oldPasswordInput = AddTextBox(74, 60, 124, u"", this, 1);
  newPasswordInput = AddTextBox(74, 86, 124, u"", this, 1);
  AddCenterButton(Caption::confirm, ConfirmAction);
}

void ChangePasswordWindow::Paint(Graphics& g) {
  PaintWindowFrame(g, GetScreenX(), GetScreenY(), width, height, Caption::changePassword, 2, true);
  TranslateTo(g, GetScreenX(), GetScreenY());
  constexpr int32_t white = static_cast<int32_t>(0xFFFFFFFFu);
  // An empty label list gives an empty label instead of an out-of-range read.
  const std::u16string account = Caption::accountInputLabels.empty() ? u"" : Caption::accountInputLabels[0];
  // With layoutY at 35 the three labels sit at y 45, 70 and 95, next to boxes placed at 34, 60 and
  // 86, so a moved box needs its label offset changed as well.
  GameFont::DrawString(GameFont::regular, g, account, 15, layoutY + 10, 0, white);
  GameFont::DrawString(GameFont::regular, g, Caption::oldPasswordLabel, 15, layoutY + 35, 0, white);
  GameFont::DrawString(GameFont::regular, g, Caption::newPasswordLabel, 15, layoutY + 60, 0, white);
}

void ChangePasswordWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (region.actionId != ConfirmAction) return;
  try {
    if (MainScreen* owner = Screen()) owner->ShowLoading();
    username = accountInput->GetText();
    newPassword = newPasswordInput->GetText();
    // The server address has to be ready before ChangePassword sends the request.
    LoginPCScreen::PrepareServerAddress();
    const auto& data = DataCenter::GetInstance();
    GameService::ChangePassword(username, oldPasswordInput->GetText(), newPassword, data.VER1, data.VER2);
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

}  // namespace Nuvero::Game
