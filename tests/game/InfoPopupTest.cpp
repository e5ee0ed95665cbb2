// The monster, status-effect and play-time popups of the game screen: their lines before
// and after the server's answer, and closing 5 s after the last touch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameWorldFixture.h"
#include "data/Caption.h"
#include "data/EffectTemplate.h"
#include "data/MobTemplate.h"
#include "features/events/EventMessageHandlers.h"
#include "game/EffectInfoPopup.h"
#include "game/MobInfoPopup.h"
#include "game/PlayTimePopup.h"
#include "render/FontTestSupport.h"
#include "ui/ScrollView.h"
#include "world/Effect.h"
#include "world/Mob.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;

// Puts one wolf, backed by its own template, into the game world on a 480 x 270 screen, so that
// popups can be opened on it directly. The tests then feed server answers straight into the
// handlers, move the test clock with Advance and compare the popup's lines. The template is shared
// with the global table, so a test can change it through wolfTemplate.
class InfoPopupTest : public GameWorldFixture {
 protected:
  static constexpr int16_t WolfTemplate = 3;
  static constexpr int16_t WolfId = 41;

  void SetUp() override {
    GameWorldFixture::SetUp();
    // One unit per character: no line of these tests wraps.
    GameFont::ResetForTests();
    Graphics::ResetFontsForTests();
    face = std::make_shared<FixedFace>(1);
    Graphics::ttfFace = Graphics::seagullFace = Graphics::rockwellFace = Graphics::mangCauFace = face;
    GameFont::InitRenderers();
    auto& data = DataCenter::GetInstance();
    data.widthScreen = 480;
    data.heightScreen = 270;
    // The table is indexed by template id, so it needs WolfTemplate + 1 entries; those below the
    // wolf's stay null.
    data.mobTemplates.assign(WolfTemplate + 1, nullptr);
    wolfTemplate = std::make_shared<MobTemplate>(WolfTemplate);
    wolfTemplate->name = u"Sói xám";
    data.mobTemplates[WolfTemplate] = wolfTemplate;
    wolf = std::make_shared<Mob>();
    wolf->idEntity = WolfId;
    wolf->id = WolfTemplate;
    wolf->level = 12;
    wolf->he = 2;
    wolf->hp = wolf->hpFull = 10;
    screen->vMob.push_back(wolf);
    // Drops whatever the setup queued for sending, so that a later TakeQueued returns only what
    // the test itself caused.
    TakeQueued();
  }
  void TearDown() override {
    DataCenter::GetInstance().mobTemplates.clear();
    GameFont::ResetForTests();
    Graphics::ResetFontsForTests();
    GameWorldFixture::TearDown();
  }

  static std::vector<std::u16string> Texts(const TimedInfoPopup& popup) {
    std::vector<std::u16string> texts;
    for (const auto& line : popup.Lines()) texts.push_back(line.text);
    return texts;
  }
  static std::vector<int32_t> Ids(const TimedInfoPopup& popup) {
    std::vector<int32_t> ids;
    for (const auto& line : popup.Lines()) ids.push_back(line.id);
    return ids;
  }
  // These three lines need no server answer, as they come from the monster and its template.
  // Elements count from 1 while the names count from 0, so the wolf's element 2 takes
  // elementNames[1].
  std::vector<std::u16string> Heading() const {
    return {u"c#yellowSói xám", u"c#white" + Caption::level + u" : 12",
            u"c#white" + Caption::element + u" : " + Utils::GetElementColorTag(2) + Caption::elementNames[1]};
  }
  // The server's answer: the monster's id and its 26 values.
  void Answer(const std::vector<std::pair<size_t, int16_t>>& values) {
    std::vector<int16_t> stats(MobInfoPopup::StatCount, 0);
    for (const auto& [index, value] : values) stats[index] = value;
    DataWriter body;
    body.WriteShort(WolfId);
    for (const int16_t stat : stats) body.WriteShort(stat);
    Message msg(13, body.ToByteArray());
    screen->OnReceiveMobInfoPopupData(msg);
  }
  // Looks in the screen's control list, which is separate from the screen->popup pointer; closing
  // has to clear both.
  bool IsOpen(const std::shared_ptr<TimedInfoPopup>& popup) const {
    return std::find(screen->controls.begin(), screen->controls.end(), popup) != screen->controls.end();
  }

  std::shared_ptr<FixedFace> face;
  std::shared_ptr<MobTemplate> wolfTemplate;
  std::shared_ptr<Mob> wolf;
};

TEST_F(InfoPopupTest, MonsterPopupShowsItsHeadingUntilTheAnswerThenTheNonZeroStats) {
  const auto popup = MobInfoPopup::Show(*screen, *wolf, 122, 45);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(screen->popup, popup);
  EXPECT_EQ(Texts(*popup), Heading());
  EXPECT_EQ(Ids(*popup), (std::vector<int32_t>{0, 1, 1}));
  // The request names the monster: command 13 and its id as a short.
  const auto sent = TakeQueued();
  // One byte of command and two of id are the least the request can hold. The short goes out high
  // byte first, so 41 ends the message as 0 and 41.
  ASSERT_GE(sent.size(), 3u);
  EXPECT_EQ(static_cast<int8_t>(sent[0]), 13);
  EXPECT_EQ(sent[sent.size() - 2], 0);
  EXPECT_EQ(sent.back(), WolfId);

  // Accuracy (1) shows only with its neighbour (2) set, critical chance (3) only with (4).
  Answer({{0, 100}, {1, 5}, {3, 7}, {9, 4}, {21, 9}, {22, 3}});
  const auto& attack = Caption::attackStatNames;
  const auto& defense = Caption::defenseStatNames;
  auto expected = Heading();
  expected.push_back(u"c#white" + attack[0] + u": 90 - 100");
  expected.push_back(u"c#white" + attack[10] + u": 4");
  expected.push_back(u"c#white" + defense[7] + u": 9");
  expected.push_back(u"c#white" + defense[8] + u": 3%");
  EXPECT_EQ(Texts(*popup), expected);
  EXPECT_EQ(popup->width, 160);
  EXPECT_EQ(popup->height, 75);
  // Three heading lines and four stats; the scroll view's count has to follow the lines when the
  // answer arrives.
  EXPECT_EQ(popup->LineView()->itemCount, 7);

  // A second answer replaces all values instead of adding to them: stat 0 is 0 again, so the 90 -
  // 100 line must be gone. With both neighbours set, stats 1 to 4 now show, and the label of stat
  // 24 ends with the name of the element this wolf counters.
  Answer({{1, 5}, {2, 6}, {3, 7}, {4, 8}, {24, 2}});
  expected = Heading();
  expected.push_back(u"c#white" + attack[2] + u": 5");
  expected.push_back(u"c#white" + attack[3] + u": 6");
  expected.push_back(u"c#white" + attack[4] + u": 7");
  expected.push_back(u"c#white" + attack[5] + u": 8%");
  expected.push_back(u"c#white" + defense[10] +
                     Caption::elementNames[static_cast<size_t>(wolf->GetElementCounteredByMe() - 1)] +
                     u": 2");
  EXPECT_EQ(Texts(*popup), expected);
}

// The answer carries values that are not 0, so the bare heading shows that the template's type
// suppresses them and not a lack of data.
TEST_F(InfoPopupTest, MonstersOfTypesNineAndTenShowNoStats) {
  for (const int8_t type : {9, 10}) {
    SCOPED_TRACE(type);
    wolfTemplate->type = type;
    const auto popup = MobInfoPopup::Show(*screen, *wolf, 122, 45);
    Answer({{0, 100}, {15, 3}, {23, 4}});
    EXPECT_EQ(Texts(*popup), Heading());
  }
}

// The cut body holds the id and one of the 26 values. Reading past its end throws, and stats[0]
// staying 0 although its 100 did arrive shows that the values reach the popup only after the whole
// answer has been read.
TEST_F(InfoPopupTest, AnAnswerWithoutAMonsterPopupReadsOnlyTheIdAndACutAnswerChangesNothing) {
  Answer({{0, 100}});  // no popup open: nothing to fill
  const auto popup = MobInfoPopup::Show(*screen, *wolf, 122, 45);
  DataWriter body;
  body.WriteShort(WolfId);
  body.WriteShort(100);
  Message cut(13, body.ToByteArray());
  EXPECT_ANY_THROW(screen->OnReceiveMobInfoPopupData(cut));
  EXPECT_EQ(popup->stats[0], 0);
  EXPECT_EQ(Texts(*popup), Heading());
}

TEST_F(InfoPopupTest, EffectsThirtySevenAndSixtySevenShowNoDuration) {
  auto& data = DataCenter::GetInstance();
  data.effectTemplates.clear();
  // Templates are added in id order from 0, so that position and id agree and effects 37 and 67
  // find their own entries.
  for (int32_t id = 0; id <= 67; ++id) {
    auto templ = std::make_shared<EffectTemplate>(id);
    templ->name = u"Hiệu ứng " + std::u16string(1, static_cast<char16_t>(u'A' + id % 26));
    data.effectTemplates.push_back(templ);
  }
  struct Case {
    int32_t id;
    std::vector<int32_t> ids;
    int32_t height;
  };
  // Effect 5 has to come last: the checks after the loop use the popup left open, and only this
  // one has the duration and remaining lines.
  for (const Case& c : {Case{37, {0, 1}, 49}, Case{67, {0, 1}, 49}, Case{5, {0, 2, 3, 1}, 62}}) {
    SCOPED_TRACE(c.id);
    Player()->vEffect = {std::make_shared<Effect>(c.id, 1, now.load(), 60000)};
    TouchRegion icon(6000, 300, 40, 320, 60, nullptr, screen.get());
    const auto popup = EffectInfoPopup::Show(*screen, 0, icon);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Ids(*popup), c.ids);
    EXPECT_EQ(popup->height, c.height);
    // The popup's top lies on the lower edge of the icon's region, 60.
    EXPECT_EQ(popup->cy, 60);
    EXPECT_EQ(popup->ShownEffect(), Player()->vEffect[0]);
  }
  // The effect lasts 60 s from its start, so after 20 s the total still reads 60 and the rest
  // reads 40. The suffix is worked out when asked for, so the open popup follows the clock without
  // being rebuilt.
  Advance(20000);
  const auto popup = std::dynamic_pointer_cast<EffectInfoPopup>(screen->popup);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->LineSuffix(EffectInfoPopup::DurationLine), u" " + Utils::FormatDurationWords(60));
  EXPECT_EQ(popup->LineSuffix(EffectInfoPopup::RemainingLine), u" " + Utils::FormatDurationWords(40));
  TouchRegion icon(6000, 0, 0, 10, 10, nullptr, screen.get());
  // The player has one effect, at index 0, so index 1 must give no popup.
  EXPECT_EQ(EffectInfoPopup::Show(*screen, 1, icon), nullptr);  // past the player's effects
}

TEST_F(InfoPopupTest, EffectPopupPushedFarLeftByTheRightEdgeGoesLeftOfItsIcon) {
  Player()->vEffect = {std::make_shared<Effect>(5, 1, now.load(), 60000)};
  // 480 - 150 = 330 is more than 100 px left of an icon at 460.
  const auto far =
      EffectInfoPopup::Show(*screen, 0, TouchRegion(6000, 460, 10, 470, 20, nullptr, screen.get()));
  // The shift of 130 px from 460 to 330 is over the limit, so the popup is placed left of the icon
  // instead, at 460 - 150 - 203 = 107.
  EXPECT_EQ(far->cx, 460 - 150 - 203);
  const auto near =
      EffectInfoPopup::Show(*screen, 0, TouchRegion(6000, 400, 10, 410, 20, nullptr, screen.get()));
  // Here the right edge pushes the popup only 70 px, from 400 to 330, which is within the limit,
  // so it stays against the edge.
  EXPECT_EQ(near->cx, 330);
}

// A touch on either of the two regions restarts the 5 s wait. Five touches 4 s apart keep the
// popup open for 20 s, far beyond the limit for an untouched one.
TEST_F(InfoPopupTest, APopupTouchedEveryFourSecondsStaysAndUntouchedClosesAfterFive) {
  const auto popup = MobInfoPopup::Show(*screen, *wolf, 122, 45);
  std::vector<TouchRegion> regions;
  popup->CreateTouchRegions(regions);
  ASSERT_EQ(regions.size(), 2u);
  for (int i = 0; i < 5; ++i) {
    Advance(4000);
    popup->OnClick(regions[static_cast<size_t>(i % 2)], 0, 0);
    popup->Update();
    ASSERT_TRUE(IsOpen(popup)) << i;
  }
  // Counted from the last touch, 4999 ms must leave the popup open and the next millisecond must
  // close it, so the limit itself already counts as expired.
  Advance(4999);
  popup->Update();
  EXPECT_TRUE(IsOpen(popup));
  Advance(1);
  screen->UpdateAll();
  EXPECT_FALSE(IsOpen(popup));
  EXPECT_EQ(screen->popup, nullptr);

  // Nothing of the play-time popup can be touched: it closes 5 s after it opened.
  const auto playTime = PlayTimePopup::Show(*screen, 10, 40);
  EXPECT_EQ(playTime->cx, 480 - 190);
  EXPECT_EQ(playTime->cy, 72);
  // The vector still holds the monster popup's two regions, which would spoil the check for
  // emptiness.
  regions.clear();
  playTime->CreateTouchRegions(regions);
  EXPECT_TRUE(regions.empty());
  Advance(5000);
  playTime->Update();
  EXPECT_FALSE(IsOpen(playTime));
}

// Free time is used first, and only what runs over it comes off the paid time. With 600000 free
// and 1200000 elapsed, 600000 runs over and 3600000 paid drops to 3000000. Neither counter goes
// below 0, as the last case shows with 200000 elapsed against 100000 paid.
TEST_F(InfoPopupTest, PlayTimeRunsDownThePaidTimeOnceTheFreeTimeIsUsedUp) {
  struct Case {
    int64_t freeLeft, paidLeft, elapsed, freeShown, paidShown;
  };
  for (const Case& c : {Case{600000, 3600000, 100000, 500000, 3600000},
                        // The free time ran out 10 minutes ago.
                        Case{600000, 3600000, 1200000, 0, 3000000}, Case{0, 100000, 200000, 0, 0}}) {
    const auto left = PlayTimePopup::Remaining(StartMillis, c.freeLeft, c.paidLeft, StartMillis + c.elapsed);
    EXPECT_EQ(left.freeMillis, c.freeShown) << c.elapsed;
    EXPECT_EQ(left.paidMillis, c.paidShown) << c.elapsed;
  }
}

// The message holds the sync time, the paid time and then the free time as an int. Unlike a cut
// monster answer, a short one here throws nothing and keeps what was read: the first two counters
// change, and the free time stays at its earlier 77.
TEST_F(InfoPopupTest, ThePlayTimeAnswerFillsOnlyTheCountersItHolds) {
  screen->freePlayTimeLeft = 77;
  DataWriter body;
  body.WriteLong(StartMillis);
  body.WriteLong(3600000);
  body.WriteShort(1);  // too short for the free time
  Message cut(-87, body.ToByteArray());
  EventMessageHandlers::OnPlayTimeCounters(cut);
  EXPECT_EQ(screen->playTimeSyncTime, StartMillis);
  EXPECT_EQ(screen->paidPlayTimeLeft, 3600000);
  EXPECT_EQ(screen->freePlayTimeLeft, 77);
  DataWriter whole;
  whole.WriteLong(StartMillis + 5);
  whole.WriteLong(20);
  whole.WriteInt(600000);
  Message full(-87, whole.ToByteArray());
  EventMessageHandlers::OnPlayTimeCounters(full);
  EXPECT_EQ(screen->playTimeSyncTime, StartMillis + 5);
  EXPECT_EQ(screen->paidPlayTimeLeft, 20);
  EXPECT_EQ(screen->freePlayTimeLeft, 600000);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
