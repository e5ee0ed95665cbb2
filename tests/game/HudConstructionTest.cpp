// Building the HUD of the game screen: which panel holds what, where the chat log and the zoom
// buttons stand, what a rebuild keeps, the saved panel states and the map-change hooks.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "GameWorldFixture.h"
#include "core/GamePaths.h"
#include "data/GameSettings.h"
#include "data/StartupState.h"
#include "game/GameMessageHandlers.h"
#include "game/HudPanel.h"
#include "game/MiniMap.h"
#include "game/PartyList.h"
#include "game/QuestTracker.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/RecordingDrawTarget.h"
#include "ui/Button.h"
#include "ui/ChatLogView.h"
#include "ui/ComboBox.h"
#include "ui/Joystick.h"
#include "ui/TextBox.h"
#include "ui/VirtualKeyboard.h"
#include "world/Effect.h"

namespace Nuvero::Game::Testing {
namespace {

int32_t ActionOf(const std::shared_ptr<UiControl>& control) {
  // The cast gives null both for a missing control and for one that is not a button, so -1 covers
  // an empty panel as well.
  const auto button = std::dynamic_pointer_cast<Button>(control);
  return button ? button->actionId : -1;
}

bool OnScreen(const GameScreen& screen, const std::shared_ptr<UiControl>& control) {
  // Searches the screen's own list by pointer. A control that was merely created, or that belongs
  // to a panel without being added to the screen, is not found.
  return std::find(screen.controls.begin(), screen.controls.end(), control) != screen.controls.end();
}

class HudConstructionTest : public GameWorldFixture {
 protected:
  // The buttons measure their texts in the packaged fonts.
  void SetUp() override {
    GameWorldFixture::SetUp();
    Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
    Graphics::CreateFont();
    GameFont::InitRenderers();
  }
  void TearDown() override {
    // Undoes SetUp from the back: the renderers go before the fonts, and the base class comes last
    // because its SetUp ran first.
    GameFont::ResetForTests();
    Graphics::ResetFontsForTests();
    Engine::Platform::GamePaths::ResetForTests();
    GameWorldFixture::TearDown();
  }
  void Build(int32_t w, int32_t h) {
    auto& data = DataCenter::GetInstance();
    // The build takes the screen size from DataCenter, so both values must be in place before the
    // call.
    data.widthScreen = w;
    data.heightScreen = h;
    screen->InitMapHudControls();
  }
  // Ticks of the five animated panels until none animates.
  void Settle() {
    for (int i = 0; i < 200; ++i) {
      for (const auto& panel : {screen->miniMapPanel, screen->featureIconPanel, screen->questPartyPanel,
                                screen->joystickChatPanel, screen->skillButtonPanel}) {
        panel->Update();
      }
    }
  }
};

TEST_F(HudConstructionTest, EachPanelIsAnchoredToItsFirstControl) {
  Build(480, 320);
  // A panel that received another control as its anchor would show a different id here, or -1 if
  // that control is no button.
  EXPECT_EQ(ActionOf(screen->questPartyPanel->GetAnchorControl()), 1101);
  EXPECT_EQ(ActionOf(screen->joystickChatPanel->GetAnchorControl()), 1012);
  EXPECT_EQ(ActionOf(screen->skillButtonPanel->GetAnchorControl()), 1020);
  EXPECT_EQ(ActionOf(screen->miniMapPanel->GetAnchorControl()), 1040);
  EXPECT_EQ(ActionOf(screen->featureIconPanel->GetAnchorControl()), 1100);
  EXPECT_EQ(ActionOf(screen->pkFlagPanel->GetAnchorControl()), 7000);
  EXPECT_TRUE(screen->effectIconPanel->controls.empty());
  // With no controls there is no anchor, so code that uses it has to expect null for this panel.
  EXPECT_EQ(screen->effectIconPanel->GetAnchorControl(), nullptr);
  // Panel codes.
  EXPECT_EQ(screen->questPartyPanel->AnchorMode(), 7);
  EXPECT_EQ(screen->joystickChatPanel->PanelType(), 0);
  EXPECT_EQ(screen->skillButtonPanel->PanelType(), 5);
  EXPECT_EQ(screen->miniMapPanel->PanelType(), 2);
  EXPECT_EQ(screen->featureIconPanel->PanelType(), 3);
  EXPECT_EQ(screen->pkFlagPanel->AnchorMode(), 0);
  EXPECT_EQ(screen->effectIconPanel->PanelType(), 6);
  // The tracker sits in the quest panel (mode 0); the chat box and the channel combo in no panel
  // and not on the screen.
  EXPECT_EQ(screen->questTracker->hudPanel, screen->questPartyPanel.get());
  EXPECT_TRUE(OnScreen(*screen, screen->questTracker));
  EXPECT_FALSE(OnScreen(*screen, screen->partyList));
  EXPECT_EQ(screen->chatTextBox->hudPanel, nullptr);
  EXPECT_FALSE(OnScreen(*screen, screen->chatTextBox));
  EXPECT_FALSE(OnScreen(*screen, screen->chatChannelCombo));
  EXPECT_EQ(screen->chatTextBox->maxLength, 80);
  EXPECT_TRUE(screen->chatTextBox->isChatInput && screen->chatTextBox->sendChatOnSubmit);
  EXPECT_EQ(screen->miniMapMode, 2);
}

TEST_F(HudConstructionTest, FlagsZoomButtonsAndTheMiniMapStandWhereTheLayoutPutsThem) {
  // The inset is read while the HUD is built, so it must be set before Build. It can be cleared
  // right after, because the positions are already stored in the controls.
  StartupState::GetInstance().safeAreaInsetX = 10;
  Build(480, 320);
  StartupState::GetInstance().safeAreaInsetX = 0;
  const auto at = [](const UiControl& c) { return std::make_pair(int32_t{c.cx}, int32_t{c.cy}); };
  // The toggle stands at the inset of 10 plus 26, and each flag follows 25 further right.
  const std::vector<std::pair<int32_t, int32_t>> flags{{36, 37}, {61, 37}, {86, 37}, {111, 37}};
  EXPECT_EQ(at(*screen->pkFlagToggleButton), flags[0]);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(at(*screen->pkFlagButtons[i]), flags[i + 1]);
  EXPECT_FALSE(screen->pkFlagPanel->isExpanded);
  // A collapsed panel has width 0 although its buttons already have their final positions.
  EXPECT_EQ(screen->pkFlagPanel->width, 0);
  // The joystick at (inset + 25, H - 60 - 20); the zoom column left of it from its top.
  const auto& joystick = *screen->joystick;
  EXPECT_EQ(joystick.cx, 35);
  EXPECT_EQ(joystick.cy, 320 - 60 - 20);
  // Indexes 0 and 1 are the mini-map's own buttons; 2 to 4 are the zoom column, which belongs to
  // the joystick panel.
  const auto& zoom = screen->MiniMapButtons();
  for (size_t i = 2; i < 5; ++i) {
    EXPECT_EQ(zoom[i]->cx, 12) << i;
    // From the joystick's top at 240 in steps of 20: 240, 260 and 280.
    EXPECT_EQ(zoom[i]->cy, joystick.cy + 20 * static_cast<int32_t>(i - 2)) << i;
    EXPECT_EQ(zoom[i]->hudPanel, screen->joystickChatPanel.get()) << i;
    EXPECT_FALSE(zoom[i]->isHidden);
  }
  EXPECT_EQ(zoom[2]->text, u"+");
  EXPECT_EQ(zoom[3]->text, u"100");
  EXPECT_EQ(zoom[4]->text, u"-");
  // The mini-map's own buttons are hidden, right of the map and left of the toggle at (W - 16, 0).
  EXPECT_EQ(screen->miniMapToggleButton->cx, 464);
  // Everything here is measured from the toggle at 464: the two buttons at 394 and 446, the map at
  // 396.
  EXPECT_EQ(zoom[0]->cx, 464 - 70);
  EXPECT_EQ(zoom[1]->cx, 464 - 18);
  EXPECT_TRUE(zoom[0]->isHidden && zoom[1]->isHidden && screen->miniMapToggleButton->isHidden);
  EXPECT_EQ(screen->miniMap->cx, 464 - 68);
  EXPECT_EQ(screen->miniMap->cy, 16);
  EXPECT_EQ(screen->miniMap->hudPanel, screen->miniMapPanel.get());
  // On a 480 wide screen this is beyond the right edge, so the box stands out of view until the
  // chat action places it.
  EXPECT_EQ(screen->chatTextBox->cx, 484);
  EXPECT_EQ(screen->chatTextBox->cy, 81);
}

TEST_F(HudConstructionTest, TheChatLogStaysRightOfTheJoystickAndLeftOfTheBag) {
  // The right edge is 85 and the log keeps 5 away from it, so x is at least 90. At a width of 200
  // the centred place would be 100 - 115 = -15, and 90 is used instead.
  UiControl joystick(25, 240, 60, 60);
  UiControl bag(300, 260, 25, 25);
  struct Case {
    int32_t w;
    const UiControl* bag;
    GameScreen::ChatLogRect expected;
  };
  const std::vector<Case> cases{
      // Centred: 640 - 110 - 5.
      {1280, nullptr, {525, 688, 220, 24}},
      // Without a bag the limit is W - 60: 420 < 125 + 238 is false at 480, so 220.
      {480, nullptr, {125, 688, 220, 24}},
      // The bag at 300 narrows it to 300 - 125 - 18.
      {480, &bag, {125, 688, 157, 24}},
      // Never below 80, even over the limit.
      {200, nullptr, {90, 688, 80, 24}},
  };
  // Width works the same way: without a bag at 480 there is room for 420 - 125 - 18 = 277, cut to
  // 220; at 200 it would be 140 - 90 - 18 = 32, raised to 80.
  for (const auto& c : cases) {
    const auto rect = GameScreen::ChatLogPlace(c.w, 720, &joystick, c.bag);
    EXPECT_EQ(rect.x, c.expected.x) << c.w;
    EXPECT_EQ(rect.y, c.expected.y) << c.w;
    EXPECT_EQ(rect.width, c.expected.width) << c.w;
    EXPECT_EQ(rect.height, 24);
  }
}

TEST_F(HudConstructionTest, ARebuildKeepsTheChatLogAndMiniMapUntilTheWidthChanges) {
  Build(480, 320);
  // These copies keep the old objects alive, so a new one cannot get the same address and pass for
  // the old.
  const auto chatLog = screen->chatLogView;
  const auto miniMap = screen->miniMap;
  const auto tracker = screen->questTracker;
  // Same size: a vital control missing rebuilds, keeping both.
  screen->joystick.reset();
  screen->EnsureHudInitialized();
  ASSERT_NE(screen->joystick, nullptr);
  EXPECT_EQ(screen->chatLogView, chatLog);
  EXPECT_EQ(screen->miniMap, miniMap);
  EXPECT_NE(screen->questTracker, tracker);
  // The kept chat log is attached to the rebuilt panel, not left pointing at the old one.
  EXPECT_EQ(chatLog->hudPanel, screen->joystickChatPanel.get());
  // Nothing missing: nothing is rebuilt.
  const auto joystick = screen->joystick;
  screen->EnsureHudInitialized();
  EXPECT_EQ(screen->joystick, joystick);
  // A new width: a new chat log for it, the same mini-map.
  DataCenter::GetInstance().widthScreen = 640;
  screen->EnsureHudInitialized();
  EXPECT_EQ(screen->width, 640);
  EXPECT_NE(screen->chatLogView, chatLog);
  EXPECT_EQ(screen->chatLogView->cx, 320 - 115);
  EXPECT_EQ(screen->miniMap, miniMap);
  EXPECT_EQ(screen->miniMapToggleButton->cx, 624);
}

TEST_F(HudConstructionTest, SavedPanelStatesAreRestoredByTheBuild) {
  auto& settings = GameSettings::GetInstance();
  // Two builds with opposite saved states: a build that ignored the settings would fail one of the
  // two rounds.
  for (const bool expanded : {false, true}) {
    settings.WriteBoolean(14, expanded);
    settings.WriteBoolean(23, expanded);
    Build(480, 320);
    // The build may leave panels in motion, so the final flags and positions are read after the
    // ticks.
    Settle();
    EXPECT_EQ(screen->questPartyPanel->isExpanded, expanded);
    EXPECT_EQ(screen->questPartyPanel->toggleState, 0);
    EXPECT_EQ(screen->featureIconPanel->isExpanded, expanded);
    // The two toggles are turned opposite ways: expanded means 0 for the quest panel's button but
    // 180 for the feature panel's.
    EXPECT_EQ(screen->questPanelToggleButton->imageTransform, expanded ? 0 : 180);
    // The feature toggle ends at y 52 expanded, at the top collapsed.
    const auto toggle = screen->featureIconPanel->GetAnchorControl();
    EXPECT_EQ(toggle->cy, expanded ? 52 : 0);
    EXPECT_EQ(std::dynamic_pointer_cast<Button>(toggle)->imageTransform, expanded ? 180 : 0);
    // The build must not overwrite the settings it restores from.
    EXPECT_EQ(settings.ReadBoolean(14), expanded);
    EXPECT_EQ(settings.ReadBoolean(23), expanded);
  }
  // The mini-map panel always ends expanded (its toggle is hidden) and says so in boolean 3.
  EXPECT_TRUE(screen->miniMapPanel->isExpanded);
  EXPECT_TRUE(settings.ReadBoolean(3));
}

TEST_F(HudConstructionTest, TheQuestPanelModeSwapsTrackerAndPartyList) {
  Build(480, 320);
  // Mode 2 shows the party list; modes 0 and 1 show the tracker. Only one of the two controls is
  // on the screen at a time.
  screen->SetQuestPanelMode(2);
  EXPECT_EQ(GameSettings::GetInstance().ReadByte(13), 2);
  EXPECT_TRUE(OnScreen(*screen, screen->partyList));
  EXPECT_FALSE(OnScreen(*screen, screen->questTracker));
  EXPECT_EQ(screen->partyList->hudPanel, screen->questPartyPanel.get());
  // The party list is built in the saved mode next time.
  Build(480, 320);
  EXPECT_TRUE(OnScreen(*screen, screen->partyList));
  screen->SetQuestPanelMode(1);
  EXPECT_TRUE(OnScreen(*screen, screen->questTracker));
  EXPECT_FALSE(OnScreen(*screen, screen->partyList));
}

TEST_F(HudConstructionTest, ButtonVisibilityFollowsReviewModeAndRank) {
  Build(480, 320);
  // Hidden by hand to show that the update brings the joystick back, whatever it does to the other
  // buttons.
  screen->joystick->SetHidden(true);
  DataCenter::isReviewMode = true;
  // With isReviewMode set and rank -1, both the chest and the rank deal are hidden; with the flag
  // cleared and rank 0, both return.
  Player()->rank = -1;
  screen->UpdateHudButtonVisibility();
  // The flag is static and is read during the call above, so it is cleared at once for the second
  // update and for later tests.
  DataCenter::isReviewMode = false;
  EXPECT_FALSE(screen->joystick->isHidden);
  EXPECT_TRUE(screen->treasureChestButton->isHidden);
  EXPECT_TRUE(screen->rankDealButton->isHidden);
  Player()->rank = 0;
  screen->UpdateHudButtonVisibility();
  EXPECT_FALSE(screen->treasureChestButton->isHidden);
  EXPECT_FALSE(screen->rankDealButton->isHidden);
}

TEST_F(HudConstructionTest, TheHudIsOnTopUnderNothingButTheVirtualKeyboard) {
  // The HUD check depends on the window stack, so the screen is initialised if it has no top
  // window yet.
  if (screen->GetTopWindow() == nullptr) screen->Init();
  Build(480, 320);
  ASSERT_TRUE(screen->IsHudOnTop());
  screen->OpenWindow(std::make_shared<VirtualKeyboard>(screen.get(), screen->chatTextBox, false, false));
  EXPECT_TRUE(screen->IsHudOnTop());
  // An ordinary window is enough to cover the HUD; the keyboard opened before it did not count.
  auto window = std::make_shared<UiContainer>();
  window->layer = 3;
  screen->OpenWindow(window);
  EXPECT_FALSE(screen->IsHudOnTop());
}

TEST_F(HudConstructionTest, JoiningAMapEmptiesThePanelsAndAMapChangeOnlyFillsTheMissingOnes) {
  Build(480, 320);
  const auto skillPanel = screen->skillButtonPanel;
  screen->ReplaceHudPanels();
  EXPECT_NE(screen->skillButtonPanel, skillPanel);
  EXPECT_TRUE(screen->skillButtonPanel->controls.empty());
  // The attack button still exists but no longer refers to the panel that was replaced.
  EXPECT_EQ(screen->attackButton->hudPanel, nullptr);
  EXPECT_EQ(screen->skillButtonPanel->PanelType(), 5);
  // The next ready tick builds the HUD into the new panels: the skill panel is empty.
  screen->EnsureHudInitialized();
  EXPECT_EQ(ActionOf(screen->skillButtonPanel->GetAnchorControl()), 1020);

  // Just this panel is missing now. The map change must create it and leave the quest panel,
  // compared by pointer, as it was.
  screen->effectIconPanel.reset();
  const auto questPanel = screen->questPartyPanel;
  // Set to true first, so the false below is the work of the handler.
  DataCenter::GetInstance().isHudCached = true;
  Message change(-104);
  GameMessageHandlers::OnMapChangeBeginsHUDTreeImagesReset(change);
  EXPECT_FALSE(DataCenter::GetInstance().isHudCached);
  ASSERT_NE(screen->effectIconPanel, nullptr);
  EXPECT_EQ(screen->effectIconPanel->PanelType(), 6);
  EXPECT_EQ(screen->questPartyPanel, questPanel);
}

// The texts one panel paints, from a recording surface.
std::vector<std::string> TextsPainted(HudPanel& panel) {
  RecordingDrawTarget target(true);
  Graphics g(&target);
  // Painting into a recording target leaves a log of draw calls, which is read after the frame has
  // ended. Painting also stores positions in what it paints, and the effect icon test relies on
  // that.
  g.BeginFrame({1920, 1280}, {0, 0}, {1, 1});
  g.Clean();
  g.ResetClip();
  panel.Paint(g);
  g.EndFrame();
  std::vector<std::string> texts;
  for (const auto& line : target.Log())
    if (line.rfind("text", 0) == 0) texts.push_back(line);
  return texts;
}

bool AnyContains(const std::vector<std::string>& lines, const std::string& part) {
  // Looks for the part inside a line, since a log entry holds more than the text itself.
  return std::any_of(lines.begin(), lines.end(),
                     [&](const auto& l) { return l.find(part) != std::string::npos; });
}

TEST_F(HudConstructionTest, TheCollapsedPkFlagPanelStillPaintsTheStatusBlock) {
  Build(480, 320);
  // An uneven value makes "37/100" unlikely to come from any other text on the panel.
  Player()->hp = 37;
  Player()->hpFull = 100;
  // Both conditions must hold for the test to mean anything: the status block has to be painted
  // although the panel is collapsed and has no width.
  ASSERT_FALSE(screen->pkFlagPanel->isExpanded);
  ASSERT_EQ(screen->pkFlagPanel->width, 0);
  const auto texts = TextsPainted(*screen->pkFlagPanel);
  EXPECT_TRUE(AnyContains(texts, "37/100")) << texts.size();
  // The flags' own texts are not painted while collapsed.
  EXPECT_FALSE(AnyContains(texts, "Trắng"));
}

TEST_F(HudConstructionTest, EffectIconsStandInARowUnderTheStatusBlock) {
  StartupState::GetInstance().safeAreaInsetX = 10;
  Build(480, 320);
  for (int i = 0; i < 3; ++i) Player()->vEffect.push_back(std::make_shared<Effect>(0, 0, now.load(), 60000));
  // Called for its side effect, the positions stored in the effects; the returned texts are
  // ignored. The inset has to stay set until this has run, unlike in the layout test, where the
  // build alone reads it.
  TextsPainted(*screen->effectIconPanel);
  StartupState::GetInstance().safeAreaInsetX = 0;
  for (int32_t i = 0; i < 3; ++i) {
    const auto& effect = *Player()->vEffect[static_cast<size_t>(i)];
    // The inset of 10 plus 5, then 18 per icon: 15, 33 and 51, all at the same height.
    EXPECT_EQ(effect.cx, 15 + 18 * i);
    EXPECT_EQ(effect.cy, 52);
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing
