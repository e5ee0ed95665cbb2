/*
 * Decodes the server's messages for the combine and exchange windows and hands the values to a
 * window. An opening is read to its end and checked before a window is built from it. The four
 * answers run inside CraftResultReader::Handle and look up the newest window of their kind only
 * after reading their fields. The two results also store the returned item and empty the used
 * cells before that lookup, so the containers change even when the window has been closed
 * meanwhile.
 */
#include "features/crafting/ServerPreviewMessages.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Message.h"
#include "data/Item.h"
#include "features/crafting/CraftResultReader.h"
#include "features/crafting/DoiDoWindow.h"
#include "features/crafting/GhepDoWindow.h"
#include "game/GameScreen.h"
#include "game/GeneralMessages.h"
#include "net/CommandTable.h"

namespace Nuvero::Game {

namespace {

// A count of entries of `bytesEach` bytes that must fit what is left; a negative count fails.
int32_t ReadOpeningCount(Message& msg, int32_t count, int32_t bytesEach, const char* what) {
  // The count was read while the call's arguments were evaluated, so Available() is what follows
  // it. The product is taken in 64 bits so that a large count cannot wrap to a small one. Three
  // entries of 2 bytes with 5 bytes left need 6 and throw; a count of 0 passes.
  if (count < 0 || static_cast<int64_t>(count) * bytesEach > msg.Available())
    throw std::out_of_range(std::string(what) + " count " + std::to_string(count) + " does not fit");
  return count;
}

void RequireWholeOpening(const Message& msg, const char* what) {
  // Looks at a flag the earlier reads leave behind, so it belongs after the last field and before
  // the values are used.
  if (msg.RanPastEnd()) throw std::out_of_range(std::string(what) + " cut short");
}

// A preview answer: short bag index, bool ok, then the item (and with `withCount` a short count
// of identical items) or the refusal's text.
struct PreviewAnswer {
  // Only one of `preview` and `errorText` is filled, depending on `ok`. `sameItemCount` stays 0
  // after a refusal and for answers read without a count.
  int32_t bagIndex = 0;
  bool ok = false;
  std::shared_ptr<Item> preview;
  int32_t sameItemCount = 0;
  std::u16string errorText;
};

PreviewAnswer ReadPreview(CraftResultReader& reader, Message& msg, bool withCount) {
  PreviewAnswer answer;
  answer.bagIndex = reader.ReadShort();
  answer.ok = reader.ReadBool();
  // The two outcomes have different layouts, so reading the wrong branch would misread the rest of
  // the message.
  if (answer.ok) {
    answer.preview = reader.ReadItem();
    if (withCount) answer.sameItemCount = reader.ReadShort();
  } else {
    answer.errorText = msg.ReadUTF();
  }
  return answer;
}

}  // namespace

void ServerPreviewMessages::Register(CommandTable& table) {
  // Binds the four answers to sub-commands of one family; the two openings are not bound here.
  table.RegisterSub(GeneralMessages::Family, GhepDoWindow::SUB_GHEP, BGhepDo);
  table.RegisterSub(GeneralMessages::Family, GhepDoWindow::SUB_XEM_TRUOC, BGhepDoXemTruoc);
  table.RegisterSub(GeneralMessages::Family, DoiDoWindow::SUB_XEM_TRUOC, BDoiDoXemTruoc);
  table.RegisterSub(GeneralMessages::Family, DoiDoWindow::SUB_DOI, BDoiDo);
}

void ServerPreviewMessages::MoGhepDo(Message& msg) {
  auto guide = msg.ReadUTF();
  const int32_t typeCount = ReadOpeningCount(msg, msg.ReadByte(), 1, "type");
  std::vector<int32_t> types;
  for (int32_t i = 0; i < typeCount; ++i) types.push_back(msg.ReadByte());
  const int32_t maxLevel = msg.ReadByte();
  const int32_t maxCombines = msg.ReadByte();
  const int32_t rateCount = ReadOpeningCount(msg, msg.ReadByte(), 2, "rate");
  std::vector<std::vector<int32_t>> rates;
  for (int32_t i = 0; i < rateCount; ++i) {
    const int32_t pieces = msg.ReadByte();
    // Each row is {pieces, value} in message order: the bytes 3 and 50 become {3, 50}. The first
    // byte is read in its own statement, which fixes that order.
    rates.push_back({pieces, msg.ReadByte()});
  }
  auto failureNote = msg.ReadUTF();
  auto note = msg.ReadUTF();
  // The count checks cover the lists only. This one also catches the levels and the two closing
  // texts, before a window exists.
  RequireWholeOpening(msg, "combine opening");
  auto game = GameScreen::GetInstance();
  game->OpenWindow(MakeBagTabWindow<GhepDoWindow>(game.get(), std::move(guide), std::move(types), maxLevel,
                                                  maxCombines, std::move(rates), std::move(failureNote),
                                                  std::move(note)));
}

void ServerPreviewMessages::MoDoiDo(Message& msg) {
  auto guide = msg.ReadUTF();
  const int32_t crystalId = msg.ReadShort();
  const int32_t crystalCount = msg.ReadInt();
  const int64_t silverFee = msg.ReadLong();
  const int32_t maxMaterials = msg.ReadByte();
  // The ids are shorts, hence 2 bytes each: 4 ids need 8 bytes to be left after the count.
  const int32_t idCount = ReadOpeningCount(msg, msg.ReadShort(), 2, "item id");
  std::vector<int32_t> ids;
  for (int32_t i = 0; i < idCount; ++i) ids.push_back(msg.ReadShort());
  auto note = msg.ReadUTF();
  RequireWholeOpening(msg, "exchange opening");
  auto game = GameScreen::GetInstance();
  game->OpenWindow(MakeBagTabWindow<DoiDoWindow>(game.get(), std::move(guide), crystalId, crystalCount,
                                                 silverFee, maxMaterials, std::move(ids), std::move(note)));
}

void ServerPreviewMessages::BGhepDoXemTruoc(Message& msg) {
  CraftResultReader::Handle(
      msg,
      [&msg](CraftResultReader& reader) {
        // Reads the answer even when no window is open. The bag index goes along so that the
        // window can compare it with the preview it awaits, see ServerPreviewWindow::IsAwaited.
        const auto answer = ReadPreview(reader, msg, true);
        if (auto* window = CraftResultReader::NewestWindow<GhepDoWindow>())
          window->NhanXemTruoc(answer.bagIndex, answer.ok, answer.preview, answer.sameItemCount,
                               answer.errorText);
      },
      "GameScreen.BGhepDoXemTruoc");
}

void ServerPreviewMessages::BGhepDo(Message& msg) {
  CraftResultReader::Handle(
      msg,
      [](CraftResultReader& reader) {
        const bool success = reader.ReadBool();
        // Separate from `success`: an item can come with either outcome, and without one
        // `resultItem` stays null.
        const bool hasItem = reader.ReadBool();
        std::shared_ptr<Item> resultItem;
        if (hasItem) {
          const auto record = reader.ReadContainerThenItem(CraftResultReader::Cell::RecordIndex);
          record.Store();
          resultItem = record.item;
        }
        // Each pair is a byte container and a short cell.
        const int32_t lostCount = reader.ReadCount(3);
        std::vector<int32_t> emptiedBagCells;
        for (int32_t i = 0; i < lostCount; ++i) {
          const auto slot = reader.ReadContainerSlot(CraftResultReader::Container::Exact);
          CraftResultReader::Empty(slot);
          // Each listed cell is emptied, but only bag cells are reported by index. With three lost
          // items, two of them in the bag, the window gets a count of 3 and two indexes.
          if (slot.container == CraftResultReader::BagContainer) emptiedBagCells.push_back(slot.index);
        }
        if (auto* window = CraftResultReader::NewestWindow<GhepDoWindow>())
          window->NhanKetQua(success, resultItem, lostCount, emptiedBagCells);
      },
      "GameScreen.BGhepDo");
}

void ServerPreviewMessages::BDoiDoXemTruoc(Message& msg) {
  CraftResultReader::Handle(
      msg,
      [&msg](CraftResultReader& reader) {
        const auto answer = ReadPreview(reader, msg, false);
        if (auto* window = CraftResultReader::NewestWindow<DoiDoWindow>())
          window->NhanXemTruoc(answer.bagIndex, answer.ok, answer.preview, answer.errorText);
      },
      "GameScreen.BDoiDoXemTruoc");
}

void ServerPreviewMessages::BDoiDo(Message& msg) {
  CraftResultReader::Handle(
      msg,
      [](CraftResultReader& reader) {
        // The flag has to be consumed so that the entry count is read from its own place.
        reader.ReadBool();
        // Entry 0 is at least a container and an item's template id, the others three bytes.
        const int32_t entryCount = reader.ReadCount(3);
        std::shared_ptr<Item> resultItem;
        std::vector<int16_t> consumed;
        for (int32_t i = 0; i < entryCount; ++i) {
          // Entry 0 has its own layout, a container and a whole item, while the later ones name
          // only a cell to empty. Three entries give one result and two consumed indexes; zero
          // entries leave the result null and the list empty.
          if (i == 0) {
            const auto record = reader.ReadContainerThenItem(CraftResultReader::Cell::RecordIndex);
            record.Store();
            resultItem = record.item;
            continue;
          }
          const auto slot = reader.ReadContainerSlot(CraftResultReader::Container::Exact);
          CraftResultReader::Empty(slot);
          consumed.push_back(static_cast<int16_t>(slot.index));
        }
        if (auto* window = CraftResultReader::NewestWindow<DoiDoWindow>())
          window->NhanKetQua(resultItem, consumed);
      },
      "GameScreen.BDoiDo");
}

}  // namespace Nuvero::Game
