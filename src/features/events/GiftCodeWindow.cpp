/*
 * Lays out a text box and a confirm button, and on confirm passes the box's current text to
 * GameService. Nothing here checks or clears the text, and no result is handled in this class.
 */
#include "features/events/GiftCodeWindow.h"

#include <exception>

#include "data/Caption.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/Button.h"
#include "ui/TextBox.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t White = -1;
constexpr int32_t ConfirmButtonStyle = 15;
constexpr int32_t TitleCentred = 2;

}  // namespace

GiftCodeForm::GiftCodeForm(MainScreen* ownerScreen) : FeatureWindow(ownerScreen) {
  SetWindowSize(Width, Height);
  codeBox = AddTextBox(88, 44, 100, u"", this, 0, 0);
  // Caps what can be typed at 30; OnClick does no length check of its own.
  codeBox->maxLength = MaxCodeLength;
  AddButton(Width / 2 - 35, Height - 28, Caption::confirm, this, ConfirmAction, ConfirmButtonStyle);
}

void GiftCodeForm::Paint(Graphics& g) {
  PaintWindowFrame(g, cx, cy, width, height, Caption::gift, TitleCentred, false);
  GameFont::DrawString(GameFont::regular, g, Caption::enterGiftCode, 15, 55, 0, White);
}

void GiftCodeForm::OnClick(const TouchRegion& region, int32_t, int32_t) {
  // The confirm button is the one action handled; clicks with other action ids end here.
  if (region.actionId != ConfirmAction) return;
  try {
    GameService::RedeemGiftCode(codeBox->GetText());
  } catch (const std::exception&) {
    // Not connected: the request is lost and the window stays as it is.
  }
}

}  // namespace Nuvero::Game
