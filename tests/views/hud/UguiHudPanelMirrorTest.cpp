// The retained mirror of a HUD panel: the menu icons and their sizes, the menu
// buttons' touch size, the left-edge zoom and quick-menu buttons, the party
// list's avatars and names, and the items of controls coming and going.
#include <memory>

#include "core/StoredPreferences.h"
#include "data/DataCenter.h"
#include "data/DataIconChar.h"
#include "data/Party.h"
#include "data/StartupState.h"
#include "game/GameScreen.h"
#include "game/HudPanel.h"
#include "game/PartyList.h"
#include "game/QuestTracker.h"
#include "render/GameFont.h"
#include "render/IconManager.h"
#include "ui/Button.h"
#include "ui/OverlayEffect.h"
#include "ui/ScrollView.h"
#include "views/UguiHudPanel.h"
#include "views/ViewElementSupport.h"
#include "views/hud/UguiHudControlItem.h"
#include "views/hud/UguiHudLabel.h"
#include "views/hud/UguiHudPartyListItem.h"
#include "views/hud/UguiHudQuestTrackerItem.h"
#include "views/hud/UguiHudSprite.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing::UguiHudPanelMirrorTestFile {
namespace {

using Placement = UguiHudSprite::Placement;

// An overlay effect that paints nothing and reports itself unfinished. Its presence on a button is
// all that matters: it changes the kind of item the mirror makes for that button.
class Sparkle : public OverlayEffect {
 public:
  void Update() override {}
  bool IsFinished() const override { return false; }
  void PaintAt(Graphics&, int32_t, int32_t) override {}
};
using Engine::Platform::StoredPreferences;

// Fixture for the mirror of one HUD panel. NewPanel sets the panel that Frame draws, and the tests
// then change controls or game state and draw again. The same mirror serves all frames of a test,
// so items and buttons made by one draw are still there for the next, which several tests rely on.
class UguiHudPanelMirrorTest : public ElementTest {
 protected:
  UguiHudPanelMirrorTest() {
    GameScreen::ResetForTests();
    Character::ResetForTests();
    StartupState::ResetForTests();
    StoredPreferences::ResetForTests();
    // UguiHudPanel holds zoom state in statics such as cachedZoomPercent and zoomAppliedOnce,
    // which outlive a mirror. The reset is therefore made both before and after a test.
    UguiHudPanel::ResetForTests();
    Graphics::ttfFace = std::make_shared<FakeFace>();
    GameFont::InitRenderers();
    game = GameScreen::GetInstance();
    game->width = 480;
    game->height = 320;
    // The shared current screen now points at this test's game screen, and TearDown has to put the
    // base fixture's screen back.
    DataCenter::GetInstance().currentScreen = game;
    DataCenter::isReviewMode = false;
  }
  void TearDown() override {
    // The mirror goes first, while the panel, its controls and the root it was built on still
    // exist.
    mirror.reset();
    panel.reset();
    if (screen) DataCenter::GetInstance().currentScreen = screen;
    game.reset();
    DataCenter::isReviewMode = false;
    // The icon table is static: pictures a test puts there would otherwise change the icon sizes
    // seen by later tests.
    IconManager::clientIcons.clear();
    UguiHudControlItem::ResetForTests();
    UguiHudPanel::ResetForTests();
    StoredPreferences::ResetForTests();
    GameFont::ResetForTests();
    Graphics::ResetFontsForTests();
    GameScreen::ResetForTests();
    Character::ResetForTests();
    StartupState::ResetForTests();
    ElementTest::TearDown();
  }
  // The panel is kept in the fixture as well as returned, so a second call changes what Frame
  // draws. The returned pointer lets a test also store the panel in one of the game screen's panel
  // fields.
  std::shared_ptr<HudPanel> NewPanel(int32_t type) {
    panel = std::make_shared<HudPanel>(game.get(), HudPanel::AnchorTopLeft, type);
    return panel;
  }
  std::shared_ptr<Button> NewButton(int32_t x = 0, int32_t y = 0) {
    return std::make_shared<Button>(x, y, 0, 0, u"", game.get(), 0, 0);
  }
  void Frame() {
    mirror->BeginFrame();
    mirror->Draw(panel.get());
    mirror->EndFrame();
  }

  std::shared_ptr<GameScreen> game;
  std::shared_ptr<HudPanel> panel;
  std::unique_ptr<UguiHudPanel> mirror = std::make_unique<UguiHudPanel>(root.get(), "panel", false);
};

TEST_F(UguiHudPanelMirrorTest, TheMenuIconsFollowReviewModeAndRankAndTheSmallOnesTakeTheReferenceSize) {
  IconManager::clientIcons[UguiHudPanel::MenuIconIds[4]] = Image(64, 48);  // 16 x 12 legacy
  IconManager::clientIcons[UguiHudPanel::MenuIconIds[6]] = Image(96, 72);  // 24 x 18 legacy
  NewPanel(UguiHudPanel::MenuPanelType);
  // The last control is the panel's anchor, so two buttons make one menu button and an anchor.
  // With the anchor alone no icons would be drawn.
  panel->controls = {NewButton(), NewButton()};
  const struct {
    bool review;
    int8_t rank;
    bool treasure, rankIcon;
    int32_t smallWidth, smallHeight;
  } cases[] = {
      {false, 0, true, true, 24, 18}, {true, 0, false, true, 16, 12}, {false, -1, true, false, 24, 18}};
  // Icon 6 goes in review mode and icon 7 at rank -1, while rank 0 still shows it. The small icons
  // take the size of picture 6 (96 x 72 pixels, 24 x 18 legacy), or of picture 4 (16 x 12) in
  // review mode, when icon 6 is not shown.
  for (const auto& c : cases) {
    DataCenter::isReviewMode = c.review;
    Character::GetInstance()->rank = c.rank;
    Frame();
    EXPECT_EQ(mirror->MenuIcon(6)->IsActive(), c.treasure) << c.review;
    EXPECT_EQ(mirror->MenuIcon(7)->IsActive(), c.rankIcon) << static_cast<int>(c.rank);
    // Icons 8 to 11 are the small ones. No pictures were given for them, so arguments 4 and 5 can
    // come only from the reference picture.
    for (size_t i = 8; i < 12; ++i) {
      const auto args = mirror->MenuIcon(i)->AppliedArguments();
      EXPECT_EQ(mirror->MenuIcon(i)->AppliedPlacement(), Placement::ClientIconStretched);
      EXPECT_EQ(args[0], UguiHudPanel::MenuIconIds[i]);
      EXPECT_EQ(args[4], c.smallWidth) << c.review << " " << i;
      EXPECT_EQ(args[5], c.smallHeight) << c.review << " " << i;
    }
    EXPECT_EQ(mirror->MenuIcon(0)->AppliedPlacement(), Placement::ClientImage);
  }
}

TEST_F(UguiHudPanelMirrorTest, AMenuPanelWithOnlyItsAnchorShowsNoIconsAndZeroSizedButtonsGrow) {
  NewPanel(UguiHudPanel::MenuPanelType);
  panel->controls = {NewButton()};
  Frame();
  for (size_t i = 0; i < 12; ++i) EXPECT_FALSE(mirror->MenuIcon(i)->IsActive()) << i;

  // A zero width is enough for the button to be resized, and its height of 5 is then replaced too:
  // both sides become 24.
  auto flat = NewButton();
  flat->width = 0;
  flat->height = 5;
  auto sized = NewButton();
  sized->width = 30;
  sized->height = 10;
  auto anchor = NewButton();
  anchor->width = anchor->height = 0;
  // The order matters: the last entry is taken as the anchor, which is why its zero size stays as
  // it is.
  panel->controls = {flat, sized, anchor};
  Frame();
  EXPECT_TRUE(mirror->MenuIcon(0)->IsActive());
  EXPECT_EQ(flat->width, 24);
  EXPECT_EQ(flat->height, 24);
  EXPECT_EQ(sized->width, 30);  // a sized button keeps its size
  EXPECT_EQ(sized->height, 10);
  EXPECT_EQ(anchor->width, 0);  // the anchor is not a menu button
}

TEST_F(UguiHudPanelMirrorTest, WithoutAJoystickTheLeftButtonsStandAtTheInsetAboveTheBottom) {
  StartupState::GetInstance().safeAreaInsetX = 10;
  // The panel drawn is also the game screen's joystickChatPanel. The test adds no controls to it;
  // the buttons checked below are made by the draw.
  game->joystickChatPanel = NewPanel(HudPanel::PanelTypeNone);
  // The draw also stores the zoom buttons among the mini-map buttons, the reset button at index 3,
  // so the list needs room for them.
  game->miniMapButtons.resize(5);
  Frame();
  const struct {
    Button* button;
    int32_t y, action;
    std::u16string text;
  } expected[] = {{mirror->ZoomInButton(), 240, 1043, u"+"},
                  {mirror->ZoomResetButton(), 260, 1042, u"100"},
                  {mirror->ZoomOutButton(), 280, 1041, u"-"}};
  for (const auto& e : expected) {
    ASSERT_NE(e.button, nullptr);
    // The inset of 10 plus 2. The buttons are 20 high and 20 apart, so they touch one another and
    // end at 280 + 20 = 300 on a screen 320 high.
    EXPECT_EQ(e.button->cx, 12);
    EXPECT_EQ(e.button->cy, e.y);
    EXPECT_EQ(e.button->width, 20);
    EXPECT_EQ(e.button->height, 20);
    EXPECT_EQ(e.button->style, UguiHudPanel::CircularZoomButtonStyle);
    EXPECT_EQ(e.button->actionId, e.action);
    EXPECT_EQ(e.button->text, e.text);
    EXPECT_EQ(e.button->hudPanel, panel.get());
  }
  EXPECT_EQ(game->miniMapButtons[3].get(), mirror->ZoomResetButton());
  ASSERT_NE(game->menuButton, nullptr);
  // The quick-menu button stands at the inset itself, 2 to the left of the zoom buttons.
  EXPECT_EQ(game->menuButton->cx, 10);
  EXPECT_EQ(game->menuButton->actionId, UguiHudPanel::QuickMenuActionId);
  EXPECT_EQ(panel->GetAnchorControl(), game->menuButton);  // the quick-menu button is the anchor
  EXPECT_TRUE(UguiHudPanel::zoomAppliedOnce);

  // A zoom change relabels the middle button on the next draw; the set stays one of each.
  const size_t controls = panel->controls.size();
  // Written straight into the static: the label is taken from this value on the next draw, without
  // any button being pressed.
  UguiHudPanel::cachedZoomPercent = 115;
  Frame();
  EXPECT_EQ(mirror->ZoomResetButton()->text, u"115");
  EXPECT_EQ(panel->controls.size(), controls);
}

TEST_F(UguiHudPanelMirrorTest, TheQuickMenuButtonGoesBelowTheTrackerNeverBelowTheZoomButtons) {
  auto menu = NewButton();
  menu->width = menu->height = 30;
  game->menuButton = menu;
  game->questTracker = std::make_shared<QuestTracker>(0, 100, 0, 0, game.get());
  game->partyList = std::make_shared<PartyList>(0, 100, 80, 0, game.get());
  game->partyList->height = 60;
  game->questPartyPanel = std::make_shared<HudPanel>(game.get(), HudPanel::AnchorTopLeft, 1);
  const struct {
    bool expanded;
    int32_t mode, topY, y;
  } cases[] = {
      {false, 0, 300, 102},  // collapsed: 2 below the tracker's top
      {true, 0, 300, 135},   // expanded: 2 below the tracker (33 high, no task lines)
      {true, 2, 300, 162},   // party mode: below the party list
      {true, 2, 150, 118},   // at most 2 + its height above the zoom-in button
      {false, 0, 20, 0},     // never above the top
  };
  for (const auto& c : cases) {
    // The position is worked out from the game screen's current state, so no frame has to be drawn
    // between the cases.
    game->questPartyPanel->SetExpanded(c.expanded);
    game->questPanelMode = c.mode;
    // With the tracker at 100 the places are 100 + 2 = 102, 100 + 33 + 2 = 135 and 100 + 60 + 2 =
    // 162. The limit is topY - 2 - 30: for 150 that is 118, which wins over 162, and for 20 it is
    // -12, which is raised to 0.
    EXPECT_EQ(UguiHudPanel::CalculateQuickMenuButtonY(*game, c.topY), c.y) << c.expanded << c.mode << c.topY;
  }
  game->questTracker.reset();
  DataCenter::GetInstance().heightScreen = 320;
  // There is no tracker to stand below now. The expected 166 is well within the limit of 300 - 2 -
  // 30 = 268.
  EXPECT_EQ(UguiHudPanel::CalculateQuickMenuButtonY(*game, 300), 166);
}

TEST_F(UguiHudPanelMirrorTest, APartyShowsSixAvatarsAndTheirNamesOnlyWhileThePanelIsOpen) {
  auto& data = DataCenter::GetInstance();
  // The table has one look, so the avatars of all members carry picture 300.
  data.avatarIcons = {std::make_shared<DataIconChar>(0)};
  data.avatarIcons[0]->idIcon = 300;
  game->questPartyPanel = NewPanel(HudPanel::PanelTypeQuestParty);
  auto list = std::make_shared<PartyList>(10, 40, 80, 0, game.get());
  panel->controls = {list, NewButton()};
  Frame();
  // The cast gives null if the mirror made another kind of item for the list, so the check below
  // covers the kind as well.
  auto* item = dynamic_cast<UguiHudPartyListItem*>(mirror->ItemOf(list.get()));
  ASSERT_NE(item, nullptr);
  // The draw gives the quest/party panel the list's size, as the legacy painting does.
  EXPECT_TRUE(list->backgroundReady);
  EXPECT_EQ(panel->expandedWidth, list->width);
  EXPECT_EQ(panel->expandedHeight, list->height + PartyList::PanelExtraHeight);
  // Without a party there are no avatars, but one heading line is still shown.
  EXPECT_EQ(item->AvatarCount(), 0u);
  ASSERT_GE(item->LineCount(), 1u);
  EXPECT_TRUE(item->LineAt(0)->IsActive());  // "Tổ đội:  (0)"

  game->party = std::make_shared<Party>();
  // Seven members, one more than the list shows, to reach the limit of six.
  for (int i = 0; i < 7; ++i) {
    auto member = std::make_shared<MemberInfo>();
    member->name = u"m" + std::u16string(1, static_cast<char16_t>(u'0' + i));
    member->level = static_cast<int16_t>(10 + i);
    game->party->members.push_back(member);
  }
  Frame();
  EXPECT_EQ(item->AvatarCount(), 6u);
  EXPECT_EQ(item->LineCount(), 6u);
  EXPECT_EQ(item->LineText(0), u"c#yellowm0 (10)");
  EXPECT_EQ(item->LineText(5), u"m5 (15)");
  const auto args = item->AvatarAt(5)->AppliedArguments();
  EXPECT_EQ(args[0], 300);
  EXPECT_EQ(args[3], static_cast<int32_t>(Z) * (10 + 5));
  // Rows are 15 legacy units apart, so the sixth avatar lies 75 below the first. The 3 is in
  // screen pixels and is not multiplied by Z.
  EXPECT_EQ(args[4], 40 * static_cast<int32_t>(Z) + 3 + 5 * 15 * static_cast<int32_t>(Z));

  // The quest/party panel collapsed (the list's own panel still paints).
  game->questPartyPanel = std::make_shared<HudPanel>(game.get(), HudPanel::AnchorTopLeft, 1);
  game->questPartyPanel->SetExpanded(false);
  Frame();
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_TRUE(item->AvatarAt(i)->IsActive()) << i;
    EXPECT_FALSE(item->LineAt(i)->IsActive()) << i;
  }
}

TEST_F(UguiHudPanelMirrorTest, TheTrackerShowsTheLinesItsViewReportsVisible) {
  NewPanel(HudPanel::PanelTypeQuestParty);
  auto tracker = std::make_shared<QuestTracker>(10, 40, 0, 0, game.get());
  tracker->lines.clear();
  for (int i = 0; i < 10; ++i) tracker->lines.emplace_back(1, u"l" + std::u16string(1, char16_t(u'0' + i)));
  // The view has to be told of the ten rows, as it is the view that decides which lines are
  // visible.
  tracker->lineView->SetContent(0, QuestTracker::LineSize, 10);
  panel->controls = {tracker, NewButton()};
  Frame();
  auto* item = dynamic_cast<UguiHudQuestTrackerItem*>(mirror->ItemOf(tracker.get()));
  ASSERT_NE(item, nullptr);
  // A view 54 high with rows of 9 shows rows 0 to 7 at its top.
  ASSERT_EQ(item->LineCount(), 8u);
  const auto& first = item->LineAt(0)->SegmentAt(0).Label;
  EXPECT_EQ(first.Label()->Text(), u"l0");
  EXPECT_TRUE(item->LineAt(7)->IsActive());
  EXPECT_EQ(item->LineAt(7)->SegmentAt(0).Label.Label()->Text(), u"l7");

  // Scrolled down by three rows, the first two leave and the last two come.
  tracker->lineView->scrollIndex = 3;
  Frame();
  ASSERT_EQ(item->LineCount(), 10u);
  EXPECT_FALSE(item->LineAt(0)->IsActive());
  EXPECT_TRUE(item->LineAt(2)->IsActive());
  EXPECT_TRUE(item->LineAt(9)->IsActive());
}

TEST_F(UguiHudPanelMirrorTest, ItemsGoWithTheirControlsAndAreMadeAgainOnAKindChange) {
  NewPanel(HudPanel::PanelTypeNone);
  auto tracker = std::make_shared<QuestTracker>(0, 0, 0, 0, game.get());
  auto list = std::make_shared<PartyList>(0, 0, 80, 0, game.get());
  auto anchor = NewButton();
  panel->controls = {tracker, list, anchor};
  Frame();
  // The anchor gets an item like the other controls, but under the anchor group, so the order
  // among siblings below compares the two ordinary controls.
  EXPECT_EQ(mirror->ItemCount(), 3u);
  EXPECT_EQ(mirror->ItemOf(tracker.get())->Kind(), UguiHudControlItem::ItemKind::QuestTracker);
  EXPECT_EQ(mirror->ItemOf(anchor.get())->Root()->Parent(), mirror->AnchorGroup());
  // Later controls lie above earlier ones.
  EXPECT_LT(mirror->ItemOf(tracker.get())->Root()->SiblingIndex(),
            mirror->ItemOf(list.get())->Root()->SiblingIndex());

  panel->controls = {tracker, anchor};
  // The three steps are written out here instead of calling Frame, so that the items can be
  // checked between Draw and EndFrame.
  mirror->BeginFrame();
  mirror->Draw(panel.get());
  // The list object itself is still alive in this test; leaving the panel's controls is what
  // removes its item.
  EXPECT_EQ(mirror->ItemOf(list.get()), nullptr);  // gone at the end of that draw
  mirror->EndFrame();

  // A button gaining an overlay effect changes kind: a new item within the same draw.
  auto button = NewButton();
  panel->controls = {button, anchor};
  Frame();
  // Valid only until the next draw, which replaces the item when the kind changes, so it is not
  // read after that.
  const UguiHudControlItem* before = mirror->ItemOf(button.get());
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(before->Kind(), UguiHudControlItem::ItemKind::Button);
  button->overlayEffect = std::make_shared<Sparkle>();
  mirror->BeginFrame();
  mirror->Draw(panel.get());
  // The old item is dropped and the new one made in one draw, so there is no frame in which the
  // button has no item.
  ASSERT_NE(mirror->ItemOf(button.get()), nullptr);
  EXPECT_EQ(mirror->ItemOf(button.get())->Kind(), UguiHudControlItem::ItemKind::Island);
  mirror->EndFrame();
  EXPECT_EQ(mirror->ItemOf(tracker.get()), nullptr);
  // The button and the anchor remain. The tracker's item went when the controls were replaced, and
  // the change of kind left no second item for the button.
  EXPECT_EQ(mirror->ItemCount(), 2u);
}

}  // namespace
}  // namespace Nuvero::Game::Testing::UguiHudPanelMirrorTestFile
