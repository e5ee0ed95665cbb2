// The requests of events, welfare, rankings and mini-games.
#include "core/Message.h"
#include "net/GameService.h"

namespace Nuvero::Game {

// Opening and spinning are separate commands, -10 and -11, and neither carries a payload.
void GameService::OpenBlessingWheel() {
  Send(-10);
}

void GameService::SpinBlessingWheel() {
  Send(-11);
}

void GameService::SpinTreasure(int betLevel) {
  SendWithByte(Create(72), betLevel);
}

// Shares command 74 with ClaimTreasureReward. The empty payload is what distinguishes this
// request, so adding a default option byte would turn it into the other one.
void GameService::ClaimTreasureChest() {
  Send(74);
}

void GameService::ClaimTreasureReward(int rewardOption) {
  SendWithByte(Create(74), rewardOption);
}

// Events under command 122 are told apart by the sub-command, here 101; FlipCard uses 102.
void GameService::BetLuckyWheel(int wheelType, int32_t silver) {
  auto message = Create(122, 101);
  message->WriteByte(wheelType);
  message->WriteInt(silver);
  Send(message);
}

void GameService::FlipCard(int cardIndex) {
  SendWithByte(Create(122, 102), cardIndex);
}

void GameService::SendChallengeAction(int action, std::u16string_view playerName) {
  auto message = Create(122, 125);
  message->WriteByte(action);
  // The name is written whatever the action is, so an action that concerns no player still sends a
  // string, possibly an empty one.
  message->WriteUTF(playerName);
  Send(message);
}

// The row is identified by a text key, not by its position. The key is written for each action,
// which keeps the payload's shape constant.
void GameService::SendSelectionListAction(int listType, int action, std::u16string_view rowKey) {
  auto message = Create(122, 44);
  message->WriteShort(listType);
  message->WriteByte(action);
  message->WriteUTF(rowKey);
  Send(message);
}

// ---- Rankings and arena ------------------------------------------------------------

void GameService::RequestRanking(int table, int filter) {
  // The table comes before the filter. RequestRankingWithoutTable uses the same command with one
  // byte, so RequestRanking(3, 1) sends 3 and 1, while the other form with filter 1 sends just 1.
  auto message = Create(-22);
  message->WriteByte(table);
  message->WriteByte(filter);
  Send(message);
}

void GameService::RequestRankingWithoutTable(int filter) {
  SendWithByte(Create(-22), filter);
}

void GameService::RequestRankingRewardList() {
  Send(-123, -57);
}

// Has the same two-byte shape as RequestEventRanking, but the second byte is a village here and a
// page there; only the command, -53 or -54, differs.
void GameService::RequestVillageBattlefieldRanking(int tab, int village) {
  auto message = Create(-53);
  message->WriteByte(tab);
  message->WriteByte(village);
  Send(message);
}

void GameService::RequestEventRanking(int tab, int page) {
  auto message = Create(-54);
  message->WriteByte(tab);
  message->WriteByte(page);
  Send(message);
}

void GameService::RequestEventRankingInfo() {
  Send(-123, -55);
}

void GameService::WatchArenaMatch(int zoneId) {
  SendWithShort(Create(-123, -40), zoneId);
}

// ---- Welfare, top-up, gift codes, events and battle pass -----------------------------

void GameService::RequestTopUp() {
  Send(-123, -115);
}

void GameService::ClaimWelfareReward(int rewardId) {
  SendWithShort(Create(-123, -70), rewardId);
}

// Sub-command -66 is shared with BuyMonthlyCard, which sends no package id. The id therefore has
// to be present here even when it is 0, or the request would become a purchase of the monthly
// card.
void GameService::BuyBenefitPackage(int32_t packageId) {
  SendWithInt(Create(-123, -66), packageId);
}

// Must stay without a payload: an int after this header makes it the request of BuyBenefitPackage.
void GameService::BuyMonthlyCard() {
  Send(-123, -66);
}

void GameService::BuyPermanentCard() {
  Send(-123, -65);
}

void GameService::BuyLuxuryInvestment() {
  Send(-123, -63);
}

void GameService::BuySupremeInvestment() {
  Send(-123, -62);
}

void GameService::SpinTopUpWheel() {
  Send(-123, -60);
}

void GameService::ClaimTopUpPointsReward() {
  Send(-123, -83);
}

// Unlike the requests around it, this one is only created. The caller receives the empty message
// and is responsible for filling and sending it.
std::shared_ptr<Message> GameService::CreateTopUpGoldRequest() {
  return Create(-123, -114);
}

void GameService::SpinLuckyDraw() {
  Send(-123, -85);
}

void GameService::RedeemGiftCode(std::u16string_view code) {
  SendWithText(Create(-123, -110), code);
}

void GameService::ClaimEventMilestone(int milestoneType) {
  SendWithByte(Create(122, 111), milestoneType);
}

void GameService::ClaimEventTopReward() {
  Send(122, 113);
}

// The track comes first as a boolean, then the level as a short, while ClaimBattlePassTask sends
// its task id as a byte.
void GameService::ClaimBattlePassReward(bool vip, int level) {
  auto message = Create(122, 120);
  message->WriteBoolean(vip);
  message->WriteShort(level);
  Send(message);
}

void GameService::ClaimBattlePassTask(int taskId) {
  SendWithByte(Create(122, 121), taskId);
}

void GameService::BuyBattlePassVip() {
  Send(122, 124);
}

}  // namespace Nuvero::Game
