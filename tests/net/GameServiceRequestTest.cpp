/*
 * Pins the bytes each GameService request builder puts on the wire against a table of hand-written
 * expected frames. A table row pairs a deferred builder call with its bytes. One test runs every
 * row against an in-memory connection, drains the queue after each call and splits the bytes back
 * into frames; another sends a marked sample of rows through a local test server. The remaining
 * tests cover the text table the rows rely on, sending with no connection or an unfinished one,
 * and a request that is returned instead of sent. Builders find their connection through the
 * Session singleton, so a connection must be installed there before a row's call runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "NetTestSupport.h"
#include "SessionTestSupport.h"
#include "core/CharsetString.h"
#include "core/Message.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/Thu.h"
#include "net/GameService.h"
#include "net/ServerConnection.h"
#include "net/Session.h"
#include "testserver/ClientFrameSplitter.h"
#include "testserver/TestServer.h"

namespace Nuvero::Game::Testing {
namespace {

using Tools::ClientFrame;
using Tools::ClientFrameSplitter;
using Tools::TestServer;
using Tools::ToHex;
using Slots = std::vector<std::shared_ptr<Item>>;

// An item placed in a window slot.
std::shared_ptr<Item> Placed(int index, int containerType = 0, int32_t id = 0) {
  // The index goes out as two bytes, preceded in some requests by the container type as one byte:
  // CombineItem writes Placed(5, 2) as 02 00 05. The id matters only to rows where the builder
  // looks at it, such as RequestGearCombine.
  auto item = std::make_shared<Item>(id);
  item->index = index;
  item->containerType = containerType;
  return item;
}

// A letter with only its id set, which is what the DeleteMails rows expect on the wire. The id is
// 32 bits wide here but goes out as two bytes, so Letter(7) becomes 00 07.
std::shared_ptr<Thu> Letter(int32_t id) {
  auto mail = std::make_shared<Thu>();
  mail->id = id;
  return mail;
}

// One request: the builder call and the bytes it must put on the wire.
// `frame` is the whole frame; a row that checks only its payload (a frame
// that goes compressed) says so.
struct RequestCase {
  // Shown by SCOPED_TRACE when a check fails. It is the only thing that tells which row of the
  // shared loop went wrong, so keep names distinct.
  std::string name;
  // Kept as a callable because the table is built once, while the call has to run after the test
  // has installed its connection.
  std::function<void()> send;
  Bytes bytes;
  // When set, bytes holds neither the command byte nor the length, and the command of the received
  // frame is not compared.
  bool payloadOnly = false;
  // Also sent through the local test server.
  bool onWire = false;
};

// The payload expected for the 300-character chat: a zero byte, the length 300 as the two bytes 01
// 2C, then the character code 0x61 three hundred times, 303 bytes in all. Short texts look
// different: "hi" goes out as 02 4E 4F, a one-byte length followed by text table indexes.
Bytes Text300() {
  Bytes out = B({0x00, 0x01, 0x2C});
  out.insert(out.end(), 300, 'a');
  return out;
}

std::u16string Chat300() {
  return std::u16string(300, u'a');
}

// Text table indexes used below: 'a' 0x2A, 'h' 0x4E, 'i' 0x4F.
const std::vector<RequestCase>& Cases() {
  // Built on the first call and kept for the whole run, so pointers to rows stay valid. Apart from
  // the movement rows, a full frame is a command byte, a two-byte big-endian payload length and
  // the payload; a row whose payload grows needs its length changed too. Numbers are cut to their
  // field's width: AddPotentialPoints sends four two-byte values (length 00 08), and 70000, which
  // is 0x11170, leaves 11 70. RequestGearCombine takes its command from the first argument: -63 is
  // 0xC1, and its slots 1, 2, 3 are expected in the order 3, 2, 1.
  static const std::vector<RequestCase> cases = {
      // Character, skills, combat, map, quests.
      {"CastSkill", [] { GameService::CastSkill(12); }, B({0x3D, 0x00, 0x02, 0x00, 0x0C}), false, true},
      {"CastSkillOnMob", [] { GameService::CastSkillOnMob(12, 5); },
       B({0x3D, 0x00, 0x04, 0x00, 0x0C, 0x00, 0x05})},
      {"CastSkillOnChar", [] { GameService::CastSkillOnChar(12, -2); },
       B({0x14, 0x00, 0x06, 0x00, 0x0C, 0xFF, 0xFF, 0xFF, 0xFE})},
      {"AddPotentialPoints", [] { GameService::AddPotentialPoints(1, 2, 3, 70000); },
       B({0x3E, 0x00, 0x08, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x11, 0x70})},
      {"SetCharInfoHidden", [] { GameService::SetCharInfoHidden(true); }, B({0x85, 0x00, 0x02, 0x93, 0x01})},
      {"UpgradeBeastSkill", [] { GameService::UpgradeBeastSkill(2, false); },
       B({0x85, 0x00, 0x03, 0xE4, 0x02, 0x00})},
      {"ChangePkMode", [] { GameService::ChangePkMode(3); }, B({0xF1, 0x00, 0x01, 0x03})},
      {"ReviveInPlace", [] { GameService::ReviveInPlace(); }, B({0x31, 0x00, 0x00})},
      {"TeleportToTarget", [] { GameService::TeleportToTarget(1, 2, 3, 400, -1); },
       B({0x85, 0x00, 0x0B, 0xCF, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x01, 0x90, 0xFF, 0xFF})},
      {"SubmitServerInput", [] { GameService::SubmitServerInput(u"a", 9, 1000); },
       B({0xDF, 0x00, 0x08, 0x01, 0x2A, 0x00, 0x09, 0x00, 0x00, 0x03, 0xE8})},
      {"SelectNpcMenuOption", [] { GameService::SelectNpcMenuOption(4, 1); },
       B({0x35, 0x00, 0x03, 0x00, 0x04, 0x01})},
      {"SelectNpcMenuOptionWithSubOption", [] { GameService::SelectNpcMenuOption(4, 1, 2); },
       B({0x35, 0x00, 0x04, 0x00, 0x04, 0x01, 0x02})},
      {"CompleteQuestWithItems",
       [] { GameService::CompleteQuest(Slots{Placed(4), nullptr, Placed(9)}); },
       B({0x0A, 0x00, 0x05, 0x02, 0x00, 0x04, 0x00, 0x09}), false, true},
      {"CompleteQuest", [] { GameService::CompleteQuest(); }, B({0x0A, 0x00, 0x00})},
      // Movement: raw frames, no length.
      {"WalkTo", [] { GameService::WalkTo(300, 200); }, B({0x7B, 0x01, 0x2C, 0x00, 0xC8}), false, true},
      {"MoveTo", [] { GameService::MoveTo(-2, 1); }, B({0xAC, 0xFF, 0xFE, 0x00, 0x01})},
      {"WalkByX", [] { GameService::WalkByX(-3); }, B({0x7D, 0xFD})},
      {"WalkByY", [] { GameService::WalkByY(4); }, B({0x7C, 0x04})},
      {"MoveByX", [] { GameService::MoveByX(5); }, B({0xAE, 0x05})},
      {"MoveByY", [] { GameService::MoveByY(-1); }, B({0xAD, 0xFF}), false, true},
      // Items, bag, chest and mail.
      {"UseItem", [] { GameService::UseItem(5); }, B({0x74, 0x00, 0x02, 0x00, 0x05})},
      {"SellItem", [] { GameService::SellItem(5, true); }, B({0x77, 0x00, 0x03, 0x00, 0x05, 0x01})},
      {"DepositChestMoney", [] { GameService::DepositChestMoney(1, 500); },
       B({0x85, 0x00, 0x06, 0xD2, 0x01, 0x00, 0x00, 0x01, 0xF4})},
      {"SelectItemUseOption", [] { GameService::SelectItemUseOption(2, 1); },
       B({0xE7, 0x00, 0x03, 0x00, 0x02, 0x01})},
      {"SelectItemUseOptionWithSubOption", [] { GameService::SelectItemUseOption(2, 1, 0); },
       B({0xE7, 0x00, 0x04, 0x00, 0x02, 0x01, 0x00})},
      {"UnequipPetItem", [] { GameService::UnequipPetItem(2); }, B({0x8C, 0x00, 0x01, 0x02})},
      {"SendMail", [] { GameService::SendMail(u"a", u"h", u"i", 7, 3); },
       B({0x57, 0x00, 0x0C, 0x01, 0x2A, 0x01, 0x4E, 0x01, 0x4F, 0x00, 0x00, 0x00, 0x07, 0x00, 0x03})},
      {"DeleteNoMails", [] { GameService::DeleteMails({}); }, B({0x58, 0x00, 0x02, 0x00, 0x00})},
      {"DeleteMails",
       [] {
         std::vector<std::shared_ptr<Thu>> mails{Letter(3), Letter(7)};
         GameService::DeleteMails(mails);
       },
       B({0x58, 0x00, 0x06, 0x00, 0x02, 0x00, 0x03, 0x00, 0x07})},
      {"DeleteMailsSkipsNull",
       [] {
         // The count covers only the letters that are written: two entries, one of them null, give
         // the count 00 01 and the single id 00 07. A count of 2 would announce an id that never
         // follows.
         std::vector<std::shared_ptr<Thu>> mails{nullptr, Letter(7)};
         GameService::DeleteMails(mails);
       },
       B({0x58, 0x00, 0x04, 0x00, 0x01, 0x00, 0x07})},
      {"ClaimAllMailAttachments", [] { GameService::ClaimAllMailAttachments(); },
       B({0x85, 0x00, 0x01, 0xCE})},
      // Social.
      {"SendWorldChat", [] { GameService::SendWorldChat(true, u"hi"); },
       B({0x16, 0x00, 0x04, 0x01, 0x02, 0x4E, 0x4F}), false, true},
      {"SendNearbyChatOf300Characters", [] { GameService::SendNearbyChat(Chat300()); }, Text300(), true,
       true},
      {"SendCrossServerChat", [] { GameService::SendCrossServerChat(u"a"); },
       B({0xC5, 0x00, 0x02, 0x01, 0x2A})},
      {"CreateParty", [] { GameService::CreateParty(); }, B({0x29, 0x00, 0x00})},
      {"AddToParty", [] { GameService::AddToParty(u"a"); }, B({0x29, 0x00, 0x02, 0x01, 0x2A})},
      {"ChangeClanRole", [] { GameService::ChangeClanRole(u"a", 2); },
       B({0x85, 0x00, 0x04, 0x9D, 0x01, 0x2A, 0x02})},
      {"PayClanSalary", [] { GameService::PayClanSalary(u"a", 256); },
       B({0x85, 0x00, 0x07, 0x9E, 0x01, 0x2A, 0x00, 0x00, 0x01, 0x00})},
      {"DistributeClanItem", [] { GameService::DistributeClanItem(3); },
       B({0x85, 0x00, 0x03, 0xAC, 0x00, 0x03})},
      {"PlaceArenaBet", [] { GameService::PlaceArenaBet(10); }, B({0xA4, 0x00, 0x04, 0x00, 0x00, 0x00, 0x0A})},
      // Shops, market and trade.
      {"BuyShopItem", [] { GameService::BuyShopItem(300, 2); }, B({0x79, 0x00, 0x04, 0x01, 0x2C, 0x00, 0x02})},
      {"ExchangeEventItem", [] { GameService::ExchangeEventItem(2, 5); }, B({0x7A, 0x00, 0x02, 0x6D, 0x05})},
      {"OpenEventExchangeTab", [] { GameService::OpenEventExchangeTab(0); }, B({0x7A, 0x00, 0x01, 0x6B})},
      {"OpenElementShop", [] { GameService::OpenElementShop(9, 3); }, B({0x7A, 0x00, 0x02, 0x09, 0x03})},
      {"RequestMarketListings", [] { GameService::RequestMarketListings(1, 2, 3); },
       B({0x65, 0x00, 0x04, 0x01, 0x02, 0x00, 0x03})},
      {"ListMarketItem", [] { GameService::ListMarketItem(4, 1, 99); },
       B({0x63, 0x00, 0x07, 0x00, 0x04, 0x01, 0x00, 0x00, 0x00, 0x63})},
      {"BuyMarketListing", [] { GameService::BuyMarketListing(0x0102030405060708); },
       B({0x62, 0x00, 0x08, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08})},
      {"LockTradeOfferOfNothing", [] { GameService::LockTradeOffer(1000, {}); },
       B({0x52, 0x00, 0x05, 0x00, 0x00, 0x03, 0xE8, 0x00})},
      {"LockTradeOffer", [] { GameService::LockTradeOffer(1000, Slots{Placed(1), Placed(6)}); },
       B({0x52, 0x00, 0x09, 0x00, 0x00, 0x03, 0xE8, 0x02, 0x00, 0x01, 0x00, 0x06})},
      {"LockTradeOfferSkipsNull", [] { GameService::LockTradeOffer(1000, Slots{nullptr, Placed(6)}); },
       B({0x52, 0x00, 0x07, 0x00, 0x00, 0x03, 0xE8, 0x01, 0x00, 0x06})},
      {"SellLockedSilver", [] { GameService::SellLockedSilver(2, 3); },
       B({0x85, 0x00, 0x09, 0xA7, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03})},
      // Crafting and equipment upgrades.
      {"EnhanceItem", [] { GameService::EnhanceItem(0, 12, -1, Slots{Placed(3), nullptr, Placed(8)}); },
       B({0x6B, 0x00, 0x0A, 0x00, 0x00, 0x0C, 0xFF, 0xFF, 0x02, 0x00, 0x03, 0x00, 0x08}), false, true},
      {"ExchangeItem", [] { GameService::ExchangeItem(2, 4, Slots{nullptr, Placed(7)}); },
       B({0x85, 0x00, 0x08, 0xF6, 0x02, 0x02, 0x00, 0x04, 0x00, 0x00, 0x07})},
      {"RequestGearCombine",
       [] { GameService::RequestGearCombine(-63, Slots{Placed(1, 0, 5), Placed(2, 0, 9), Placed(3, 0, 9)}, 9); },
       B({0xC1, 0x00, 0x0A, 0x03, 0x00, 0x00, 0x03, 0x00, 0x00, 0x02, 0x00, 0x00, 0x01})},
      {"RequestGearCombineSkipsNull",
       [] { GameService::RequestGearCombine(-50, Slots{nullptr, Placed(2, 1, 5), nullptr}, 9); },
       B({0xCE, 0x00, 0x04, 0x01, 0x01, 0x00, 0x02})},
      {"RequestGearSplit", [] { GameService::RequestGearSplit(-65, 0, 4); },
       B({0xBF, 0x00, 0x03, 0x00, 0x00, 0x04})},
      {"TransferPillsOfNothing", [] { GameService::TransferPills({}); }, B({0x85, 0x00, 0x02, 0xCB, 0x00})},
      {"CombineItemOfEmptySlots", [] { GameService::CombineItem(Slots{nullptr, nullptr}); },
       B({0x85, 0x00, 0x02, 0xF3, 0x00})},
      {"CombineItem", [] { GameService::CombineItem(Slots{Placed(5, 2), Placed(6, 0)}); },
       B({0x85, 0x00, 0x08, 0xF3, 0x02, 0x02, 0x00, 0x05, 0x00, 0x00, 0x06})},
      {"RefineItem", [] { GameService::RefineItem(Slots{Placed(1, 3)}); },
       B({0x85, 0x00, 0x05, 0xF0, 0x01, 0x03, 0x00, 0x01})},
      {"PreviewItemExchange", [] { GameService::PreviewItemExchange(1, 2); },
       B({0x85, 0x00, 0x04, 0xF5, 0x01, 0x00, 0x02})},
      {"ChangeEquipmentElement", [] { GameService::ChangeEquipmentElement(4, Slots{Placed(2, 1)}, 3); },
       B({0xD9, 0x00, 0x06, 0x04, 0x01, 0x01, 0x00, 0x02, 0x03})},
      {"TransferItemEnhancement", [] { GameService::TransferItemEnhancement(0, 1, 2, 3, 4); },
       B({0x68, 0x00, 0x08, 0x00, 0x00, 0x01, 0x02, 0x00, 0x03, 0x00, 0x04})},
      {"UpgradeHokageGear", [] { GameService::UpgradeHokageGear(2, 3, Slots{Placed(4)}); },
       B({0xDD, 0x00, 0x06, 0x02, 0x00, 0x03, 0x01, 0x00, 0x04})},
      {"UpgradeInfinityGear", [] { GameService::UpgradeInfinityGear(2, 3, {}); },
       B({0x85, 0x00, 0x05, 0x8A, 0x02, 0x00, 0x03, 0x00})},
      // Events, welfare and rankings.
      {"BuyMonthlyCard", [] { GameService::BuyMonthlyCard(); }, B({0x85, 0x00, 0x01, 0xBE}), false, true},
      {"BuyBenefitPackage", [] { GameService::BuyBenefitPackage(3); },
       B({0x85, 0x00, 0x05, 0xBE, 0x00, 0x00, 0x00, 0x03})},
      {"ClaimBattlePassReward", [] { GameService::ClaimBattlePassReward(true, 15); },
       B({0x7A, 0x00, 0x04, 0x78, 0x01, 0x00, 0x0F})},
      {"ClaimTreasureChest", [] { GameService::ClaimTreasureChest(); }, B({0x4A, 0x00, 0x00})},
      {"ClaimTreasureReward", [] { GameService::ClaimTreasureReward(2); }, B({0x4A, 0x00, 0x01, 0x02})},
      {"RequestRanking", [] { GameService::RequestRanking(1, 2); }, B({0xEA, 0x00, 0x02, 0x01, 0x02})},
      {"RequestRankingWithoutTable", [] { GameService::RequestRankingWithoutTable(2); },
       B({0xEA, 0x00, 0x01, 0x02})},
      {"SendSelectionListAction", [] { GameService::SendSelectionListAction(300, 1, u"a"); },
       B({0x7A, 0x00, 0x06, 0x2C, 0x01, 0x2C, 0x01, 0x01, 0x2A})},
      {"BetLuckyWheel", [] { GameService::BetLuckyWheel(1, 5); },
       B({0x7A, 0x00, 0x06, 0x65, 0x01, 0x00, 0x00, 0x00, 0x05})},
      {"RedeemGiftCode", [] { GameService::RedeemGiftCode(u"hi"); },
       B({0x85, 0x00, 0x04, 0x92, 0x02, 0x4E, 0x4F})},
      // Disciple.
      {"SendDiscipleSkillActionWithoutSkill", [] { GameService::SendDiscipleSkillAction(7, 0, 55); },
       B({0x89, 0x00, 0x06, 0x02, 0x00, 0x00, 0x00, 0x07, 0x00})},
      {"SendDiscipleSkillAction", [] { GameService::SendDiscipleSkillAction(7, 1, 55); },
       B({0x89, 0x00, 0x08, 0x02, 0x00, 0x00, 0x00, 0x07, 0x01, 0x00, 0x37}), false, true},
      // 200 is -56 as a signed byte: no skill id.
      {"SendDiscipleSkillActionOfNegativeByte", [] { GameService::SendDiscipleSkillAction(7, 200, 55); },
       B({0x89, 0x00, 0x06, 0x02, 0x00, 0x00, 0x00, 0x07, 0xC8})},
      {"RequestDisciplePotential", [] { GameService::RequestDisciplePotential(7); },
       B({0x89, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0x07, 0x00})},
      {"AddDisciplePotentialPoints", [] { GameService::AddDisciplePotentialPoints(7, 1, 2, 3, 4); },
       B({0x89, 0x00, 0x0E, 0x01, 0x00, 0x00, 0x00, 0x07, 0x01, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00,
          0x04})},
      {"MoveDisciple", [] { GameService::MoveDisciple(7, 10, 20, 1); },
       B({0x89, 0x00, 0x0A, 0x0B, 0x00, 0x00, 0x00, 0x07, 0x00, 0x0A, 0x00, 0x14, 0x01})},
      {"RequestFusionAsset", [] { GameService::RequestFusionAsset(7, true, 3, 2); },
       B({0x89, 0x00, 0x08, 0x15, 0x00, 0x00, 0x00, 0x07, 0x01, 0x03, 0x02})},
      {"RemoveDiscipleBeastSkill", [] { GameService::RemoveDiscipleBeastSkill(7, 1, true); },
       B({0x89, 0x00, 0x07, 0x0A, 0x00, 0x00, 0x00, 0x07, 0x01, 0x01})},
      {"ForgeDiscipleEquipment",
       [] { GameService::ForgeDiscipleEquipment(Slots{Placed(2), Placed(5), Placed(9)}, 1, 40, 2, 0); },
       B({0xDD, 0x00, 0x11, 0x64, 0xFF, 0xFF, 0x03, 0x00, 0x02, 0x00, 0x05, 0x00, 0x09, 0x01, 0x00, 0x00, 0x00,
          0x28, 0x02, 0x00})},
      // The count stays 3; an empty slot adds no index.
      {"ForgeDiscipleEquipmentWithEmptySlot",
       [] { GameService::ForgeDiscipleEquipment(Slots{Placed(2), nullptr, Placed(9)}, 1, 40, 2, 0); },
       B({0xDD, 0x00, 0x0F, 0x64, 0xFF, 0xFF, 0x03, 0x00, 0x02, 0x00, 0x09, 0x01, 0x00, 0x00, 0x00, 0x28, 0x02,
          0x00})},
  };
  return cases;
}

// The bytes a case checks: the whole frame, or the (inflated) payload.
Bytes Checked(const RequestCase& c, const ClientFrame& frame) {
  return c.payloadOnly ? frame.payload : frame.raw;
}

// Splits the bytes queued on a connection into the client's frames.
std::vector<ClientFrame> SplitFrames(const Bytes& bytes) {
  // The splitter takes the whole byte run at once and hands out complete frames until none is
  // left. It has to know which commands carry a length and which are raw movement frames, since
  // the queue's own frame borders are gone by now.
  ClientFrameSplitter splitter;
  splitter.Feed(bytes.data(), bytes.size());
  std::vector<ClientFrame> frames;
  while (auto frame = splitter.Next()) frames.push_back(std::move(*frame));
  // Leftover bytes mean a frame whose length field promises more than was written. This is an
  // EXPECT because GoogleTest's ASSERT macros can't be used in a function that returns a value.
  EXPECT_EQ(splitter.Pending(), 0u);
  return frames;
}

class GameServiceRequestTest : public ::testing::Test, public SessionFixture {
 protected:
  // An established connection without a socket: what the builders queue stays on it.
  void UseMemoryConnection() {
    connection = std::make_shared<ServerConnection>("memory", 0);
    // Needed before any message is sent: on a connection that is not yet established, only
    // movement frames are queued, and the message rows would find nothing to check.
    ASSERT_TRUE(connection->TryMarkEstablished());
    // Session and the fixture now share one connection: the builders queue on it through Session,
    // and TakeQueued drains it through the member.
    Session::GetInstance().InstallConnectionForTests(connection);
  }
  // Empties the queue and joins the frames in the order they were queued. Because nothing stays
  // behind, the next call returns only what was sent after this one. Needs the connection member
  // to be set.
  Bytes TakeQueued() {
    Bytes all;
    Bytes frame;
    while (connection->TryDequeueOutgoingFrame(frame)) all = Concat(all, frame);
    return all;
  }
  // Null until a test sets it. The wire test leaves it null, as it reads its frames from the
  // server.
  std::shared_ptr<ServerConnection> connection;
};

TEST_F(GameServiceRequestTest, EveryRequestWritesItsLayout) {
  UseMemoryConnection();
  for (const auto& c : Cases()) {
    SCOPED_TRACE(c.name);
    // Sending and draining one row at a time keeps each row's bytes apart from those of its
    // neighbours.
    c.send();
    auto frames = SplitFrames(TakeQueued());
    // A builder that queues nothing, or two frames, fails here. The ASSERT also guards frames[0]
    // and ends the test, so later rows are not run, while a mismatch in the bytes below lets the
    // loop go on.
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(ToHex(Checked(c, frames[0])), ToHex(c.bytes));
  }
}

TEST_F(GameServiceRequestTest, ASampleArrivesOnTheWireAsWritten) {
  TestServer server;
  ASSERT_TRUE(LogInOn(server));

  // Points into the static table instead of copying rows, which is fine because the table never
  // changes after it is built.
  std::vector<const RequestCase*> sample;
  for (const auto& c : Cases()) {
    if (c.onWire) sample.push_back(&c);
  }
  // Keeps the test from passing with little or nothing to compare if the onWire marks get lost.
  // Nine rows are marked at present.
  ASSERT_GE(sample.size(), 8u);
  for (const auto* c : sample) c->send();
  // The frames reach the server asynchronously, so the test waits for the total count. The first
  // three frames belong to the log-in; with nine sampled rows it waits for twelve.
  ASSERT_TRUE(server.WaitForFrames(3 + sample.size()));
  auto frames = server.Frames();
  // The exact count catches a surplus frame and makes the index 3 + i below valid for each sampled
  // row.
  ASSERT_EQ(frames.size(), 3 + sample.size());
  for (size_t i = 0; i < sample.size(); ++i) {
    SCOPED_TRACE(sample[i]->name);
    // Relies on frames arriving in the order they were sent: sample 0 is compared with frame 3,
    // sample 1 with frame 4 and so on.
    EXPECT_EQ(ToHex(Checked(*sample[i], frames[3 + i])), ToHex(sample[i]->bytes));
  }
}

// The rows spell these indexes out as plain numbers. If the text table shifts, this test points at
// the table, while the rows with text in them fail only with differing bytes.
TEST_F(GameServiceRequestTest, TheTextTableIndexesTheCasesUse) {
  EXPECT_EQ(CharsetString::IndexOf(u'a'), 0x2A);
  EXPECT_EQ(CharsetString::IndexOf(u'h'), 0x4E);
  EXPECT_EQ(CharsetString::IndexOf(u'i'), 0x4F);
}

TEST_F(GameServiceRequestTest, WithoutAConnectionNothingIsSentAndNothingRaised) {
  ASSERT_EQ(Session::GetInstance().CurrentConnection(), nullptr);
  // The calls cover both kinds of frame, movement and message, and a slot list with a null in it.
  // The preprocessor splits macro arguments at commas that are not inside parentheses, and braces
  // don't protect them, so keep each comma in this block within a call's parentheses.
  EXPECT_NO_THROW({
    GameService::WalkTo(1, 2);
    GameService::MoveByY(-1);
    GameService::UseItem(5);
    GameService::CompleteQuest(Slots{nullptr, Placed(3)});
  });
  // The calls must not have set up a connection as a side effect either.
  EXPECT_EQ(Session::GetInstance().CurrentConnection(), nullptr);

  // A connection still being set up takes movement frames but no messages.
  connection = std::make_shared<ServerConnection>("memory", 0);
  // Installed without TryMarkEstablished, which is the one difference from UseMemoryConnection.
  Session::GetInstance().InstallConnectionForTests(connection);
  // Sent ahead of the movement frame, so if it were queued, its bytes 74 00 02 00 05 would show up
  // before 7D 02 in the check below.
  GameService::UseItem(5);
  GameService::WalkByX(2);
  EXPECT_EQ(ToHex(TakeQueued()), "7D 02");
}

TEST_F(GameServiceRequestTest, TheTopUpGoldRequestIsReturnedUnsent) {
  UseMemoryConnection();
  auto message = GameService::CreateTopUpGoldRequest();
  ASSERT_NE(message, nullptr);
  // Creating the request must not queue it; the caller still has to add the amount.
  EXPECT_EQ(connection->UnsentFrameCount(), 0);
  message->WriteInt(50);
  // The length 00 05 covers the byte 8E already in the message and the four bytes of the amount,
  // 50 being 00 00 00 32. It therefore has to reflect what was written after the message was
  // created.
  EXPECT_EQ(message->GetData(), B({0x85, 0x00, 0x05, 0x8E, 0x00, 0x00, 0x00, 0x32}));
}

}  // namespace
}  // namespace Nuvero::Game::Testing
