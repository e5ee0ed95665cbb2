// The choices the server offers when an item is used: a menu beside the item's cell in a bag
// window, or the option menu window on the bare game screen; the pick goes back as command -25.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Message.h"
#include "core/Utils.h"
#include "data/Item.h"
#include "features/items/BagTabWindow.h"
#include "features/items/ItemMessageHandlers.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "render/SizedEntity.h"
#include "ui/MenuPopup.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/WindowRegistry.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

// The menu of the item in bag cell `index`, one cell to the right of it in the window's bag grid.
void ShowBesideBagCell(BagTabWindow& window, int32_t index, const std::u16string& options) {
  const auto& bag = Character::GetInstance()->arrItemBag;
  if (index < 0 || static_cast<size_t>(index) >= bag.size() || !bag[static_cast<size_t>(index)]) return;
  const auto& item = bag[static_cast<size_t>(index)];
  const auto labels = Utils::Split(options, u";");
  std::vector<int32_t> values;
  for (int32_t i = 0; i < static_cast<int32_t>(labels.size()); ++i) values.push_back(ItemUseOptionId::Of(i));
  auto list = std::make_shared<OptionList>(item->index, labels, values);
  const auto& grid = window.bagGrids[0];
  if (!grid) return;
  grid->selectedIndex = item->index;
  if (item->index < 0 || item->index >= grid->itemCount * grid->columns) return;
  grid->ClampScrollIndex();
  const int32_t c = std::max(1, grid->columns);
  const int32_t r = std::max(1, grid->itemCount);
  const int32_t s = std::max(0, grid->scrollIndex);
  const int32_t row = grid->orientation != 0 ? item->index / c - s : item->index / r;
  const int32_t column = grid->orientation != 0 ? item->index % c : item->index % r - s;
  window.SetPopup(SizedEntity::ShowPopupMenu(&window, grid->cx + grid->itemSize * (column + 1),
                                             grid->cy + grid->itemSize * row, std::move(list)));
}

}  // namespace

void ItemMessageHandlers::OnReceiveItemUseOptions(Message& msg) {
  const int16_t index = msg.ReadShort();
  const std::u16string options = msg.ReadUTF();
  // A text whose length runs past the end offers nothing.
  if (msg.RanPastEnd()) {
    Utils::Println("[Nuvero-Bag] bad message -25: cut short");
    return;
  }
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return;
  UiContainer* top = game->GetTopWindow();
  if (auto* bagWindow = dynamic_cast<BagTabWindow*>(top)) {
    ShowBesideBagCell(*bagWindow, index, options);
  } else if (top == game.get()) {
    WindowRegistry::OpenOptionMenu(*game, u"", Utils::Split(options, u";"), ItemUseOptionId::MenuOwnerId);
  }
}

}  // namespace Nuvero::Game
