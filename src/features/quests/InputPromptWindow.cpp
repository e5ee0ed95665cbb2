/*
 * Builds a prompt with an answer box, paints its lines and sends the answer to the game service
 * call that the agree button's action id selects. The request id and the close flag are public
 * fields with defaults, set separately from the constructor, and Update and OnClick read them
 * later.
 */
#include "features/quests/InputPromptWindow.h"

#include <exception>

#include "data/Caption.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {
constexpr int32_t Black = static_cast<int32_t>(0xFF000000u);
}  // namespace

InputPromptWindow::InputPromptWindow(MainScreen* ownerScreen, const std::u16string& prompt, int32_t inputType,
                                     int32_t confirmActionId)
    : InputPromptWindow(ownerScreen) {
  // Starts hidden at 1, so a server request that shows no quantity box still sends a quantity of
  // 1.
  quantityInput = AddTextBox(70, 76, 70, u"", this, 2);
  quantityInput->minValue = 1;
  quantityInput->SetText(u"1");
  quantityInput->SetHidden(true);
  inputBox = AddTextBox(20, 52, 120, u"", this, 0, inputType);
  promptLines = GameFont::WrapTextToArray(GameFont::regular, prompt, width - 20);
  AddCenterButton(Caption::agree, confirmActionId);
}

void InputPromptWindow::Paint(Graphics& g) {
  SmallDialogWindow::Paint(g);
  const auto count = static_cast<int32_t>(promptLines.size());
  // Lines are 12 pixels apart and start 6 pixels per line above the middle, which centres the
  // block: three lines begin at -18, -6 and +6 from it.
  for (int32_t i = 0; i < count; ++i) {
    GameFont::DrawString(GameFont::regular, g, promptLines[static_cast<size_t>(i)], (width - 8) / 2,
                         GetContentHeight() / 2 - 6 * count + 12 * i, 2, -1, Black);
  }
  if (quantityInput && inputBox && !quantityInput->isHidden) {
    GameFont::DrawString(GameFont::regular, g, Caption::quantityPrefix, inputBox->cx, quantityInput->cy + 10,
                         0, -1);
  }
}

// Checked on each update because requestId is not known to the constructor. Once shown, the box is
// not hidden again here.
void InputPromptWindow::Update() {
  if (quantityInput && (requestId == QuantityRequestA || requestId == QuantityRequestB))
    quantityInput->SetHidden(false);
}

void InputPromptWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (!inputBox) return;
  try {
    switch (region.actionId) {
      case InviteToArenaAction:
        GameService::InviteToArena(inputBox->text);
        Close();
        return;
      case PlaceArenaBetAction:
        GameService::PlaceArenaBet(inputBox->GetIntValue());
        Close();
        return;
      case JoinClanAction:
        GameService::RequestJoinClan(inputBox->text);
        Close();
        return;
      case SubmitServerInputAction:
        GameService::SubmitServerInput(inputBox->text, requestId,
                                       quantityInput ? quantityInput->GetIntValue() : 1);
        // Without the flag the prompt stays open after a server answer, unlike the three actions
        // above.
        if (dongKhiGui) Close();
        return;
      default:
        return;
    }
  } catch (const std::exception&) {
    // The prompt stays for another try.
  }
}

}  // namespace Nuvero::Game
