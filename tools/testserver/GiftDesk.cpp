/*
 * Builds the gift and offline-report frames from fixed sample values and answers gift-code and
 * top-up requests with screen messages. It keeps no state: EventFrame maps an event name to its
 * frame, or to nullopt for a name it doesn't know, and SiteTexts supplies the pages that HttpSite
 * registers as routes.
 */
#include "testserver/GiftDesk.h"

#include "core/DataReader.h"
#include "core/DataWriter.h"
#include "testserver/ServerFrames.h"
#include "testserver/ServerRecords.h"
#include "testserver/WorldEvents.h"

namespace Nuvero::Tools {

using Game::DataWriter;

std::vector<uint8_t> GiftDesk::FirstTopUpFrame() {
  DataWriter body;
  body.WriteByte(FirstTopUpFunctionId);
  // Template 0 (the wooden sword) is worn gear; template 1 (the potion) comes in stacks.
  const int16_t templates[] = {0, 1, 0, 1};
  const int32_t amounts[] = {1, 50, 1, 99};
  // Templates and amounts are read in step: entry 3 is template 1 with amount 99, so a stack,
  // while template 0 becomes worn gear.
  for (int16_t i = 0; i < 4; ++i) {
    ServerRecords::BagItem item;
    item.templateId = templates[i];
    item.worn = templates[i] == 0;
    item.amount = amounts[i];
    item.bagIndex = i;
    item.level = 2;
    ServerRecords::WriteBagItem(body, item);
  }
  return ServerFrames::Plain(122, body.ToByteArray());
}

std::vector<uint8_t> GiftDesk::OfflineReportFrame() {
  DataWriter body;
  body.WriteLong(OfflineMillis);
  body.WriteLong(ItemUseMillis);
  body.WriteLong(Experience);
  return ServerFrames::Plain(OfflineReport, body.ToByteArray());
}

std::optional<std::vector<uint8_t>> GiftDesk::EventFrame(const std::string& event) {
  if (event == "firsttopup") return FirstTopUpFrame();
  if (event == "offlinereport") return OfflineReportFrame();
  return std::nullopt;
}

const std::map<std::string, std::string>& GiftDesk::SiteTexts() {
  static const std::map<std::string, std::string> texts{
      {"/mod/text_mod.txt", "Tự động nhặt đồ nhanh hơn.\nThêm cửa sổ quà tặng.\n"},
      {"/mod/checkmod.txt", "0.5\n"},
  };
  return texts;
}

std::vector<std::vector<uint8_t>> GiftDesk::Answer(const ClientFrame& frame) const {
  if (frame.kind == ClientFrameKind::Movement || frame.cmd != General) return {};
  const auto sub = frame.Sub();
  // A top-up request with further bytes fails this test and the next one, and so gets no answer.
  if (sub == TopUpSub && frame.payload.size() == 1)
    return {WorldMessages::ScreenMessage(u"Hãy nạp tại trang chủ của trò chơi.")};
  if (sub != GiftCodeSub) return {};
  // The sub byte is skipped so that ReadUTF starts at the code's own length prefix.
  Game::DataReader in(std::vector<uint8_t>(frame.payload.begin() + 1, frame.payload.end()));
  const std::u16string code = in.ReadUTF();
  return {WorldMessages::ScreenMessage(u"Mã quà tặng \"" + code + u"\" không tồn tại.")};
}

}  // namespace Nuvero::Tools
