#include "features/items/views/UguiBagExpandView.h"

#include "data/Caption.h"
#include "render/GameFont.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiItemGrid.h"
#include "views/UguiLabel.h"
#include "world/Character.h"

namespace Nuvero::Game {

UguiBagExpandView::UguiBagExpandView() = default;
UguiBagExpandView::~UguiBagExpandView() = default;

void UguiBagExpandView::BuildDialog(Node* content) {
  message = UguiDraw::Text(content, "message", *GameFont::regular, u"", MessageX, MessageY,
                           UguiDraw::AlignLeft, MessageColor);
  extensionGrid = UguiItemGrid::Create(content, "extensionGrid");
  extensionGrid->EmptyIconId = ExtensionEmptyIconId;
}

void UguiBagExpandView::RefreshDialog(BagExpandWindow& window) {
  message->SetText(Localization::Caption::usedToExpandBag);
  const auto player = Character::GetInstance();
  extensionGrid->Refresh(window.expandItemGrid.get(), player ? &player->arrItemExtend : nullptr);
}

void UguiBagExpandView::PaintContentIslands(BagExpandWindow&) {
  extensionGrid->PaintIslands();
}

}  // namespace Nuvero::Game
