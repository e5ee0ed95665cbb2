/*
 * Shows exchange rows taken from a server page or, failing that, from a local file, and sends
 * exchanges for server rows only. Construction settles which source fills `db` before Setup runs.
 * The overrides that supply inputs and rewards prefer the records the server sent and otherwise
 * fall back to ids from the file. Two tab numbers are kept apart: `tabIndex` follows the taps,
 * while `rowsTabIndex` stays on the tab the window was opened with and is the one named in
 * exchanges.
 */
#include "features/shops/Npc77ExchangeWindow.h"

#include <exception>

#include "core/DecimalParser.h"
#include "core/Errors.h"
#include "core/Message.h"
#include "core/OnceLog.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "net/GameService.h"
#include "render/SizedEntity.h"
#include "ui/Popup.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game {

// Both public constructors end in the private one, where a null message stands for no server page.
Npc77ExchangeWindow::Npc77ExchangeWindow(MainScreen* screen, Message& msg, int32_t tab)
    : Npc77ExchangeWindow(screen, &msg, tab) {}

Npc77ExchangeWindow::Npc77ExchangeWindow(MainScreen* screen) : Npc77ExchangeWindow(screen, nullptr, 0) {}

// The base gets a default-built Npc77ClientDb, which reads no file; the file is opened only when
// the page is refused. Setup comes last, once `db` has its final content.
Npc77ExchangeWindow::Npc77ExchangeWindow(MainScreen* screen, Message* msg, int32_t tab)
    : NpcExchangeWindow(screen, Npc77ClientDb(), tab), rowsTabIndex(tab) {
  if (!ReadServerData(msg)) {
    try {
      db = Npc77ClientDb::Load();
    } catch (const std::exception& error) {
      Utils::Println(error, "Npc77ExchangeWindow.Load");
      // Leaves the default title, tabs and note with no recipes, since this database's policy has
      // no default ones.
      db = Npc77ClientDb();
    }
  }
  Setup();
}

std::shared_ptr<Item> Npc77ExchangeWindow::ReadItem(Message& msg) {
  auto item = std::make_shared<Item>();
  item->Read(msg);
  return item;
}

bool Npc77ExchangeWindow::ReadServerData(Message* msg) {
  if (msg == nullptr) return false;
  try {
    // Everything is read into a local page and moved into `db` only at the end, so an exception
    // halfway leaves `db` as it was.
    Npc77ClientDb page;
    page.title = msg->ReadUTF();
    page.tabs = Npc77ClientDb::SplitClean(msg->ReadUTF(), u"|");
    page.note = msg->ReadUTF();
    // The byte is signed: 127 is the highest count, and a raw 128 arrives as -128 and is refused.
    const int8_t count = msg->ReadByte();
    if (count < 0) throw InvalidDataException("negative recipe count " + std::to_string(count));
    page.recipes.clear();
    for (int32_t r = 0; r < count; ++r) {
      // The value is dropped but must still be read, or every later field would be taken from the
      // wrong place. The recipe is filed under `tabIndex` instead.
      msg->ReadByte();
      const int8_t n = msg->ReadByte();
      if (n < 0) throw InvalidDataException("negative input count " + std::to_string(n));
      std::vector<std::shared_ptr<Item>> inputs;
      for (int32_t i = 0; i < n; ++i) inputs.push_back(ReadItem(*msg));
      std::vector<int32_t> haves;
      // The counts follow as a block after all the items, so this loop cannot be merged with the
      // one above.
      for (int32_t i = 0; i < n; ++i) haves.push_back(msg->ReadInt());
      auto reward = ReadItem(*msg);
      auto text = msg->ReadUTF();
      page.recipes.push_back(std::make_shared<Npc77Recipe>(tabIndex, std::move(inputs), std::move(haves),
                                                           std::move(reward), std::move(text)));
      // Ends the loop at the first recipe past the end instead of building up to 127 filled with
      // zeros; the check below then refuses the page.
      if (msg->RanPastEnd()) break;
    }
    // Reading past the end gives zeros and empty texts: such a page is not the server's.
    if (msg->RanPastEnd()) throw InvalidDataException("the page ends early");
    db = std::move(page);
    return true;
  } catch (const std::exception& error) {
    Utils::Println(error, "Npc77ExchangeWindow.ReadServerData");
    return false;
  }
}

int32_t Npc77ExchangeWindow::InputCount(const Npc77Recipe& recipe) const {
  return static_cast<int32_t>(recipe.HasServerItems() ? recipe.inputItems->size() : recipe.inputIds.size());
}

std::shared_ptr<Item> Npc77ExchangeWindow::InputItem(const Npc77Recipe& recipe, int32_t i) const {
  if (recipe.HasServerItems()) return recipe.inputItems->at(static_cast<size_t>(i));
  return NpcExchangeWindow::InputItem(recipe, i);
}

int32_t Npc77ExchangeWindow::InputHave(const Npc77Recipe& recipe, int32_t i) const {
  const auto k = static_cast<size_t>(i);
  // The server's count wins. Without one for this slot, the bag is counted by item id, and a
  // missing item counts as 0.
  if (recipe.inputHaves && k < recipe.inputHaves->size()) return (*recipe.inputHaves)[k];
  const auto item = InputItem(recipe, i);
  return item ? db.CountItem(item->id) : 0;
}

std::shared_ptr<Item> Npc77ExchangeWindow::RewardItem(const Npc77Recipe& recipe) const {
  return recipe.rewardItem ? recipe.rewardItem : NpcExchangeWindow::RewardItem(recipe);
}

// The item is drawn only if its id points at a loaded template: with 5 templates, ids 0 to 4 can
// qualify. Otherwise the slot gets no item and shows the id as text, or nothing for a null item.
void Npc77ExchangeWindow::DrawItemIcon(Graphics& g, int32_t x, int32_t y, const std::shared_ptr<Item>& item) {
  bool hasTemplate = false;
  try {
    const auto& templates = DataCenter::GetInstance().itemTemplates;
    hasTemplate = item && item->id >= 0 && static_cast<size_t>(item->id) < templates.size() &&
                  templates[static_cast<size_t>(item->id)] != nullptr;
  } catch (const std::exception&) {
    hasTemplate = false;
  }
  if (hasTemplate) {
    SizedEntity::PaintItemSlot(g, x, y, item, false);
  } else {
    SizedEntity::PaintItemSlot(g, x, y, nullptr, false, item ? DecimalParser::ToText(item->id) : u"");
  }
}

void Npc77ExchangeWindow::OnTabTapped(int32_t tab) {
  // The tab labels come from the page or file and may outnumber the tabs that can be requested;
  // taps on the extra ones are ignored.
  if (tab < 0 || tab >= RequestTabCount) return;
  tabIndex = tab;
  RequestTab(tab);
}

void Npc77ExchangeWindow::RequestTab(int32_t tab) {
  try {
    GameService::OpenEventExchangeTab(tab);
  } catch (const std::exception& error) {
    Utils::Println(error, "Npc77ExchangeWindow.RequestTab");
  }
}

bool Npc77ExchangeWindow::CanExchange(const Npc77Recipe& recipe) const {
  if (!recipe.HasServerItems()) {
    OnceLog::Println("[Nuvero-Shop] Cong thuc tu file NPC 77 chi de xem, khong gui yeu cau doi.");
    return false;
  }
  // Server rows opened on a tab outside 0 to 3 can be looked at but not exchanged.
  return rowsTabIndex >= 0 && rowsTabIndex < RequestTabCount;
}

void Npc77ExchangeWindow::ExchangeItem(int32_t recipeIndex) {
  // Uses the rows' tab, not the tapped one: opened on tab 0 and tapped on 2, the window still
  // sends 0 for the rows it holds.
  GameService::ExchangeEventItem(rowsTabIndex, recipeIndex);
}

void Npc77ExchangeWindow::OnSlotTapped(const TouchRegion& region, const RowTarget& target) {
  const Npc77Recipe& recipe = *tabRecipes.at(static_cast<size_t>(target.row));
  std::shared_ptr<Item> item;
  if (target.kind == RowTarget::Kind::Input) {
    // Inputs of file recipes have no item record to show, so a tap on them does nothing.
    if (!recipe.HasServerItems() || target.slot >= static_cast<int32_t>(recipe.inputItems->size())) return;
    item = recipe.inputItems->at(static_cast<size_t>(target.slot));
  } else {
    item = recipe.rewardItem;
  }
  // Holding the old popup keeps it alive until the new one is known; it is removed only if
  // ShowItemInfo returned a different one.
  const auto old = popup;
  auto shown = SizedEntity::ShowItemInfo(this, region.left, region.top, slotSize, item);
  if (old && old != shown) RemoveControl(old.get());
  popup = std::move(shown);
}

}  // namespace Nuvero::Game
