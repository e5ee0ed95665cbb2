#pragma once

#include <cstdint>

namespace Nuvero::Game {

class CommandTable;
class Message;

// The server commands of events, welfare and rankings: each command has its named handler here,
// registered with the command table. A handler whose area is not built yet
// reads nothing; the message is then dropped as an unhandled one would be.
class EventMessageHandlers {
 public:
  static void Register(CommandTable& table);

  // -89: offline experience report text
  static void OnOfflineExperienceReportText(Message& msg);
  // -87: play time counters
  static void OnPlayTimeCounters(Message& msg);
  // -54: event ranking
  static void OnReceiveEventRanking(Message& msg);
  // -123/-57: the ranking reward events, for a top race window on top
  static constexpr int8_t RewardEventsSub = -57;
  static void OnReceiveRewardEvents(Message& msg);
  // -123/-55: the event's information, for an event ranking window on top
  static constexpr int8_t EventInfoSub = -55;
  static void OnReceiveEventInfo(Message& msg);
  // -32: match list
  static void OnReceiveMatchList(Message& msg);
  // -31: accumulated points
  static void OnAccumulatedPoints(Message& msg);
  // -30: clan ranking
  static void OnReceiveClanRanking(Message& msg);
  // -28: two server values
  static void OnTwoServerValues(Message& msg);
  // -22: player ranking
  static void OnReceivePlayerRanking(Message& msg);
  // -53 (unless the costume combine window is on top): village battlefield ranking, in a new
  // village battlefield window
  static void OnReceiveVillageBattlefieldRanking(Message& msg);
  // -10: blessing wheel state (spin count, element, level, state)
  static void OnBlessingWheelState(Message& msg);
  // -11: blessing wheel spin answer (the state's four values, then the landing element)
  static void OnBlessingWheelResult(Message& msg);
  // 72: treasure chest spin result
  static void OnReceiveBachBaoRuongSpinResult(Message& msg);
  // 73: treasure chest spin state
  static void OnTreasureChestSpinState(Message& msg);
  // 74: treasure chest spin reset
  static void OnTreasureChestSpinReset(Message& msg);
};

}  // namespace Nuvero::Game
