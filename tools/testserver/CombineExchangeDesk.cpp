/*
 * Opens the combine and exchange windows and answers the requests made from them. EventFrame
 * builds the opening frames under command 122, while Answer handles the previews and the final
 * actions under command -123. Everything is static and nothing is remembered: a request's cells
 * are echoed without checking what lies in them, and no earlier preview is needed. Requests that
 * are too short or of another kind get an empty list.
 */
#include "testserver/CombineExchangeDesk.h"

#include "core/DataWriter.h"
#include "testserver/RequestBytes.h"
#include "testserver/ServerFrames.h"
#include "testserver/ServerRecords.h"

namespace Nuvero::Tools {

namespace {

using RequestBytes::ShortAt;

using Game::DataWriter;

void WriteSword(DataWriter& body, int16_t templateId, int16_t cell) {
  ServerRecords::BagItem item;
  item.templateId = templateId;
  item.worn = true;
  item.bagIndex = cell;
  ServerRecords::WriteBagItem(body, item);
}

std::vector<uint8_t> Reply(const DataWriter& body) {
  return ServerFrames::Plain(CombineExchangeDesk::General, body.ToByteArray());
}

std::vector<uint8_t> CombineOpening() {
  DataWriter body;
  // An open-function id under command 122. These ids overlap with the sub-commands of -123: -12
  // opens the exchange here but asks for a combine preview there, so the two sets can't be
  // swapped.
  body.WriteByte(-13);
  body.WriteUTF(
      u"Đặt 2 đến 4 vũ khí giống nhau. Ghép thành công thì chỉ số gốc của món chính x2; "
      u"ghép thất bại có thể mất nguyên liệu.");
  body.WriteByte(1);
  body.WriteByte(1);  // weapons
  body.WriteByte(15);
  body.WriteByte(3);
  body.WriteByte(3);
  // Pieces and success rate in percent, as byte pairs. The 3 written just before is the number of
  // pairs and must change along with this list.
  for (const auto& [pieces, rate] : {std::pair{2, 100}, std::pair{3, 50}, std::pair{4, 30}}) {
    body.WriteByte(pieces);
    body.WriteByte(rate);
  }
  body.WriteUTF(u"Thất bại sẽ mất một số nguyên liệu.");
  body.WriteUTF(u"Đồ sau khi ghép sẽ bị khóa.");
  return ServerFrames::Plain(122, body.ToByteArray());
}

std::vector<uint8_t> ExchangeOpening() {
  DataWriter body;
  body.WriteByte(-12);
  body.WriteUTF(u"Đặt 1 trang bị 6x và đủ Tinh thể để đổi lấy 1 trang bị 7x ngẫu nhiên.");
  body.WriteShort(CombineExchangeDesk::Crystal);
  body.WriteInt(30);
  body.WriteLong(500);
  body.WriteByte(9);
  // The number of template ids that follow, one for each sword accepted.
  body.WriteShort(2);
  body.WriteShort(CombineExchangeDesk::WoodenSword);
  body.WriteShort(CombineExchangeDesk::IronSword);
  body.WriteUTF(u"Đồ 7x nhận được sẽ bị khóa.");
  return ServerFrames::Plain(122, body.ToByteArray());
}

// The (container, cell) pairs after a byte count, from `at`; none when cut short.
std::optional<std::vector<std::pair<int8_t, int16_t>>> Slots(const std::vector<uint8_t>& p, size_t at) {
  if (p.size() <= at) return std::nullopt;
  const auto count = static_cast<int8_t>(p[at]);
  // The count is read as signed, so a byte of 128 or more turns negative and is refused along with
  // zero. With `at` 1 and two slots, the payload needs 1 + 1 + 6 = 8 bytes. A returned list
  // therefore has at least one entry, which Answer relies on when it takes the front.
  if (count < 1 || p.size() < at + 1 + 3 * static_cast<size_t>(count)) return std::nullopt;
  std::vector<std::pair<int8_t, int16_t>> slots;
  for (int8_t i = 0; i < count; ++i) {
    const size_t first = at + 1 + 3 * static_cast<size_t>(i);
    slots.emplace_back(static_cast<int8_t>(p[first]), ShortAt(p, first + 1));
  }
  return slots;
}

}  // namespace

const std::u16string CombineExchangeDesk::RefusedPreview = u"Chỉ Kiếm sắt đổi được đồ 7x lúc này.";

std::optional<std::vector<uint8_t>> CombineExchangeDesk::EventFrame(const std::string& event) {
  if (event == "combineopen") return CombineOpening();
  if (event == "exchangeopen") return ExchangeOpening();
  return std::nullopt;
}

std::vector<std::vector<uint8_t>> CombineExchangeDesk::Answer(const ClientFrame& frame) {
  if (frame.kind == ClientFrameKind::Movement || frame.cmd != General) return {};
  const auto sub = frame.Sub();
  const auto& p = frame.payload;
  DataWriter body;
  if (sub == CombinePreviewSub || sub == ExchangePreviewSub) {
    // Sub-command, container and a two-byte cell make four bytes. The container is not looked at;
    // only the cell decides the answer.
    if (p.size() < 4) return {};
    const int16_t cell = ShortAt(p, 2);
    body.WriteByte(*sub);
    body.WriteShort(cell);
    if (sub == CombinePreviewSub) {
      body.WriteBoolean(true);
      WriteSword(body, WoodenSword, cell);
      body.WriteShort(3);
    } else if (cell == IronSwordCell) {
      body.WriteBoolean(true);
      WriteSword(body, SwordOf7x, cell);
    } else {
      body.WriteBoolean(false);
      body.WriteUTF(RefusedPreview);
    }
    return {Reply(body)};
  }
  if (sub != CombineSub && sub != ExchangeSub) return {};
  const auto slots = Slots(p, 1);
  if (!slots) return {};
  const int16_t mainCell = slots->front().second;
  body.WriteByte(*sub);
  body.WriteBoolean(true);
  // The two replies place and count the pieces differently. A combine writes the item first and
  // then the number of lost pieces, without the main one; an exchange writes the number of all
  // slots before the item. With three slots a combine writes 2 and an exchange 3.
  if (sub == CombineSub) {
    body.WriteBoolean(true);
    body.WriteByte(0);
    WriteSword(body, WoodenSword, mainCell);
    body.WriteByte(static_cast<int8_t>(slots->size() - 1));
  } else {
    body.WriteByte(static_cast<int8_t>(slots->size()));
    body.WriteByte(0);
    WriteSword(body, SwordOf7x, mainCell);
  }
  // Starts at 1 because the main cell already went out with the item record, so both replies list
  // one pair fewer than there are slots.
  for (size_t i = 1; i < slots->size(); ++i) {
    body.WriteByte((*slots)[i].first);
    body.WriteShort((*slots)[i].second);
  }
  return {Reply(body)};
}

}  // namespace Nuvero::Tools
