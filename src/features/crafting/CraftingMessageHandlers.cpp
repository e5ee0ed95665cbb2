#include "features/crafting/CraftingMessageHandlers.h"

#include <stdexcept>
#include <string>

#include "core/Message.h"
#include "core/Utils.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/crafting/CombineWindows.h"
#include "features/crafting/DichChuyenTrangBiWindow.h"
#include "features/crafting/HokageUpgradeWindows.h"
#include "features/events/BachBaoRuongWindow.h"
#include "features/events/EventMessageHandlers.h"
#include "game/GameScreen.h"
#include "net/CommandTable.h"
#include "world/Character.h"

namespace Nuvero::Game {

void CraftingMessageHandlers::Register(CommandTable& table) {
  table.Register(-96, OnReceiveLuyenBiKipResult);
  table.Register(-62, OnReceiveCostumeSplitResult);
  table.Register(-51, OnReceiveCostumeSplitResult);
  table.Register(-53, OnCombineResultElseVillageRanking);
  table.Register(-52, OnReceiveCostumeSplitPreview);
  table.Register(-50, OnReceiveCostumeCombineResult);
  table.Register(-47, OnReceiveTachNgocKhamResult);
  table.Register(-46, OnReceiveKhamNgocResult);
  table.Register(-35, OnReceiveHokageGearUpgradeResult);
  table.Register(-24, OnReceiveCheTaoResult);
  table.Register(104, OnReceiveDichChuyenTrangBiResult);
  table.Register(105, OnReceiveTachCuongHoaResult);
  table.Register(106, OnReceiveNangCapBuaNoResult);
  table.Register(107, OnReceiveCuongHoaResult);
  table.Register(108, OnReceiveGhepDaResult);
}

void CraftingMessageHandlers::OnReceiveLuyenBiKipResult(Message&) {}

void CraftingMessageHandlers::OnReceiveCostumeSplitResult(Message&) {}

void CraftingMessageHandlers::OnCombineResultElseVillageRanking(Message& msg) {
  // Under the costume combine window the command is that window's result.
  const auto game = GameScreen::GetInstanceOrNull();
  if (game && dynamic_cast<GhepTantoWindow*>(game->topWindow) != nullptr) {
    OnReceiveCostumeCombineResult(msg);
    return;
  }
  EventMessageHandlers::OnReceiveVillageBattlefieldRanking(msg);
}

void CraftingMessageHandlers::OnReceiveCostumeSplitPreview(Message&) {}


void CraftingMessageHandlers::OnReceiveTachNgocKhamResult(Message&) {}

void CraftingMessageHandlers::OnReceiveKhamNgocResult(Message&) {}


void CraftingMessageHandlers::OnReceiveCheTaoResult(Message& msg) {
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return;
  try {
    const auto player = Character::GetInstance();
    player->levelCheTao = msg.ReadInt();
    player->hoatLuc = msg.ReadInt();
    BachBaoRuongWindow::ReadBagItems(msg);
    // The first chest window of the stack, bottom first, shows the new recipe list.
    for (const auto& window : game->windowStack) {
      if (auto* chest = dynamic_cast<BachBaoRuongWindow*>(window.get())) {
        chest->RefreshRecipeCombo();
        break;
      }
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.OnReceiveCheTaoResult");
  }
}

namespace {

// A crafting result's item followed by its container code, stored in that container: worn
// pieces at their template type, the others at the index of the record. Throws for a container
// without an array or an index outside it, before anything is stored.
void StorePlacedItem(const std::shared_ptr<Item>& item, int32_t container) {
  item->containerType = container;
  if (container == 2 || container == 3) {
    const auto templ = item->GetItemTemplate();
    if (!templ) throw std::out_of_range("placed item without a template");
    item->index = templ->type;
  }
  auto* array = Character::GetInstance()->GetItemArray(container);
  if (!array) throw std::out_of_range("placed item in container " + std::to_string(container));
  array->at(static_cast<size_t>(item->index)) = item;
}

std::shared_ptr<Item> ReadPlacedItem(Message& msg) {
  auto item = std::make_shared<Item>();
  item->Read(msg);
  StorePlacedItem(item, msg.ReadByte());
  return item;
}

// The newest window of a type on the game screen's stack: a popup or dialog over it does not
// hide it from its result.
template <class TWindow>
TWindow* NewestWindow(GameScreen& game) {
  for (auto it = game.windowStack.rbegin(); it != game.windowStack.rend(); ++it) {
    if (auto* window = dynamic_cast<TWindow*>(it->get())) return window;
  }
  return nullptr;
}

}  // namespace

void CraftingMessageHandlers::OnReceiveDichChuyenTrangBiResult(Message& msg) {
  try {
    const auto source = ReadPlacedItem(msg);
    const auto target = ReadPlacedItem(msg);
    const int32_t talismanSlot = msg.ReadShort();
    auto& bag = Character::GetInstance()->arrItemBag;
    if (talismanSlot >= 0) bag.at(static_cast<size_t>(talismanSlot)) = nullptr;
    const auto game = GameScreen::GetInstanceOrNull();
    if (!game) return;
    if (auto* window = NewestWindow<DichChuyenTrangBiWindow>(*game))
      window->OnTransferDone(source, target, talismanSlot >= 0);
  } catch (const std::exception& error) {
    // What was stored before the fault stays.
    Utils::Println(error, "GameScreen.OnReceiveDichChuyenTrangBiResult");
  }
}

void CraftingMessageHandlers::OnReceiveCostumeCombineResult(Message& msg) {
  try {
    auto& player = *Character::GetInstance();
    const int32_t count = msg.ReadByte();
    std::shared_ptr<Item> combined;
    for (int32_t i = 0; i < count; ++i) {
      const int32_t container = msg.ReadByte();
      if (i == 0) {
        combined = std::make_shared<Item>();
        combined->Read(msg);
        StorePlacedItem(combined, container);
        continue;
      }
      const int32_t index = msg.ReadShort();
      auto* array = container == 2 || container == 3 ? player.GetItemArray(container) : &player.arrItemBag;
      if (array && index >= 0 && static_cast<size_t>(index) < array->size())
        (*array)[static_cast<size_t>(index)] = nullptr;
      if (container == 2) player.CapNhatEffect100();
    }
    const auto game = GameScreen::GetInstanceOrNull();
    if (!game || !combined) return;
    if (auto* window = NewestWindow<CombineWindow>(*game)) window->OnCombineDone(combined);
  } catch (const std::exception&) {
    // What was stored before the fault stays.
  }
}

void CraftingMessageHandlers::OnReceiveHokageGearUpgradeResult(Message& msg) {
  try {
    const auto item = ReadPlacedItem(msg);
    const int32_t count = msg.ReadByte();
    auto& bag = Character::GetInstance()->arrItemBag;
    for (int32_t i = 0; i < count; ++i) {
      const int32_t index = msg.ReadShort();
      if (index >= 0 && static_cast<size_t>(index) < bag.size()) bag[static_cast<size_t>(index)] = nullptr;
    }
    const auto game = GameScreen::GetInstanceOrNull();
    if (!game) return;
    if (auto* window = NewestWindow<HokageUpgradeWindow>(*game)) window->OnUpgradeDone(item);
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.OnReceiveHokageGearUpgradeResult");
  }
}

void CraftingMessageHandlers::OnReceiveTachCuongHoaResult(Message&) {}

void CraftingMessageHandlers::OnReceiveNangCapBuaNoResult(Message&) {}

void CraftingMessageHandlers::OnReceiveCuongHoaResult(Message&) {}

void CraftingMessageHandlers::OnReceiveGhepDaResult(Message&) {}

}  // namespace Nuvero::Game
