#include "features/crafting/CraftingMessageHandlers.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "core/Message.h"
#include "core/Utils.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/crafting/CombineWindows.h"
#include "features/crafting/CraftResultReader.h"
#include "features/crafting/DichChuyenTrangBiWindow.h"
#include "features/crafting/HokageUpgradeWindows.h"
#include "features/events/BachBaoRuongWindow.h"
#include "features/events/EventMessageHandlers.h"
#include "game/GameScreen.h"
#include "game/GeneralMessages.h"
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
  table.RegisterSub(GeneralMessages::Family, -69, OnReceiveKhamNgocExtraSlots);
  table.RegisterSub(GeneralMessages::Family, -16, BTinhLuyen);
  table.RegisterSub(GeneralMessages::Family, -39, OnReceiveLegacyTinhLuyenPreview);
  table.RegisterSub(GeneralMessages::Family, -38, OnReceiveLegacyTinhLuyenResult);
}

void CraftingMessageHandlers::OnReceiveLuyenBiKipResult(Message&) {}

void CraftingMessageHandlers::OnReceiveCostumeSplitResult(Message&) {}

void CraftingMessageHandlers::OnCombineResultElseVillageRanking(Message& msg) {
  // Under the tanto combine window the command is that window's result.
  const auto game = GameScreen::GetInstanceOrNull();
  if (game && dynamic_cast<GhepTantoWindow*>(game->topWindow) != nullptr) {
    OnReceiveCostumeCombineResult(msg);
    return;
  }
  EventMessageHandlers::OnReceiveVillageBattlefieldRanking(msg);
}

void CraftingMessageHandlers::OnReceiveCostumeSplitPreview(Message&) {}

void CraftingMessageHandlers::OnReceiveTachNgocKhamResult(Message&) {}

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

void CraftingMessageHandlers::OnReceiveDichChuyenTrangBiResult(Message& msg) {
  // What was stored before a fault stays.
  CraftResultReader::Handle(msg, [](CraftResultReader& reader) {
    const auto source = reader.ReadPlacedItem();
    source.Store();
    const auto target = reader.ReadPlacedItem();
    target.Store();
    const int32_t talismanSlot = reader.ReadShort();
    if (talismanSlot >= 0) CraftResultReader::Empty(CraftResultReader::CheckedSlot(0, talismanSlot));
    if (auto* window = CraftResultReader::NewestWindow<DichChuyenTrangBiWindow>())
      window->OnTransferDone(source.item, target.item, talismanSlot >= 0);
  });
}

void CraftingMessageHandlers::OnReceiveCostumeCombineResult(Message& msg) {
  CraftResultReader::Handle(msg, [](CraftResultReader& reader) {
    // Each entry opens with its container code: the combined item first, then the cells used up.
    const int32_t count = reader.ReadCount(3);
    std::optional<PlacedItemRecord> combined;
    std::vector<ConsumedSlot> consumed;
    for (int32_t i = 0; i < count; ++i) {
      if (i == 0) {
        combined = reader.ReadContainerThenItem(CraftResultReader::Cell::WornByType);
      } else {
        consumed.push_back(reader.ReadContainerSlot(CraftResultReader::Container::WornElseBag));
      }
    }
    if (!combined) return;
    combined->Store();
    CraftResultReader::Empty(consumed);
    if (auto* window = CraftResultReader::NewestWindow<CombineWindow>())
      window->OnCombineDone(combined->item);
  });
}

void CraftingMessageHandlers::OnReceiveHokageGearUpgradeResult(Message& msg) {
  CraftResultReader::Handle(msg, [](CraftResultReader& reader) {
    const auto upgraded = reader.ReadPlacedItem();
    const auto gems = reader.ReadBagSlots();
    upgraded.Store();
    CraftResultReader::Empty(gems);
    if (auto* window = CraftResultReader::NewestWindow<HokageUpgradeWindow>())
      window->OnUpgradeDone(upgraded.item);
  });
}

void CraftingMessageHandlers::OnReceiveTachCuongHoaResult(Message&) {}

void CraftingMessageHandlers::OnReceiveNangCapBuaNoResult(Message&) {}

void CraftingMessageHandlers::OnReceiveCuongHoaResult(Message&) {}

void CraftingMessageHandlers::OnReceiveGhepDaResult(Message&) {}

}  // namespace Nuvero::Game
