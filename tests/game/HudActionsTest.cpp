// The game screen's side of the HUD: its touch regions over the bare HUD and the world, the PK
// flag panel that every other tap and action collapses, the once-per-frame menu actions and the
// requests of the HUD's feature buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "GameWorldFixture.h"
#include "core/GamePaths.h"
#include "data/GameSettings.h"
#include "data/MobTemplate.h"
#include "game/HudPanel.h"
#include "game/PartyList.h"
#include "game/QuestTracker.h"
#include "platform/RetainedButton.h"
#include "platform/RetainedNode.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/ResourceUtils.h"
#include "testserver/TestServer.h"
#include "ui/Button.h"
#include "ui/ChatLogView.h"
#include "ui/TextBox.h"
#include "ui/TouchRegion.h"
#include "ui/VirtualKeyboard.h"
#include "views/UguiHudPanel.h"
#include "views/UguiViews.h"
#include "views/hud/UguiHudSprite.h"
#include "world/Effect.h"
#include "world/ItemMap.h"
#include "world/Mob.h"
#include "world/Npc.h"

namespace Nuvero::Game::Testing {
namespace {

// The comparable part of a TouchRegion: its action id and four edges. With the defaulted == a
// whole list of regions can be checked at once, including its order.
struct Rect {
  int32_t id, left, top, right, bottom;
  bool operator==(const Rect&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Rect.
// Without it a failed comparison would print raw bytes.
void PrintTo(const Rect& r, std::ostream* os) {
  *os << r.id << " (" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}

// Runs on a bare HUD: of the panels, SetUp creates just the PK flag panel, and a test adds the
// other controls it needs. That keeps the expected region lists short and exact.
class HudActionsTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseReadyMap();
    auto& data = DataCenter::GetInstance();
    // The World region below spans exactly this size, and the right-aligned mini-map region is
    // computed from the width.
    data.widthScreen = 480;
    data.heightScreen = 320;
    screen->pkFlagPanel =
        std::make_shared<HudPanel>(screen.get(), HudPanel::AnchorTopLeft, HudPanel::PanelTypeNone);
    // Starts collapsed, so the first 7000 in a test opens the panel.
    screen->pkFlagPanel->SetExpanded(false);
  }
  std::vector<Rect> Regions() {
    std::vector<TouchRegion> regions;
    screen->CreateTouchRegions(regions);
    std::vector<Rect> rects;
    for (const auto& r : regions) {
      // Rect drops the listener and the scroll view, so they are checked here for each region
      // before the conversion.
      EXPECT_EQ(r.listener, screen.get());
      EXPECT_EQ(r.scrollView, nullptr);
      rects.push_back({r.actionId, r.left, r.top, r.right, r.bottom});
    }
    return rects;
  }
  // Goes through OnClick as a real tap does, where OnAction is the way of buttons and menus. The
  // region's action id selects the reaction; the tap position stays the same for all ids.
  void Click(int32_t id) {
    TouchRegion region;
    region.actionId = id;
    screen->OnClick(region, 10, 10);
  }
  // Counts a panel that is still opening as open, so tests can check a toggle at once without
  // running the animation.
  bool PkPanelOpen() const { return screen->pkFlagPanel->IsExpandedOrExpanding(); }
  // A monster of its own template (id), of that template type.
  static std::shared_ptr<Mob> MobOfType(int16_t id, int8_t type) {
    // The monster's id doubles as the index of its template. The list grows just as far as needed,
    // so id 2 makes it at least three long, and a template already at that index is replaced.
    auto& templates = DataCenter::GetInstance().mobTemplates;
    if (templates.size() <= static_cast<size_t>(id)) templates.resize(static_cast<size_t>(id) + 1);
    templates[static_cast<size_t>(id)] = std::make_shared<MobTemplate>(id);
    templates[static_cast<size_t>(id)]->type = type;
    auto mob = std::make_shared<Mob>();
    mob->id = id;
    return mob;
  }
};

// The avatar and the target frame each consist of two rectangles with one id. They meet at x = 40
// and x = 159, and the second of each pair has a different height, so one rectangle could not
// describe the shape.
constexpr Rect Avatar1{1001, 0, 0, 40, 40};
constexpr Rect Avatar2{1001, 40, 0, 110, 34};
constexpr Rect Target1{1002, 130, 10, 159, 37};
constexpr Rect Target2{1002, 159, 11, 218, 35};
// Covers the whole screen and so overlaps all the others. The tests expect it at the end of the
// list, after the more specific regions.
constexpr Rect World{9000, 0, 0, 480, 320};

TEST_F(HudActionsTest, TheRegionsFollowTheHudsTargetsAndStates) {
  EXPECT_EQ(Regions(), (std::vector<Rect>{Avatar1, Avatar2, World}));

  // The frame flag says whether selecting this target adds the two 1002 regions. The two monsters
  // differ in template type alone: type 10 gets no frame, type 0 does.
  const struct {
    const char* what;
    std::shared_ptr<Entity> target;
    bool frame;
  } targets[] = {
      {"npc", std::make_shared<Npc>(), true},
      {"player", std::make_shared<Character>(), true},
      {"monster", MobOfType(1, 0), true},
      {"harvested monster", MobOfType(2, 10), false},
      {"ground item", std::make_shared<ItemMap>(), false},
  };
  for (const auto& t : targets) {
    screen->selectedTarget = t.target;
    const auto expected = t.frame ? std::vector<Rect>{Avatar1, Avatar2, Target1, Target2, World}
                                  : std::vector<Rect>{Avatar1, Avatar2, World};
    EXPECT_EQ(Regions(), expected) << t.what;
  }
  screen->selectedTarget.reset();

  // The mini-map corner, each effect icon where it was painted, the first-recharge button while it shows.
  screen->miniMapPanel =
      std::make_shared<HudPanel>(screen.get(), HudPanel::AnchorTopRight, HudPanel::PanelTypeInfoLines);
  // Anchored at the top right of a 480 wide screen, a width of 120 puts the left edge at 360.
  screen->miniMapPanel->SetSize(120, 90);
  // A region reaches from 2 before the icon's position to 15 after it. The icons at x = 5 and x =
  // 23 give 3 to 20 and 21 to 38, both from y 45 to 62, and the ids count up from 6000.
  for (int32_t i = 0; i < 2; ++i) {
    auto effect = std::make_shared<Effect>(0, 0, 0, 1000);
    effect->SetXY(5 + 18 * i, 47);
    Player()->vEffect.push_back(effect);
  }
  // Created with size 0 and sized on the next line, so its region ends at 300 + 40 and 60 + 30.
  screen->firstRechargeButton = std::make_shared<Button>(300, 60, 0, 0, u"", screen.get(), 9003, 0);
  screen->firstRechargeButton->SetSize(40, 30);
  EXPECT_EQ(Regions(), (std::vector<Rect>{Avatar1,
                                          Avatar2,
                                          {9002, 360, 0, 480, 90},
                                          {6000, 3, 45, 20, 62},
                                          {6001, 21, 45, 38, 62},
                                          {9003, 300, 60, 340, 90},
                                          World}));
  // Hiding the button must remove its region and leave World at the end.
  screen->firstRechargeButton->SetHidden(true);
  const auto rects = Regions();
  EXPECT_EQ(std::count_if(rects.begin(), rects.end(), [](const Rect& r) { return r.id == 9003; }), 0);
  EXPECT_EQ(rects.back(), World);
}

TEST_F(HudActionsTest, ThePkFlagPanelOpensOnItsToggleAndClosesOnAnythingElse) {
  screen->OnAction(7000, {}, nullptr);
  EXPECT_TRUE(PkPanelOpen());
  screen->OnAction(7002, {}, nullptr);
  EXPECT_FALSE(PkPanelOpen());
  // A frame is the command byte, a big-endian two-byte body length and the body; here one byte,
  // the flag 2 chosen by 7002.
  EXPECT_EQ(TakeQueued(), (Bytes{0xF1, 0x00, 0x01, 0x02}));
  // The panel is closed by now, yet both choices are sent: 7001 sends flag 0 and 7003 flag 3. The
  // requests do not depend on the panel being open.
  screen->OnAction(7001, {}, nullptr);
  screen->OnAction(7003, {}, nullptr);
  EXPECT_EQ(TakeQueued(), (Bytes{0xF1, 0x00, 0x01, 0x00, 0xF1, 0x00, 0x01, 0x03}));

  screen->OnAction(7000, {}, nullptr);
  // 1049 sends nothing, but it collapses the panel like the other actions.
  screen->OnAction(1049, {}, nullptr);
  EXPECT_FALSE(PkPanelOpen());
  screen->OnAction(7000, {}, nullptr);
  screen->OnAction(7000, {}, nullptr);
  EXPECT_FALSE(PkPanelOpen());
  screen->OnAction(7000, {}, nullptr);
  // A tap on the world takes the OnClick path, which has to collapse the panel as well.
  Click(9000);
  EXPECT_FALSE(PkPanelOpen());
}

TEST_F(HudActionsTest, TheAvatarActionTakesASignedByteAndLeavesAnythingElse) {
  struct Case {
    std::u16string text;
    int8_t avatar;
  };
  // A start value that none of the cases produces, so the first accepted text shows as a change.
  Player()->idChar = 3;
  // The cases build on each other: a rejected text leaves the avatar of the last accepted one.
  // "abc" keeps the 12, while "300", outside a signed byte, and the empty text keep the -5.
  for (const auto& c :
       {Case{u"12", 12}, Case{u"abc", 12}, Case{u"-5", -5}, Case{u"300", -5}, Case{u"", -5}}) {
    screen->keyState.pressed[5] = true;
    screen->OnAction(1070, c.text, nullptr);
    EXPECT_EQ(Player()->idChar, c.avatar) << std::string(c.text.begin(), c.text.end());
    // The action ends as every other: the keys are let go.
    EXPECT_FALSE(screen->keyState.pressed[5]);
  }
}

TEST_F(HudActionsTest, AMenuActionIsSentOncePerRenderedFrame) {
  // The same id twice without a frame step in between: the second one is dropped, so one request
  // is queued.
  screen->OnAction(9998, {}, nullptr);
  screen->OnAction(9998, {}, nullptr);
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x01, 0x67}));
  EXPECT_TRUE(Logged("[GameScreen] Click Nap (actionId=9998, subCmd=103)"));
  // Stands for the next rendered frame, after which the same id is accepted again.
  UguiViews::Update();
  screen->OnAction(9998, {}, nullptr);
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x01, 0x67}));
  // Another id in the same frame is its own dispatch.
  screen->OnAction(9999, {}, nullptr);
  screen->OnAction(10001, {}, nullptr);
  // The body byte is the sub-command named in the log: 0x68 is 104 and 0x66 is 102. In the first
  // request 0x67 was 103.
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x01, 0x68, 0x7A, 0x00, 0x01, 0x66}));
  EXPECT_TRUE(Logged("[GameScreen] Click EVENT (actionId=9999, subCmd=104)"));
  EXPECT_TRUE(Logged("[GameScreen] Click Vong Quay (actionId=10001, subCmd=102)"));
}

TEST_F(HudActionsTest, TheFeatureButtonsAndTapsSendTheirRequests) {
  // The tap flag picks the route: regions go through OnClick, buttons through OnAction. An empty
  // byte list means that the action must send nothing.
  const struct {
    int32_t id;
    bool tap;
    Bytes sent;
  } cases[] = {
      // The avatar also opens the character window, which reports the bag's count.
      {1001, true, {0xA1, 0x00, 0x00, 0xC8, 0x00, 0x02, 0x00, 0x00}},
      {1033, false, {0x7A, 0x00, 0x01, 0x58}},
      {1034, false, {0x7A, 0x00, 0x01, 0x06}},
      {1063, false, {0x7A, 0x00, 0x01, 0x38}},
      {1067, false, {0x7A, 0x00, 0x01, 0x56}},
      {9003, true, {0x7A, 0x00, 0x01, 0x59}},
      {1090, false, {0x85, 0x00, 0x02, 0xED, 0x0E}},
      {1048, false, {}},
      {1049, false, {}},
  };
  // Each id appears once in the table, so the whole table can run within one rendered frame
  // without a request being dropped as a repeat. Taking the queue after each case keeps the frames
  // of one id out of the next comparison.
  for (const auto& c : cases) {
    if (c.tap) {
      Click(c.id);
    } else {
      screen->OnAction(c.id, {}, nullptr);
    }
    EXPECT_EQ(TakeQueued(), c.sent) << c.id;
  }
}

TEST_F(HudActionsTest, TheNameMenusActionsActOnTheNameItWasOpenedFor) {
  // The name menu's actions read the name from this static, not from the action's text, so it must
  // be set before they run.
  ChatLogView::menuTarget = IdTextItem(0, u"Lan");
  // Each request carries the name: a length byte of 3, then one byte per character.
  for (const auto& [id, cmd] : std::vector<std::pair<int32_t, uint8_t>>{{6004, 79}, {6007, 34}, {6008, 41}}) {
    screen->OnAction(id, {}, nullptr);
    const Bytes sent = TakeQueued();
    // Seven bytes: the command, two for the body length, one for the name length and three for
    // "Lan". This must hold before sent[3] is read.
    ASSERT_EQ(sent.size(), 7u) << id;
    EXPECT_EQ(sent[0], cmd) << id;
    EXPECT_EQ(sent[3], 3) << id;
  }
  // The static outlives the test, so the name is taken out again.
  ChatLogView::menuTarget = IdTextItem(0, u"");
}

TEST_F(HudActionsTest, TheQuestListHasTheMainQuestFirstAndThePartyLast) {
  UseTestFonts();
  screen->taskId = 5;
  auto rows = screen->QuestListRows();
  // With no side quests open, just the main quest and the party row remain.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows.front(), (GameScreen::MenuRow{u"c#cyanChính: c#whiteĐã làm hết nhiệm vụ", 3000}));
  EXPECT_EQ(rows.back(), (GameScreen::MenuRow{u"Tổ đội (0)", 3010}));

  // The rows show what is done, not what is left: 3 of 10 repeat quests left reads 7/10, and 2 of
  // 5 tame quests left reads 3/5.
  Player()->repeatQuestsLeft = 3;
  Player()->tameQuestsLeft = 2;
  Player()->tameQuestsTotal = 5;
  rows = screen->QuestListRows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1], (GameScreen::MenuRow{u"c#yellowPhụ: c#whiteTuần hoàn 7/10", 3001}));
  EXPECT_EQ(rows[2], (GameScreen::MenuRow{u"c#yellowPhụ: c#whiteThu phục 3/5", 3002}));
  // The side quests are inserted between the two fixed rows, so the party row stays last.
  EXPECT_EQ(rows.back().actionId, 3010);

  // The bare HUD lacks these three controls. The list opens from the button, and the mode changes
  // swap the tracker and the party list, so they are supplied by hand.
  screen->questListButton = std::make_shared<Button>(100, 200, 0, 0, u"", screen.get(), 1102, 0);
  screen->questTracker = std::make_shared<QuestTracker>(0, 100, 0, 0, screen.get());
  screen->partyList = std::make_shared<PartyList>(0, 100, 80, 0, screen.get());
  screen->OnAction(1102, {}, nullptr);
  ASSERT_NE(screen->popup, nullptr);
  // The party row selects mode 2, a side quest mode 1 and the main quest mode 0. Each step changes
  // the mode, so no check passes on a value left by the step before.
  screen->OnAction(3010, {}, nullptr);
  EXPECT_EQ(screen->questPanelMode, 2);
  screen->OnAction(3002, {}, nullptr);
  EXPECT_EQ(screen->questPanelMode, 1);
  screen->OnAction(3000, {}, nullptr);
  EXPECT_EQ(screen->questPanelMode, 0);
  // Opening the list and switching modes stay on the client.
  EXPECT_EQ(TakeQueued(), Bytes{});
}

// The ids on the HUD the game screen builds: its regions and the panel, mini-map and chat actions.
class BuiltHudActionsTest : public HudActionsTest {
 protected:
  void SetUp() override {
    HudActionsTest::SetUp();
    // The buttons measure their texts in the packaged fonts.
    Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
    Graphics::CreateFont();
    GameFont::InitRenderers();
    // TearDown has to clear this again, since DataCenter would otherwise keep the screen of this
    // test alive.
    DataCenter::GetInstance().currentScreen = screen;
    // Comes last: building the controls needs the screen size set by the base class and the fonts
    // loaded just above.
    screen->InitMapHudControls();
  }
  void TearDown() override {
    DataCenter::GetInstance().currentScreen.reset();
    GameFont::ResetForTests();
    Graphics::ResetFontsForTests();
    Engine::Platform::GamePaths::ResetForTests();
    HudActionsTest::TearDown();
  }
  void Settle() {
    // A fixed number of ticks instead of a wait for stillness: a panel that never comes to rest
    // fails a check rather than hanging the test.
    for (int i = 0; i < 200; ++i) {
      for (const auto& panel : {screen->miniMapPanel, screen->featureIconPanel, screen->questPartyPanel,
                                screen->joystickChatPanel, screen->skillButtonPanel}) {
        panel->Update();
      }
    }
  }
  bool OnScreen(const std::shared_ptr<UiControl>& control) const {
    // Compares pointers, so it asks for this very control, and only in the screen's own list.
    return std::find(screen->controls.begin(), screen->controls.end(), control) != screen->controls.end();
  }
};

TEST_F(BuiltHudActionsTest, TheRegionsCoverTheBuiltMiniMapAndRechargeButtonAndEndWithTheWorld) {
  // The region follows the panel's current width, so the animation has to end before the numbers
  // are compared.
  Settle();
  ASSERT_GT(screen->miniMapPanel->width, 0);
  const auto rects = Regions();
  ASSERT_FALSE(rects.empty());
  EXPECT_EQ(rects[0], Avatar1);
  EXPECT_EQ(rects[1], Avatar2);
  EXPECT_EQ(rects[2], (Rect{9002, 480 - screen->miniMapPanel->width, 0, 480, screen->miniMapPanel->height}));
  const auto& recharge = *screen->firstRechargeButton;
  EXPECT_EQ(rects[3], (Rect{9003, recharge.cx, recharge.cy, recharge.cx + recharge.width,
                            recharge.cy + recharge.height}));
  EXPECT_EQ(rects.back(), World);

  // An effect icon gets its region where the effect panel painted it.
  Player()->vEffect.push_back(std::make_shared<Effect>(0, 0, 0, 1000));
  Graphics g;
  // Painting is what gives the icon its position. Asking for the regions before this would use a
  // place the icon was never drawn at.
  screen->effectIconPanel->Paint(g);
  const auto& effect = *Player()->vEffect[0];
  const auto withEffect = Regions();
  EXPECT_NE(std::find(withEffect.begin(), withEffect.end(),
                      Rect{6000, effect.cx - 2, effect.cy - 2, effect.cx + 15, effect.cy + 15}),
            withEffect.end());
}

TEST_F(BuiltHudActionsTest, ThePanelTogglesFlipTheirPanelsAndKeepTheStateInTheSettings) {
  auto& settings = GameSettings::GetInstance();
  Settle();
  ASSERT_TRUE(screen->miniMapPanel->IsExpandedOrExpanding());
  // Looks up the anchor on each call, so it reads the button's present image transform: 90 for the
  // collapsed mini-map, 270 for the expanded one.
  const auto miniMapAnchor = [&] {
    return std::dynamic_pointer_cast<Button>(screen->miniMapPanel->GetAnchorControl())->imageTransform;
  };
  screen->OnAction(1040, {}, nullptr);
  Settle();
  EXPECT_FALSE(screen->miniMapPanel->IsExpandedOrExpanding());
  // Boolean 3 holds the mini-map panel's state and must follow each toggle.
  EXPECT_FALSE(settings.ReadBoolean(3));
  EXPECT_EQ(miniMapAnchor(), 90);
  screen->OnAction(1040, {}, nullptr);
  Settle();
  EXPECT_TRUE(screen->miniMapPanel->IsExpandedOrExpanding());
  EXPECT_TRUE(settings.ReadBoolean(3));
  EXPECT_EQ(miniMapAnchor(), 270);

  // Each entry is an action id, the panel it toggles and the number of the saved boolean. The
  // start state is read instead of assumed, and the second toggle returns panel and setting to it.
  for (const auto& [id, panel, setting] :
       {std::tuple{1100, screen->featureIconPanel, 23}, std::tuple{1101, screen->questPartyPanel, 14}}) {
    const bool was = panel->IsExpandedOrExpanding();
    screen->OnAction(id, {}, nullptr);
    Settle();
    EXPECT_EQ(panel->IsExpandedOrExpanding(), !was) << id;
    EXPECT_EQ(settings.ReadBoolean(setting), !was) << id;
    screen->OnAction(id, {}, nullptr);
    Settle();
    EXPECT_EQ(panel->IsExpandedOrExpanding(), was) << id;
    EXPECT_EQ(settings.ReadBoolean(setting), was) << id;
  }

  // The mode button lays the mini-map out again and keeps its mode.
  settings.WriteByte(4, 0);
  screen->OnAction(1050, {}, nullptr);
  EXPECT_EQ(settings.ReadByte(4), 2);
  EXPECT_TRUE(screen->miniMapButtons[1]->isHidden);
  EXPECT_EQ(TakeQueued(), Bytes{});
}

TEST_F(BuiltHudActionsTest, TheQuestListRowsChooseTheSideQuestShownFirst) {
  for (const auto& [id, kind] : {std::pair{3001, 0}, std::pair{3002, 1}, std::pair{3003, 2}}) {
    // -1 is none of the three kinds, so each row has to set its own value: 3001 gives 0, 3002
    // gives 1 and 3003 gives 2.
    QuestTracker::prioritySideQuest = -1;
    // Returns the panel to mode 0 first; otherwise the mode 1 of the previous round would satisfy
    // the last check.
    screen->OnAction(3000, {}, nullptr);
    screen->OnAction(id, {}, nullptr);
    EXPECT_EQ(QuestTracker::prioritySideQuest, kind) << id;
    EXPECT_EQ(screen->questPanelMode, 1) << id;
  }
}

TEST_F(BuiltHudActionsTest, TheChatInputShowsTheEmptiedBoxByTheSettingsMode) {
  auto& settings = GameSettings::GetInstance();
  const auto box = screen->chatTextBox;
  ASSERT_NE(box, nullptr);
  // The build creates the box but leaves it off the screen until the chat action asks for it.
  EXPECT_FALSE(OnScreen(box));
  // One row per input mode: whether the box appears, its y and whether the virtual keyboard opens.
  // On the 320 high screen the box stands at 198 in mode 0 and at 235 in mode 2.
  const struct {
    int8_t mode;
    bool shown;
    int32_t y;
    bool keyboard;
  } cases[] = {{0, true, 320 - 122, true}, {2, true, 320 - 85, false}, {1, false, 0, false}};
  for (const auto& c : cases) {
    // Puts the box back to hidden, off the screen and holding old text, so a round cannot pass on
    // what the previous one left.
    screen->RemoveControl(box);
    box->SetHidden(true);
    box->SetXY(-200, -200);
    box->SetText(u"cũ");
    ResourceUtils::virtualKeyboard.reset();
    settings.WriteByte(9, c.mode);
    screen->OnAction(1083, {}, nullptr);
    const auto keyboard = ResourceUtils::virtualKeyboard;
    // Mode 0 enters the text on the virtual keyboard, which takes the box over from the screen.
    EXPECT_EQ(keyboard != nullptr, c.keyboard) << int{c.mode};
    EXPECT_EQ(!box->isHidden, c.shown) << int{c.mode};
    if (c.shown) {
      EXPECT_EQ(box->text, u"") << int{c.mode};
      // While the keyboard holds the box, the place and parent it had are kept in the keyboard's
      // original fields, so they are read from there. Without a keyboard the box itself has them.
      // Either way it is centred on the width of 480.
      EXPECT_EQ(keyboard ? keyboard->originalX : box->cx, (480 - box->width) / 2) << int{c.mode};
      EXPECT_EQ(keyboard ? keyboard->originalY : box->cy, c.y) << int{c.mode};
      EXPECT_EQ(keyboard ? keyboard->originalParent == screen.get() : OnScreen(box), true) << int{c.mode};
      EXPECT_TRUE(box->hasFocus) << int{c.mode};
    } else {
      // Mode 1 leaves everything alone, even the old text.
      EXPECT_FALSE(OnScreen(box));
      EXPECT_EQ(box->text, u"cũ");
    }
    if (keyboard) {
      // Takes the keyboard away and makes the screen the box's parent again, the state from which
      // the next mode starts.
      screen->CloseWindow(keyboard.get());
      box->parent = screen.get();
    }
  }
  // The channel combo focuses the box.
  box->hasFocus = false;
  screen->OnAction(1047, {}, nullptr);
  EXPECT_TRUE(box->hasFocus);
}

// The same requests as the test server receives them after a login.
class HudActionsServerTest : public ::testing::Test, public SessionFixture {
 protected:
  using Bytes = std::vector<uint8_t>;
  void SetUp() override {
    game = GameScreen::GetInstance();
    // These tests never play a map join, so the flag is set by hand.
    game->isMapDataLoaded = true;
  }
  void TearDown() override { GameScreen::ResetForTests(); }
  std::vector<Bytes> FramesAfterLogin(Tools::TestServer& server) const {
    std::vector<Bytes> raw;
    const auto frames = server.Frames();
    // The first three frames belong to the login and are left out. The waits below add the same
    // three to the number they expect.
    for (size_t i = 3; i < frames.size(); ++i) raw.push_back(frames[i].raw);
    return raw;
  }
  std::shared_ptr<GameScreen> game;
};

TEST_F(HudActionsServerTest, TheServerHearsAMenuActionOncePerFrameAndTheFeatureButtons) {
  Tools::TestServer server;
  ASSERT_TRUE(LogInOn(server));
  game->OnAction(9998, {}, nullptr);
  game->OnAction(9998, {}, nullptr);
  UguiViews::Update();
  game->OnAction(9998, {}, nullptr);
  game->OnAction(9999, {}, nullptr);
  game->OnAction(10001, {}, nullptr);
  // Opening the flag panel sends nothing, which is why no frame for 7000 appears in the list.
  game->OnAction(7000, {}, nullptr);
  game->OnAction(7002, {}, nullptr);
  TouchRegion avatar;
  avatar.actionId = GameScreen::RegionAvatar;
  game->OnClick(avatar, 5, 5);
  // The avatar's bag request, then the bag count of the character window it opens.
  ASSERT_TRUE(server.WaitForFrames(3 + 7));
  EXPECT_EQ(FramesAfterLogin(server), (std::vector<Bytes>{{0x7A, 0x00, 0x01, 0x67},
                                                          {0x7A, 0x00, 0x01, 0x67},
                                                          {0x7A, 0x00, 0x01, 0x68},
                                                          {0x7A, 0x00, 0x01, 0x66},
                                                          {0xF1, 0x00, 0x01, 0x02},
                                                          {0xA1, 0x00, 0x00},
                                                          {0xC8, 0x00, 0x02, 0x00, 0x00}}));
}

TEST_F(HudActionsServerTest, TheLuckyWheelIconAndItsLegacyButtonInOneFrameSendOneRequest) {
  Tools::TestServer server;
  ASSERT_TRUE(LogInOn(server));
  // The tap reaches the retained icon's own button first, then the legacy button under it.
  const auto root = Engine::Platform::RetainedNode::Create("root", nullptr);
  // The menu hangs under the root's raw pointer. Being declared after the root, it is destroyed
  // first.
  UguiHudPanel menu(root.get(), "menu", false);
  auto* wheel = menu.MenuIcon(11)->Root()->GetBehaviour<Engine::Platform::RetainedButton>();
  ASSERT_NE(wheel, nullptr);
  // Starts a new frame, so nothing dispatched earlier counts against the click.
  UguiViews::Update();
  wheel->Click();
  game->OnAction(10001, {}, nullptr);
  UguiViews::Update();
  // Now the other order, legacy action first and icon second. Again one of the two is dropped, so
  // both routes share one check.
  game->OnAction(10001, {}, nullptr);
  UguiHudPanel::OnClickMenuIcon(11);
  UguiHudPanel::OnClickMenuIcon(12);  // outside the table: nothing
  // Without a last request, a surplus wheel request still on its way could not be told from none.
  // As this frame arrives third, nothing was sent before it beyond the two expected.
  game->OnAction(7002, {}, nullptr);  // a request of its own marks the end
  ASSERT_TRUE(server.WaitForFrames(3 + 3));
  EXPECT_EQ(
      FramesAfterLogin(server),
      (std::vector<Bytes>{{0x7A, 0x00, 0x01, 0x66}, {0x7A, 0x00, 0x01, 0x66}, {0xF1, 0x00, 0x01, 0x02}}));
}

}  // namespace
}  // namespace Nuvero::Game::Testing
