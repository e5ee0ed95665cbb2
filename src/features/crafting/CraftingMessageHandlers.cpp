/*
 * Turns the server's crafting replies into changes to the player's bag, silver and open crafting
 * windows. Register ties each command number to a static handler, which reads its message in the
 * order the fields were written. The handlers for enhancement, transfer, gear upgrade and stone
 * combining run inside CraftResultReader::Handle, change the bag first and then tell the newest
 * window of the matching kind, if one is open. That order matters because a window may take the
 * item it is handed back out of the bag.
 */
#include "features/crafting/CraftingMessageHandlers.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Message.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/crafting/CraftResultReader.h"
#include "features/crafting/CuongHoaWindow.h"
#include "features/crafting/DichChuyenTrangBiWindow.h"
#include "features/crafting/GhepDaWindow.h"
#include "features/crafting/HokageUpgradeWindows.h"
#include "features/crafting/ServerPreviewMessages.h"
#include "features/events/BachBaoRuongWindow.h"
#include "game/GameScreen.h"
#include "game/GeneralMessages.h"
#include "net/CommandTable.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

// Commands -62 and -51 share one handler. The RegisterSub entries are keyed by the GeneralMessages
// family plus a second number, so they are separate from the plain commands.
void CraftingMessageHandlers::Register(CommandTable& table) {
  table.Register(-96, OnReceiveLuyenBiKipResult);
  table.Register(-62, OnReceiveCostumeSplitResult);
  table.Register(-51, OnReceiveCostumeSplitResult);
  table.Register(-53, OnCombineResultElseVillageRanking);
  table.Register(-52, OnReceiveCostumeSplitPreview);
  table.Register(-57, OnSplitPreviewElseStorageBoxSlot);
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
  ServerPreviewMessages::Register(table);
  table.RegisterSub(GeneralMessages::Family, -16, BTinhLuyen);
  table.RegisterSub(GeneralMessages::Family, -39, OnReceiveLegacyTinhLuyenPreview);
  table.RegisterSub(GeneralMessages::Family, -38, OnReceiveLegacyTinhLuyenResult);
}

void CraftingMessageHandlers::OnReceiveCheTaoResult(Message& msg) {
  // Without a game screen nothing is read, so the player's crafting level and bag stay as they
  // were.
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return;
  try {
    const auto player = Character::GetInstance();
    // Each value is assigned as it is read. If a later read throws, the values already set stay
    // and the recipe list is not refreshed.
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
    // A negative slot means no talisman cell has to be emptied. The same test tells the window
    // whether one was spent.
    const int32_t talismanSlot = reader.ReadShort();
    if (talismanSlot >= 0) CraftResultReader::Empty(CraftResultReader::CheckedSlot(0, talismanSlot));
    if (auto* window = CraftResultReader::NewestWindow<DichChuyenTrangBiWindow>())
      window->OnTransferDone(source.item, target.item, talismanSlot >= 0);
  });
}

void CraftingMessageHandlers::OnReceiveHokageGearUpgradeResult(Message& msg) {
  CraftResultReader::Handle(msg, [](CraftResultReader& reader) {
    const auto upgraded = reader.ReadPlacedItem();
    // A count beyond the cells left drops the message whole; a cell outside the bag ends it with
    // the item stored and the cells before it emptied.
    const int32_t spent = reader.ReadCount(2);
    upgraded.Store();
    // Each cell is read and emptied in the same step, so the cells before a faulty one are already
    // gone when the reader stops.
    for (int32_t i = 0; i < spent; ++i)
      CraftResultReader::Empty(reader.ReadSlot(CraftResultReader::BagContainer));
    if (auto* window = CraftResultReader::NewestWindow<HokageUpgradeWindow>())
      window->OnUpgradeDone(upgraded.item);
  });
}

namespace {

void ApplyBalances(int64_t silver, int64_t lockedSilver) {
  const auto player = Character::GetInstance();
  player->UpdateBac(silver, false, false);
  player->UpdateBacKhoa(lockedSilver, false, false);
}

}  // namespace

void CraftingMessageHandlers::OnReceiveCuongHoaResult(Message& msg) {
  // Everything is read before anything is applied.
  CraftResultReader::Handle(msg, [](CraftResultReader& reader) {
    // The reads follow the layout of the message: two flags, two balances, the stone cells, the
    // talisman cell, then the piece. Moving one of them shifts each value after it.
    const bool success = reader.ReadBool();
    const bool levelDropped = reader.ReadBool();
    const int64_t silver = reader.ReadLong();
    const int64_t lockedSilver = reader.ReadLong();
    const auto stones = reader.ReadBagSlots();
    const int32_t talismanSlot = reader.ReadShort();
    // Stays empty when the slot is negative, so the Empty call below has no cell to clear for the
    // talisman.
    std::vector<ConsumedSlot> talisman;
    if (talismanSlot >= 0)
      talisman.push_back(CraftResultReader::CheckedSlot(CraftResultReader::BagContainer, talismanSlot));
    const auto piece = reader.ReadPlacedItem();
    ApplyBalances(silver, lockedSilver);
    CraftResultReader::Empty(stones);
    CraftResultReader::Empty(talisman);
    // Stored after the spent cells are emptied, so that clearing cannot remove the new piece. It
    // also has to come before OnEnhanceResult, which looks for this same object in its container
    // and takes it out.
    piece.Store();
    if (auto* window = CraftResultReader::NewestWindow<CuongHoaWindow>())
      window->OnEnhanceResult(success, levelDropped, piece.item, talismanSlot >= 0);
  });
}

void CraftingMessageHandlers::OnReceiveGhepDaResult(Message& msg) {
  CraftResultReader::Handle(msg, [](CraftResultReader& reader) {
    const int64_t silver = reader.ReadLong();
    const int64_t lockedSilver = reader.ReadLong();
    const auto stones = reader.ReadBagSlots();
    const auto stone = reader.ReadItem();
    // The new stone names its own bag cell. The cell is checked before the balances and the bag
    // change, so a bad index stops the handler with nothing applied.
    const auto cell = CraftResultReader::CheckedSlot(CraftResultReader::BagContainer, stone->index);
    ApplyBalances(silver, lockedSilver);
    CraftResultReader::Empty(stones);
    // Written after the used stones are emptied, so the result may land in a cell that one of them
    // held.
    Character::GetInstance()->arrItemBag[static_cast<size_t>(cell.index)] = stone;
    if (auto* window = CraftResultReader::NewestWindow<GhepDaWindow>()) {
      window->OnCombineResult(stone);
      return;
    }
    // With no combine window open, the result is announced as a message on the game screen
    // instead.
    const auto game = GameScreen::GetInstanceOrNull();
    if (!game) return;
    const auto templ = stone->GetItemTemplate();
    // A stone without a template is announced with an empty name. The colour has the same value as
    // CraftingColors::Yellow.
    game->ShowMessage(Caption::autoCombineInto + u" " + (templ ? templ->name : std::u16string()),
                      static_cast<int32_t>(0xFFFFF600u));
  });
}

}  // namespace Nuvero::Game
