#include "features/crafting/CraftingMessageHandlers.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Message.h"
#include "core/Utils.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/Caption.h"
#include "features/crafting/CombineWindows.h"
#include "features/crafting/CuongHoaWindow.h"
#include "features/crafting/DichChuyenTrangBiWindow.h"
#include "features/crafting/GhepDaWindow.h"
#include "features/events/BachBaoRuongWindow.h"
#include "features/events/EventMessageHandlers.h"
#include "game/GameScreen.h"
#include "net/CommandTable.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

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

void CraftingMessageHandlers::OnReceiveCostumeCombineResult(Message&) {}

void CraftingMessageHandlers::OnReceiveTachNgocKhamResult(Message&) {}

void CraftingMessageHandlers::OnReceiveKhamNgocResult(Message&) {}

void CraftingMessageHandlers::OnReceiveHokageGearUpgradeResult(Message&) {}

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
std::shared_ptr<Item> ReadPlacedItem(Message& msg) {
  auto item = std::make_shared<Item>();
  item->Read(msg);
  const int32_t container = msg.ReadByte();
  item->containerType = container;
  if (container == 2 || container == 3) {
    const auto templ = item->GetItemTemplate();
    if (!templ) throw std::out_of_range("placed item without a template");
    item->index = templ->type;
  }
  auto* array = Character::GetInstance()->GetItemArray(container);
  if (!array) throw std::out_of_range("placed item in container " + std::to_string(container));
  array->at(static_cast<size_t>(item->index)) = item;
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

void CraftingMessageHandlers::OnReceiveTachCuongHoaResult(Message&) {}

void CraftingMessageHandlers::OnReceiveNangCapBuaNoResult(Message&) {}

namespace {

// The balances and the used-up bag cells at the head of the enhancement and stone results.
struct SpentStones {
  int64_t silver = 0;
  int64_t lockedSilver = 0;
  std::vector<size_t> emptiedCells;
};

// Reads the balances and the bag cells; a cell outside the bag throws before anything changes.
SpentStones ReadSpentStones(Message& msg) {
  SpentStones spent;
  spent.silver = msg.ReadLong();
  spent.lockedSilver = msg.ReadLong();
  const int32_t count = msg.ReadByte();
  const auto& bag = Character::GetInstance()->arrItemBag;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t cell = msg.ReadShort();
    if (cell < 0 || static_cast<size_t>(cell) >= bag.size())
      throw std::out_of_range("stone cell " + std::to_string(cell));
    spent.emptiedCells.push_back(static_cast<size_t>(cell));
  }
  return spent;
}

void Apply(const SpentStones& spent) {
  const auto player = Character::GetInstance();
  player->UpdateBac(spent.silver, false, false);
  player->UpdateBacKhoa(spent.lockedSilver, false, false);
  for (const size_t cell : spent.emptiedCells) player->arrItemBag[cell].reset();
}

}  // namespace

void CraftingMessageHandlers::OnReceiveCuongHoaResult(Message& msg) {
  try {
    const bool success = msg.ReadBoolean();
    const bool levelDropped = msg.ReadBoolean();
    const auto spent = ReadSpentStones(msg);
    const int32_t talismanSlot = msg.ReadShort();
    auto& bag = Character::GetInstance()->arrItemBag;
    if (talismanSlot >= 0 && static_cast<size_t>(talismanSlot) >= bag.size())
      throw std::out_of_range("talisman cell " + std::to_string(talismanSlot));
    // The piece is the last field: it is stored only once the whole answer has been read.
    const auto piece = ReadPlacedItem(msg);
    Apply(spent);
    if (talismanSlot >= 0) bag[static_cast<size_t>(talismanSlot)].reset();
    const auto game = GameScreen::GetInstanceOrNull();
    if (!game) return;
    if (auto* window = NewestWindow<CuongHoaWindow>(*game))
      window->OnEnhanceResult(success, levelDropped, piece, talismanSlot >= 0);
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.OnReceiveCuongHoaResult");
  }
}

void CraftingMessageHandlers::OnReceiveGhepDaResult(Message& msg) {
  try {
    const auto spent = ReadSpentStones(msg);
    auto stone = std::make_shared<Item>();
    stone->Read(msg);
    auto& bag = Character::GetInstance()->arrItemBag;
    if (stone->index < 0 || static_cast<size_t>(stone->index) >= bag.size())
      throw std::out_of_range("combined stone cell " + std::to_string(stone->index));
    Apply(spent);
    bag[static_cast<size_t>(stone->index)] = stone;
    const auto game = GameScreen::GetInstanceOrNull();
    if (!game) return;
    if (auto* window = NewestWindow<GhepDaWindow>(*game)) {
      window->OnCombineResult(stone);
      return;
    }
    const auto templ = stone->GetItemTemplate();
    game->ShowMessage(Caption::autoCombineInto + u" " + (templ ? templ->name : std::u16string()),
                      static_cast<int32_t>(0xFFFFF600u));
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.OnReceiveGhepDaResult");
  }
}

}  // namespace Nuvero::Game
