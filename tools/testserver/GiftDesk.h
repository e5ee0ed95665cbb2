#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "testserver/ClientFrameSplitter.h"

namespace Nuvero::Tools {

// The first top-up gift, gift codes, the offline experience report and the client mod's update
// texts of the sample world, written from their layouts (big-endian, strings as charset strings):
//   122: sbyte function id 89, 4 x item record    the first top-up window's rewards (two wooden
//                                                 swords and two stacks of potions)
//   -89: long offline ms, long item-use ms, long experience    the report of the time away
// Events "firsttopup" and "offlinereport" send them. It answers
//   -123 [-110, UTF code]   a gift code: a screen message naming the code ("" too)
//   -123 [-115]             the top-up request: a screen message
// The data site serves the mod texts below "mod/": "text_mod.txt" (two lines) and "checkmod.txt"
// (version 0.5, newer than the client's 0.4).
class GiftDesk {
 public:
  static constexpr int8_t FirstTopUpFunctionId = 89;
  static constexpr int8_t OfflineReport = -89;
  static constexpr int8_t General = -123;
  static constexpr int8_t GiftCodeSub = -110;
  static constexpr int8_t TopUpSub = -115;
  static constexpr int64_t OfflineMillis = 2 * 3600 * 1000;
  static constexpr int64_t ItemUseMillis = 3 * 3600 * 1000;
  static constexpr int64_t Experience = 1'250'000;

  static std::vector<uint8_t> FirstTopUpFrame();
  static std::vector<uint8_t> OfflineReportFrame();
  static std::optional<std::vector<uint8_t>> EventFrame(const std::string& event);
  // Path below the site's root ("/mod/text_mod.txt") to its UTF-8 text.
  static const std::map<std::string, std::string>& SiteTexts();

  std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame) const;
};

}  // namespace Nuvero::Tools
