/*
 * Builds the opening message of an exchange tab, offering its inputs for the same number of
 * rewards at three sizes. EventFrame checks the script's tab number and passes it to OpenFrame,
 * which takes the inputs from InputsOf and writes one row per multiplier. No state is kept.
 */
#include "testserver/ExchangeCounter.h"

#include <iterator>
#include <stdexcept>

#include "core/DataWriter.h"
#include "testserver/ServerRecords.h"
#include "testserver/WorldEvents.h"

namespace Nuvero::Tools {

namespace ExchangeCounter {

namespace {

constexpr int16_t Reward = 803;

std::vector<int16_t> InputsOf(int32_t tab) {
  switch (tab) {
    case 0:
      return {768, 769};
    case 1:
      return {771};
    case 2:
      return {777};
    // Tab 3 lands here, as would a number outside the range, since OpenFrame does not check its
    // argument.
    default:
      return {768, 769, 771, 777};
  }
}

// Used for inputs and reward alike, so both appear as locked items in cell 0.
void WriteGoods(Game::DataWriter& body, int16_t templateId, int32_t amount) {
  ServerRecords::BagItem item;
  item.templateId = templateId;
  item.amount = amount;
  item.locked = true;
  item.bagIndex = 0;
  ServerRecords::WriteBagItem(body, item);
}

}  // namespace

std::vector<uint8_t> OpenFrame(int32_t tab) {
  Game::DataWriter body;
  body.WriteUTF(u"Đổi quà sự kiện");
  body.WriteUTF(u"Đổi cánh|Đổi mắt|Đổi pet|Đổi đệ tử");
  body.WriteUTF(u"- Số trong () là số lượng bạn đang có.");
  const std::vector<int16_t> inputs = InputsOf(tab);
  constexpr int32_t Multipliers[] = {1, 10, 100};
  body.WriteByte(static_cast<int32_t>(std::size(Multipliers)));
  for (const int32_t times : Multipliers) {
    body.WriteByte(0);
    body.WriteByte(static_cast<int32_t>(inputs.size()));
    // All records come first, then as many held amounts, all 0. Tab 0 at 10 gives 10 of 768, 10 of
    // 769, two zeros, then 10 of 803.
    for (const int16_t id : inputs) WriteGoods(body, id, times);
    for (size_t i = 0; i < inputs.size(); ++i) body.WriteInt(0);
    WriteGoods(body, Reward, times);
    body.WriteUTF(u"Đổi");
  }
  // The function id, 107 to 110, is passed separately; the body built here starts with the title.
  return WorldMessages::OpenFunc(static_cast<int8_t>(FirstFunction + tab), body.ToByteArray());
}

std::optional<std::vector<uint8_t>> EventFrame(const std::string& event, std::istringstream& words) {
  if (event != "eventexchange") return std::nullopt;
  int32_t tab = -1;
  // The stream must be tested too: a word that is not a number leaves 0 in tab, which would pass
  // as the first tab.
  if (!(words >> tab) || tab < 0 || tab >= TabCount)
    throw std::invalid_argument("eventexchange needs a tab 0-3");
  return OpenFrame(tab);
}

}  // namespace ExchangeCounter

}  // namespace Nuvero::Tools
