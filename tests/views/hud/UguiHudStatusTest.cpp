// The retained status block: the points dot, and the target block by the
// target's kind, switching between kinds.
#include "views/hud/UguiHudStatus.h"

#include <memory>

#include "data/DataCenter.h"
#include "data/DataIconChar.h"
#include "data/MobTemplate.h"
#include "game/GameScreen.h"
#include "views/ViewElementSupport.h"
#include "views/hud/UguiHudLabel.h"
#include "world/Character.h"
#include "world/Mob.h"
#include "world/Npc.h"

namespace Nuvero::Game::Testing {
namespace {

// Draws the status block through whole frames and compares the parts left active with those
// expected for the current target. The tests write the shared state the block reads, held by the
// game screen, the character instance and the data centre, then run Frame and look at the parts.
// One block lives through a whole test, so a change of target also shows that the previous kind's
// parts are put away. The singletons outlive the fixture, so they are reset before and after each
// test.
class UguiHudStatusTest : public ElementTest {
 protected:
  UguiHudStatusTest() {
    GameScreen::ResetForTests();
    Character::ResetForTests();
    game = GameScreen::GetInstance();
    DataCenter::isReviewMode = false;
  }
  // The block was built on the base's root, so it is released before ElementTest tears down.
  void TearDown() override {
    status.reset();
    game.reset();
    DataCenter::isReviewMode = false;
    GameScreen::ResetForTests();
    Character::ResetForTests();
    ElementTest::TearDown();
  }
  void Frame() {
    status->BeginFrame();
    status->Draw(UguiHudClipRect::None);
    status->EndFrame();
  }
  // id is an index into the template table, which grows when too short: id 3 on an empty table
  // makes four entries, the first three null. It must not be negative and must fit int16_t, the
  // width the mob keeps it in.
  static std::shared_ptr<Mob> MobOfType(int32_t id, int8_t type) {
    auto& templates = DataCenter::GetInstance().mobTemplates;
    if (templates.size() <= static_cast<size_t>(id)) templates.resize(static_cast<size_t>(id) + 1);
    templates[static_cast<size_t>(id)] = std::make_shared<MobTemplate>(id);
    templates[static_cast<size_t>(id)]->type = type;
    auto mob = std::make_shared<Mob>();
    mob->id = static_cast<int16_t>(id);
    return mob;
  }
  // Which parts of the target block the last frame showed.
  struct Shown {
    // Filled by position, so the order must match TargetShown and the braces in the tests. Shown{}
    // has all nine false: no target block.
    bool hpBackground, hpBar, mpBackground, mpBar, frame, name, numbers, avatar, element;
    bool operator==(const Shown&) const = default;
  };
  Shown TargetShown() const {
    return {status->TargetHpBackground()->IsActive(), status->TargetHpBar()->IsActive(),
            status->TargetMpBackground()->IsActive(), status->TargetMpBar()->IsActive(),
            status->TargetFrame()->IsActive(),        status->TargetName()->IsActive(),
            status->TargetHpText()->IsActive(),       status->TargetAvatar()->IsActive(),
            status->TargetElement()->IsActive()};
  }

  std::shared_ptr<GameScreen> game;
  // Runs before the constructor's body, so the block exists before the singletons are reset and
  // while game is still null.
  std::unique_ptr<UguiHudStatus> status = std::make_unique<UguiHudStatus>(root.get());
};

TEST_F(UguiHudStatusTest, ThePointsDotNeedsAClassAndUnspentPoints) {
  // Class 0 hides the dot even with 3 and 1 points to spend; with class 2 one point of either sort
  // is enough.
  const struct {
    int8_t idClass;
    int32_t potential, skill;
    bool shown;
  } cases[] = {{0, 3, 1, false}, {2, 0, 1, true}, {2, 1, 0, true}, {2, 0, 0, false}};
  for (const auto& c : cases) {
    Character::GetInstance()->idClass = c.idClass;
    game->diemTiemNang = c.potential;
    game->diemKyNang = c.skill;
    Frame();
    EXPECT_EQ(status->PointsBadge()->IsActive(), c.shown)
        << static_cast<int>(c.idClass) << c.potential << c.skill;
    EXPECT_TRUE(status->HpBar()->IsActive());
  }
}

TEST_F(UguiHudStatusTest, TheTargetBlockFollowsTheTargetsKind) {
  Frame();
  EXPECT_EQ(TargetShown(), (Shown{}));

  // A player: bars with backgrounds, name, numbers and portrait, no element.
  DataCenter::GetInstance().avatarIcons = {std::make_shared<DataIconChar>(0)};
  auto other = std::make_shared<Character>();
  other->idChar = 0;
  game->selectedTarget = other;
  Frame();
  EXPECT_EQ(TargetShown(), (Shown{true, true, true, true, true, true, true, true, false}));

  // A monster: no portrait and no MP background; the element name in its colour.
  auto mob = MobOfType(3, 0);
  mob->he = 4;
  game->selectedTarget = mob;
  Frame();
  EXPECT_EQ(TargetShown(), (Shown{true, true, false, true, true, true, true, false, true}));
  EXPECT_EQ(status->TargetElement()->Label()->Text(), u"Hỏa");
  EXPECT_EQ(static_cast<uint32_t>(status->TargetElement()->Label()->Argb()), 0xFFE10000u);
  // The monster's second bar reuses the player's MP bar element with another icon, seen as the
  // first argument applied to it.
  EXPECT_EQ(status->TargetMpBar()->AppliedArguments()[0], UguiHudStatus::MobSubBarIconId);

  // A monster of the unselectable type shows no target block at all.
  game->selectedTarget = MobOfType(4, UguiHudStatus::UnselectableMobType);
  Frame();
  EXPECT_EQ(TargetShown(), (Shown{}));

  // A non-player character in review mode: full bars, numbers and element, no name.
  DataCenter::isReviewMode = true;
  game->selectedTarget = std::make_shared<Npc>(0, 7, 100, 100);
  Frame();
  EXPECT_EQ(TargetShown(), (Shown{false, true, false, true, true, false, true, false, true}));
  EXPECT_EQ(status->TargetElement()->Label()->Text(), u"Thủy");  // template 7: 7 mod 5 + 1
  DataCenter::isReviewMode = false;
  // The same character stays selected, so the flag alone brings the name back.
  Frame();
  EXPECT_TRUE(status->TargetName()->IsActive());
}

TEST_F(UguiHudStatusTest, APortraitOutsideTheAvatarTableLeavesTheRestOfThePlayersBlock) {
  auto other = std::make_shared<Character>();
  other->idChar = 5;
  game->selectedTarget = other;
  Frame();
  // Differs from the player's set above in the avatar alone.
  EXPECT_EQ(TargetShown(), (Shown{true, true, true, true, true, true, true, false, false}));
}

}  // namespace
}  // namespace Nuvero::Game::Testing
