#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "testserver/ClientFrameSplitter.h"

namespace Nuvero::Tools {

// The server-described list windows of the sample world, written from their layouts as
// functions of the open-function message 122 (big-endian; strings in the client's string form;
// counts are signed bytes):
//   126 ranking table   string title, n x string row ("name" or "name - value")
//   44  selectable list short kind, string title, string summary, string empty text,
//                       k x (string label, sbyte code, bool needs a row),
//                       m x (string key, string name, string tag, int tag ARGB, string second,
//                            string third left, string third right, string detail, sbyte mask)
//   125 challenge list  n x (string name, short rank, string status, bool can be challenged)
// Map script events `rankingtable`, `selectionlist` and `challengelist` send the samples. It
// answers
//   122 [44]  short kind, sbyte code, string key: "Nhận thưởng" (2) marks the row claimed and
//             moves it to the end, "Bỏ qua" (3) removes it, "Làm mới" (5, no row) turns the list
//             by one; each with the refreshed list
//   122 [125] sbyte action, string name: information (0) a screen message with the player's
//             rank, a challenge (1) marks the player as challenged; each with the refreshed list
class TabListDesk {
 public:
  static constexpr int8_t OpenFuncCommand = 122;
  static constexpr int8_t SelectionFunction = 44;
  static constexpr int8_t ChallengeFunction = 125;
  static constexpr int8_t RankingFunction = 126;
  static constexpr int8_t ClaimCode = 2;
  static constexpr int8_t SkipCode = 3;
  static constexpr int8_t TurnCode = 5;

  struct ListButton {
    std::u16string label;
    int8_t code = 0;
    bool needsRow = false;
  };
  struct ListRow {
    std::u16string key;
    std::u16string name;
    std::u16string tag;
    int32_t tagColor = 0;
    std::u16string second;
    std::u16string thirdLeft;
    std::u16string thirdRight;
    std::u16string detail;
    int8_t mask = 0;
  };
  struct SelectionList {
    int16_t kind = 0;
    std::u16string title;
    std::u16string summary;
    std::u16string whenEmpty;
    std::vector<ListButton> buttons;
    std::vector<ListRow> rows;
  };
  struct Challenger {
    std::u16string name;
    int16_t rank = 0;
    std::u16string status;
    bool canChallenge = false;
  };

  static std::vector<uint8_t> RankingFrame(const std::u16string& title,
                                           const std::vector<std::u16string>& rows);
  static std::vector<uint8_t> SelectionFrame(const SelectionList& list);
  static std::vector<uint8_t> ChallengeFrame(const std::vector<Challenger>& players);

  static std::u16string SampleRankingTitle();
  static std::vector<std::u16string> SampleRanking();
  static SelectionList SampleSelection();
  static std::vector<Challenger> SampleChallengers();
  static std::optional<std::vector<uint8_t>> EventFrame(const std::string& event);

  std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame);

 private:
  std::vector<std::vector<uint8_t>> AnswerSelection(const std::vector<uint8_t>& body);
  std::vector<std::vector<uint8_t>> AnswerChallenge(const std::vector<uint8_t>& body);

  std::mutex mutex;
  SelectionList selection = SampleSelection();
  std::vector<Challenger> challengers = SampleChallengers();
};

}  // namespace Nuvero::Tools
