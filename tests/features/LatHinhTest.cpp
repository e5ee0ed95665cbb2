// The card flip: the ticket check, the pick request, the cards gathering, the reveal that waits
// for the answer and for stillness, the fresh board and the shuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/events/LatHinh.h"
#include "game/GameWorldFixture.h"
#include "ui/Button.h"
#include "ui/ScreenNotices.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game::Testing {
namespace {

// Plays the window by hand: Tap clicks, Frames runs its frame logic, Advance moves the test clock
// and Answer feeds it a reply. Movement depends on frames and the waits on the clock, so most
// tests need both, with a frame run after each Advance for the window to notice the new time.
class LatHinhTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    // Each of the fixture's templates shows icon 100 + its id.
    for (const auto& templ : DataCenter::GetInstance().itemTemplates)
      templ->idIcon = static_cast<int16_t>(100 + templ->id);
    // Five empty cells, so there is no ticket until GiveTicket puts one in cell 3.
    Player()->arrItemBag.assign(5, nullptr);
    window = std::make_shared<LatHinh>(screen.get());
    window->RunFrameLogic();
    TakeQueued();
  }
  void GiveTicket() { Player()->arrItemBag[3] = std::make_shared<Item>(LatHinh::LuckyTicketTemplate); }
  void Tap(int32_t action) { window->OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, window.get()), 0, 0); }
  void Frames(int32_t count) {
    for (int32_t i = 0; i < count; ++i) window->RunFrameLogic();
  }
  // The answer to a pick: `count` ids, card k holding template ids[k % ids.size()].
  void Answer(int32_t count, const std::vector<int16_t>& ids) {
    DataWriter out;
    for (int32_t k = 0; k < count; ++k) out.WriteShort(ids[static_cast<size_t>(k) % ids.size()]);
    Message msg(122, out.ToByteArray());
    window->Read(msg);
  }
  const BoxItem& Card(int32_t i) const { return *window->arrayBoxItem[static_cast<size_t>(i)]; }
  // The entry still belongs to the queue, so use the pointer before the queue is cleared again.
  static const ScreenNoticeEntry* LastToast() {
    const auto& queue = ToastMessage::GetInstance().queue;
    return queue.empty() ? nullptr : queue.back().get();
  }
  // The icons of this frame's commands.
  std::vector<std::pair<int32_t, int32_t>> Icons() const {
    std::vector<std::pair<int32_t, int32_t>> icons;
    for (const auto& c : window->lenhVe)
      if (c.kieu == KieuVe::Icon) icons.emplace_back(c.idIcon, c.xoay);
    return icons;
  }

  int32_t LoggedCount(const std::string& part) {
    // The lock is held for the whole count, so no line can be added while the list is being
    // walked.
    std::lock_guard lock(logMutex);
    return static_cast<int32_t>(std::count_if(logLines.begin(), logLines.end(), [&](const auto& line) {
      return line.find(part) != std::string::npos;
    }));
  }

  std::shared_ptr<LatHinh> window;
};

TEST_F(LatHinhTest, TheBoardLiesInFourColumnsOfThirtyFivePixels) {
  // A card's home x is 14 + 35 * column: card 3 gives 14 + 105 = 119, and card 4 starts the next
  // row at 14 again.
  const std::vector<std::pair<int32_t, int32_t>> homes = {{0, 14}, {3, 119}, {4, 14}, {7, 119}, {11, 119}};
  for (const auto& [index, x] : homes) {
    EXPECT_EQ(Card(index).xMain, x) << index;
    EXPECT_EQ(Card(index).yMain, (index / 4) * 35 + 35) << index;
  }
  std::vector<TouchRegion> regions;
  window->CreateTouchRegions(regions);
  // Card actions start at 2907, so 2914 is card 7, in column 3 of row 1: left 119, top 35 + 35 =
  // 70.
  const auto card7 =
      std::find_if(regions.begin(), regions.end(), [](const auto& r) { return r.actionId == 2914; });
  ASSERT_NE(card7, regions.end());
  EXPECT_EQ(card7->left, 119);
  EXPECT_EQ(card7->top, 70);
  EXPECT_EQ(card7->GetWidth(), 35);
}

TEST_F(LatHinhTest, WithoutATicketATapShowsTheRedNoticeAndSendsNothing) {
  for (int32_t action : {2907 + 7, LatHinh::RandomPickAction}) {
    ToastMessage::GetInstance().Clear();
    Tap(action);
    ASSERT_NE(LastToast(), nullptr);
    EXPECT_EQ(LastToast()->text, u"Bạn không có vé may mắn để tham gia");
    EXPECT_EQ(LastToast()->color, static_cast<int32_t>(0xFFFF0000u));
    EXPECT_TRUE(TakeQueued().empty());
    EXPECT_FALSE(window->IsPicked());
  }
}

TEST_F(LatHinhTest, APickSendsTheCardAndGathersTheBoardOntoIt) {
  GiveTicket();
  Tap(2907 + 7);
  // 7A is command 122 and 00 02 the payload length; the last byte is the picked card's index.
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x02, 0x66, 0x07}));
  EXPECT_TRUE(window->ran);
  EXPECT_EQ(window->selectedCardIndex, 7);
  EXPECT_TRUE(window->btn_TuLat->isDisabled);
  EXPECT_TRUE(window->btn_ThayDoi->isDisabled);
  // Card 0 is 105 to the left of card 7 and 35 above it: an eighth a frame, 13 and 4.
  Frames(1);
  EXPECT_EQ(Card(0).x, 14 + 13);
  EXPECT_EQ(Card(0).y, 35 + 4);
  // A second card and "Lật Hình" do nothing while the pick waits.
  Tap(2907 + 2);
  Tap(LatHinh::RandomPickAction);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(window->selectedCardIndex, 7);
  // A whole-number eighth becomes 0 once fewer than 8 pixels remain, yet every card has to end
  // exactly on card 7's place.
  Frames(20);
  for (int32_t i = 0; i < LatHinh::CardCount; ++i) {
    EXPECT_EQ(Card(i).x, 119) << i;
    EXPECT_EQ(Card(i).y, 70) << i;
  }
}

TEST_F(LatHinhTest, TheRevealWaitsForTheAnswerAndTwoHundredMillisecondsOfStillness) {
  GiveTicket();
  Tap(2907 + 7);
  Answer(40, {1, 2, 3, 4, 5});
  Frames(30);
  // At 199 ms the board must still wait and one more turns it, so the limit of 200 is inclusive.
  Advance(199);
  Frames(1);
  EXPECT_TRUE(window->ran) << "too early";
  Advance(1);
  Frames(1);
  EXPECT_FALSE(window->ran);
  EXPECT_FALSE(window->btn_ThuLai->isDisabled);
  // Card 7 holds template 7 % 5 + 1 = 3; the others show theirs and fly home by half a frame.
  EXPECT_EQ(Card(7).item->id, 3);
  EXPECT_EQ(Card(0).idTemp, 1);
  Frames(1);
  // Card 0 has 119 - 14 = 105 pixels to go, and half of that in whole pixels is 52.
  EXPECT_EQ(Card(0).x, 119 - 52);
  const auto prize = std::find_if(window->lenhVe.begin(), window->lenhVe.end(),
                                  [](const LenhVe& c) { return c.kieu == KieuVe::O && c.item; });
  ASSERT_NE(prize, window->lenhVe.end());
  EXPECT_TRUE(prize->chon);
  EXPECT_EQ(prize->item->id, 3);
  Frames(5);
  EXPECT_EQ(Card(0).x, 14);
  // Eleven unrotated revealed icons; the picked card draws none.
  const auto icons = Icons();
  ASSERT_EQ(icons.size(), 11u);
  // Card 0 was given template 1, whose icon is 100 + 1.
  EXPECT_EQ(icons[0], std::make_pair(101, 0));
}

TEST_F(LatHinhTest, AnAnswerWithoutTheTwelveCardIdsIsDroppedAndThePickKeepsWaiting) {
  GiveTicket();
  Tap(2907 + 1);
  Answer(11, {2});
  EXPECT_FALSE(window->isReadItem);
  EXPECT_TRUE(Logged("fewer than twelve card ids"));
  Advance(500);
  Frames(30);
  EXPECT_TRUE(window->ran);
  // Twelve are enough: the ids after them read 0.
  Answer(12, {2});
  ASSERT_TRUE(window->idItem);
  EXPECT_EQ((*window->idItem)[39], 0);
  // The 500 ms that passed without a usable answer count, so a single frame after the good one
  // reveals the card.
  Frames(1);
  EXPECT_FALSE(window->ran);
}

TEST_F(LatHinhTest, ARevealedIdWithoutATemplateShowsAnEmptySlotLoggedOnce) {
  GiveTicket();
  Tap(2907);
  Answer(12, {900});
  Advance(300);
  Frames(40);
  EXPECT_FALSE(window->ran);
  EXPECT_TRUE(Icons().empty());
  // Twelve cards share the unknown id and many frames run, but the log must hold one line in all.
  EXPECT_EQ(LoggedCount("no item template 900"), 1);
}

TEST_F(LatHinhTest, TryAgainDealsAFreshBoardAHundredMillisecondsLater) {
  // Every frame and the fresh board use the face-down items the board was first dealt.
  const auto faceDown = window->arrayI;
  GiveTicket();
  Tap(2907 + 7);
  Answer(12, {1});
  Advance(300);
  Frames(40);
  ASSERT_FALSE(window->btn_ThuLai->isDisabled);
  Tap(LatHinh::NewBoardAction);
  // Frames alone raise the tick but do not deal the board; that waits for the clock, which has not
  // moved since the tap.
  Frames(3);
  EXPECT_TRUE(Card(0).isChange);
  EXPECT_EQ(Card(0).tick, 3);
  Advance(100);
  Frames(1);
  EXPECT_FALSE(window->IsPicked());
  EXPECT_TRUE(window->btn_ThuLai->isDisabled);
  EXPECT_FALSE(window->btn_TuLat->isDisabled);
  Frames(1);
  EXPECT_EQ(Card(0).idTemp, -1);
  EXPECT_EQ(Card(0).x, 14);
  EXPECT_EQ(Card(7).item->id, LatHinh::FaceDownTemplate);
  EXPECT_EQ(window->arrayI, faceDown);
  EXPECT_EQ(Card(7).item, faceDown[7]);
  // The old ids stay until the next answer.
  EXPECT_TRUE(window->idItem);
}

TEST_F(LatHinhTest, TheShuffleMovesEveryCardToAnotherCellAndComesBackWhenTheyStand) {
  // A fixed seed makes the shuffle the same on every run.
  Utils::SeedRandom(7);
  std::set<std::pair<int32_t, int32_t>> cells;
  for (int32_t i = 0; i < LatHinh::CardCount; ++i) cells.emplace(Card(i).x, Card(i).y);
  Tap(LatHinh::ShuffleAction);
  ASSERT_TRUE(window->btn_ThayDoi->isDisabled);
  std::set<std::pair<int32_t, int32_t>> homes;
  for (int32_t i = 0; i < LatHinh::CardCount; ++i) homes.emplace(Card(i).xMain, Card(i).yMain);
  // Compared as sets, the new homes must be the same twelve places as before, so no place is lost
  // or given to two cards.
  EXPECT_EQ(homes, cells);
  int32_t frames = 0;
  // The bound turns a card that never comes to rest into a failed check instead of an endless
  // loop.
  while (window->btn_ThayDoi->isDisabled && frames < 400) {
    window->RunFrameLogic();
    ++frames;
  }
  EXPECT_LT(frames, 400);
  for (int32_t i = 0; i < LatHinh::CardCount; ++i) {
    EXPECT_EQ(Card(i).x, Card(i).xMain) << i;
    EXPECT_EQ(Card(i).y, Card(i).yMain) << i;
    EXPECT_FALSE(Card(i).move) << i;
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing
