/*
 * Creates the dialog's prompt and sets its text, place and colour once, at build time; the refresh
 * step is empty and leaves them alone.
 */
#include "features/shops/views/UguiTradeSilverView.h"

#include "data/Caption.h"
#include "render/GameFont.h"
#include "views/UguiDraw.h"
#include "views/UguiRichText.h"

namespace Nuvero::Game {

void UguiTradeSilverView::BuildDialog(Node* content) {
  prompt = UguiRichText::Create(content, "prompt", GameFont::regular);
  prompt->Set(Localization::Caption::enterSilverToTransfer, PromptX, PromptY, UguiDraw::AlignLeft,
              WhiteColor);
}

}  // namespace Nuvero::Game
