// GameScreen: building and laying out the HUD, its panel toggles and the per-frame button states.
#include <algorithm>
#include <array>
#include <exception>
#include <string>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "data/MapTemplate.h"
#include "data/StartupState.h"
#include "game/GameScreen.h"
#include "game/HudPanel.h"
#include "game/MiniMap.h"
#include "game/PartyList.h"
#include "game/QuestTracker.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/Button.h"
#include "ui/ChatLogView.h"
#include "ui/ComboBox.h"
#include "ui/Joystick.h"
#include "ui/TextBox.h"
#include "ui/VirtualKeyboard.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

using Localization::Caption;

// Settings of the HUD (bytes and booleans of the settings block).
constexpr int32_t MiniMapExpandedSetting = 3;
constexpr int32_t ChatAutoScrollSetting = 6;
constexpr int32_t QuestPanelModeSetting = 13;
constexpr int32_t QuestPanelExpandedSetting = 14;
constexpr int32_t FeaturePanelExpandedSetting = 23;

// Action ids and button styles of the HUD's controls.
constexpr int32_t QuestPanelToggleId = 1101;
constexpr int32_t QuestListId = 1102;
constexpr int32_t MenuId = 1012;
constexpr int32_t JoystickId = 1011;
// Shared by the hidden text box and the button beside the chat log; HandleHudAction opens the chat
// entry for this id.
constexpr int32_t ChatInputId = 1083;
constexpr int32_t ChatChannelId = 1047;
constexpr int32_t ChatLogRegionId = 1048;
constexpr int32_t FeatureToggleId = 1100;
constexpr int32_t MiniMapToggleId = 1040;
constexpr int32_t PkFlagToggleId = 7000;
// The flag buttons count up from here, one for each entry of PkFlagStyles: 7001, 7002 and 7003.
constexpr int32_t FirstPkFlagId = 7001;
// Used by both the quest and the feature toggle; the turn of the image tells the open state from
// the closed one.
constexpr int32_t ToggleStyle = 715;
constexpr int32_t QuestListStyle = 245;
constexpr int32_t MenuStyle = -11;
constexpr int32_t JoystickStyle = 20;
constexpr int32_t JoystickKnobImage = 19;
constexpr int32_t ChatInputStyle = 73;
constexpr int32_t MiniMapToggleStyle = 712;
constexpr int32_t PkFlagToggleStyle = -16;
constexpr std::array<int32_t, 3> PkFlagStyles{734, 722, 728};
constexpr int32_t ZoomButtonStyle = -28;

// The feature buttons after their toggle, in the order they join the panel: id, style and the
// place as (SW - dx, y).
struct FeatureButtonPlace {
  int32_t id;
  int32_t style;
  int32_t dx;
  int32_t y;
};
// The first entry on a screen 480 wide lands at x 369, y 5. A new button needs just a row here,
// unless other code must reach it by a member.
constexpr std::array<FeatureButtonPlace, 12> FeatureButtons{{
    {1063, 687, 111, 5},
    {1034, 82, 111, 30},
    {1032, 36, 136, 5},
    {1035, 648, 136, 30},
    {1033, 49, 161, 5},
    {1036, 647, 161, 30},
    {1067, 81, 186, 5},
    {1037, 660, 186, 30},
    {9999, 1181, 186, 55},
    {9997, 1172, 211, 5},
    {9998, 1173, 211, 30},
    {10001, 1180, 211, 55},
}};
// This id and the next two pick out the feature buttons that InitMapHudControls also stores in
// members of the screen.
constexpr int32_t WelfareId = 1033;
constexpr int32_t TreasureChestId = 1067;
constexpr int32_t RankDealId = 1037;

// The mini-map buttons, in the slots of `miniMapButtons`.
constexpr std::array<int32_t, GameScreen::MiniMapButtonCount> MiniMapButtonIds{1049, 1050, 1043, 1042, 1041};
constexpr std::array<int32_t, GameScreen::MiniMapButtonCount> MiniMapButtonStyles{
    373, 374, ZoomButtonStyle, ZoomButtonStyle, ZoomButtonStyle};
constexpr size_t MapNameButton = 0;
constexpr size_t MiniMapModeButton = 1;
constexpr size_t ZoomInButton = 2;
constexpr size_t ZoomPercentButton = 3;
constexpr size_t ZoomOutButton = 4;
constexpr int32_t MapNameWrapWidth = 43;

// The chat log strip and its limits.
constexpr int32_t ChatLogWidth = 220;
constexpr int32_t ChatLogHeight = 24;
constexpr int32_t ChatLogMinWidth = 80;
constexpr int32_t ChatLogRowHeight = 12;

// Does nothing for null or for a control that is not a button, so callers can pass a panel's
// anchor unchecked.
void SetTransform(const std::shared_ptr<UiControl>& control, int32_t transform) {
  if (auto button = std::dynamic_pointer_cast<Button>(control)) button->imageTransform = transform;
}

// The map-name button's text: the first line of the name wrapped to 43 units, with " ..." when
// the name goes on.
std::u16string MiniMapNameText(const std::u16string& name) {
  if (TextUtils::Trim(name).empty()) return u"";
  const auto lines = GameFont::WrapText(GameFont::small, name, MapNameWrapWidth);
  if (lines.empty()) return u"";
  // The dots depend on comparing the first line with the whole name, so a name that fits in one
  // line stays as it is.
  return lines.front() == name ? lines.front() : lines.front() + u" ...";
}

}  // namespace

// Starts from a strip centred on the screen and then gives way to its neighbours. On a screen of
// 480 by 320 it begins at x 125, y 288, with width 220. Both neighbours may be null.
GameScreen::ChatLogRect GameScreen::ChatLogPlace(int32_t screenWidth, int32_t screenHeight,
                                                 const UiControl* joystickControl, const UiControl* bag) {
  ChatLogRect rect{screenWidth / 2 - ChatLogWidth / 2 - 5, screenHeight - ChatLogHeight - 8, ChatLogWidth,
                   ChatLogHeight};
  // Pushes the strip right to keep 5 units clear of the joystick: one at x 25 and 120 wide ends at
  // 145, so the strip moves from 125 to 150.
  if (joystickControl && joystickControl->cx + joystickControl->width + 5 > rect.x)
    rect.x = joystickControl->cx + joystickControl->width + 5;
  const int32_t right = bag ? bag->cx : screenWidth - 60;
  // Uses the x already moved by the joystick. With the strip at 125 and the bag at 300, the width
  // shrinks to 157. With the bag at 200 only 57 would be left, so the minimum of 80 applies.
  if (right < rect.x + ChatLogWidth + 18) rect.width = std::max(ChatLogMinWidth, right - rect.x - 18);
  return rect;
}

// A size not yet known, zero or less on either axis, leaves the screen as it is.
void GameScreen::ResizeToScreenSize() {
  const auto& data = DataCenter::GetInstance();
  if (data.widthScreen > 0 && data.heightScreen > 0) SetSize(data.widthScreen, data.heightScreen);
}

// Fills only the empty slots, so it can be called again at any time without losing a panel or its
// controls.
void GameScreen::EnsureHudPanelsCreated() {
  if (!questPartyPanel) questPartyPanel = std::make_shared<HudPanel>(this, 7, 1);
  if (!joystickChatPanel) joystickChatPanel = std::make_shared<HudPanel>(this, 2);
  if (!skillButtonPanel) skillButtonPanel = std::make_shared<HudPanel>(this, 3, 5);
  if (!miniMapPanel) miniMapPanel = std::make_shared<HudPanel>(this, 6, 2);
  if (!featureIconPanel) featureIconPanel = std::make_shared<HudPanel>(this, 6, 3);
  if (!pkFlagPanel) pkFlagPanel = std::make_shared<HudPanel>(this, 0, 4);
  if (!effectIconPanel) effectIconPanel = std::make_shared<HudPanel>(this, 2, 6);
}

void GameScreen::ReplaceHudPanels() {
  for (auto* panel : {&questPartyPanel, &joystickChatPanel, &skillButtonPanel, &miniMapPanel,
                      &featureIconPanel, &pkFlagPanel, &effectIconPanel}) {
    // The controls of the old panels keep no link to them.
    if (*panel) {
      // Links are plain pointers and would dangle once the panel is gone. A control that already
      // belongs to another panel keeps its link.
      for (const auto& control : (*panel)->controls)
        if (control && control->hudPanel == panel->get()) control->hudPanel = nullptr;
    }
    panel->reset();
  }
  EnsureHudPanelsCreated();
}

// Rebuilds on a change of screen size or when a main part of the HUD is missing; otherwise it
// costs a few comparisons and changes nothing.
void GameScreen::EnsureHudInitialized() {
  const auto& data = DataCenter::GetInstance();
  if (data.widthScreen > 0 && data.heightScreen > 0 &&
      (data.widthScreen != width || data.heightScreen != height)) {
    // Taking over the new size makes the comparison above fail next time, so one change leads to
    // one rebuild.
    SetSize(data.widthScreen, data.heightScreen);
    // The chat log is made again for the new width.
    chatLogView.reset();
    InitMapHudControls();
  } else if (!joystick || !skillButtonPanel || skillButtonPanel->controls.empty() || !attackButton) {
    InitMapHudControls();
  }
}

// Builds the HUD anew in a fixed order, since later controls are placed by the size and position
// of earlier ones. An exception is logged and ends the main block midway; the mini-map step and
// the callback at the end still run.
void GameScreen::InitMapHudControls() {
  auto& data = DataCenter::GetInstance();
  auto& settings = GameSettings::GetInstance();
  const int32_t inset = StartupState::GetInstance().safeAreaInsetX;
  try {
    // 1, 2.
    ResizeToScreenSize();
    EnsureHudPanelsCreated();
    const int32_t screenWidth = data.widthScreen;
    const int32_t W = width;
    const int32_t H = height;

    // 3.
    for (auto* panel :
         {&questPartyPanel, &joystickChatPanel, &skillButtonPanel, &miniMapPanel, &featureIconPanel})
      (*panel)->controls.clear();
    // The PK flag panel is not among the panels emptied above; SetMiniMapMode clears and refills
    // it.
    controls.clear();
    CloseAllWindows();
    if (questTracker) RemoveControl(questTracker);
    if (partyList) RemoveControl(partyList);

    // 4.
    const int32_t trackerY = data.heightScreen / 2 - 40;
    questTracker =
        std::make_shared<QuestTracker>(inset, trackerY, QuestTracker::Width, QuestTracker::Height, this);
    partyList = std::make_shared<PartyList>(inset, trackerY, 80, 0, this);

    // 5, 6.
    questPanelToggleButton =
        AddButton(questTracker->cx, questTracker->cy - 14, u"", this, QuestPanelToggleId, ToggleStyle);
    questPartyPanel->AddControl(questPanelToggleButton);
    questListButton =
        AddButton(questTracker->cx + 16, questTracker->cy - 14, u"", this, QuestListId, QuestListStyle);
    questPartyPanel->AddControl(questListButton);
    // A mode outside 0 to 2 leaves this null, and the panel then holds just its two buttons.
    std::shared_ptr<UiControl> questContent;
    if (questPanelMode == 0 || questPanelMode == 1) questContent = questTracker;
    if (questPanelMode == 2) questContent = partyList;
    if (questContent) {
      questPartyPanel->AddControl(questContent);
      AddControl(questContent);
    }
    FocusControl(questPartyPanel->GetAnchorControl());
    // Must follow the filling of the panel, so that the content folds with it. The call also
    // writes back the setting it was given.
    SetQuestPartyPanelExpanded(settings.ReadBoolean(QuestPanelExpandedSetting));

    // 7, 8.
    menuButton = AddButton(inset, trackerY + 46, u"", this, MenuId, MenuStyle);
    menuButton->SetHidden(false);
    joystickChatPanel->AddControl(menuButton);
    joystick = std::make_shared<Joystick>(inset + 25, H - 80, 0, 0, u"", this, JoystickId, JoystickStyle,
                                          JoystickKnobImage);
    AddControl(joystick);
    // The joystick is created with size 0 by 0 and its height is read back afterwards, so its
    // final y can only be set here. With a height of 100 on a screen 320 high it lands at 200,
    // which leaves 20 units below it.
    joystick->SetXY(joystick->cx, H - joystick->height - 20);
    // Comes after the move, so that it works from the final place.
    joystick->Recenter();
    joystickChatPanel->AddControl(joystick);
    FocusControl(joystickChatPanel->GetAnchorControl());

    // 9.
    RebuildSkillButtonPanel();

    // 10.
    chatTextBox = AddTextBox(-200, -200, 100, u"", this, ChatInputId, 0);
    chatTextBox->maxLength = 80;
    chatTextBox->SetHidden(true);
    chatTextBox->isChatInput = true;
    chatTextBox->sendChatOnSubmit = true;

    // 11, 12.
    auto featureToggle = AddButton(screenWidth - 100, 54, u"", this, FeatureToggleId, ToggleStyle);
    featureToggle->imageTransform = 180;
    featureIconPanel->AddControl(featureToggle);
    for (const auto& place : FeatureButtons) {
      auto button = AddButton(screenWidth - place.dx, place.y, u"", this, place.id, place.style);
      featureIconPanel->AddControl(button);
      // The panel holds these buttons too; the members let other code, such as
      // UpdateHudButtonVisibility, reach them without a search by id.
      if (place.id == WelfareId) welfareButton = button;
      if (place.id == TreasureChestId) treasureChestButton = button;
      if (place.id == RankDealId) rankDealButton = button;
    }
    // Comes after the loop, so that the saved state applies to all the feature buttons.
    SetFeatureIconPanelExpanded(settings.ReadBoolean(FeaturePanelExpandedSetting));

    // 13.
    miniMapToggleButton = AddButton(0, H - 186, u"", this, MiniMapToggleId, MiniMapToggleStyle);
    miniMapToggleButton->imageTransform = -270;
    pkFlagToggleButton = AddButton(0, 0, u"", this, PkFlagToggleId, PkFlagToggleStyle);
    pkFlagButtons.assign(PkFlagStyles.size(), nullptr);
    for (size_t i = 0; i < PkFlagStyles.size(); ++i) {
      // A flag style without a caption gets an empty text instead of a read past the end of the
      // names.
      const std::u16string text = i < Caption::pkFlagNames.size() ? Caption::pkFlagNames[i] : u"";
      pkFlagButtons[i] =
          AddButton(0, 0, text, this, FirstPkFlagId + static_cast<int32_t>(i), PkFlagStyles[i]);
    }
    miniMapButtons.assign(MiniMapButtonCount, nullptr);
    const std::array<std::u16string, MiniMapButtonCount> texts{
        u"", u"", u"+", TextUtils::FromUtf8(std::to_string(Graphics::HudZoomPercent())), u"-"};
    for (size_t i = 0; i < MiniMapButtonCount; ++i) {
      const int32_t x = i == MapNameButton ? 18 : i == MiniMapModeButton ? 70 : 0;
      const int32_t y = i <= MiniMapModeButton ? H - 186 : 0;
      miniMapButtons[i] = AddButton(x, y, texts[i], this, MiniMapButtonIds[i], MiniMapButtonStyles[i]);
    }

    // 14 to 16.
    if (!chatLogView) {
      const auto rect = ChatLogPlace(W, H, joystick.get(), bagButton.get());
      chatLogView = std::make_shared<ChatLogView>(rect.x, rect.y, rect.width, rect.height, this, 0,
                                                  ChatLogRegionId, ChatLogRowHeight);
    }
    if (!miniMap) miniMap = std::make_shared<MiniMap>(0, H - 168, MiniMap::Width, MiniMap::Height, this);
    // Placed from the log's right edge and middle, so the log must exist by now. For a log at
    // (125, 288) of 220 by 24 the button goes to (339, 291).
    chatInputButton =
        AddButton(chatLogView->cx + chatLogView->width - 6, chatLogView->cy + chatLogView->height / 2 - 9,
                  u"", this, ChatInputId, ChatInputStyle);
    joystickChatPanel->AddControl(chatInputButton);
    AddControl(chatLogView);
    joystickChatPanel->AddControl(chatLogView);

    // 17 to 20.
    chatChannelCombo = CreateChatChannelCombo(2, H - 104, 4, this, ChatChannelId);
    // Needs the buttons, the mini-map and the channel box made above, because it places them and
    // fills the mini-map panel.
    SetMiniMapMode(miniMapMode);
    ExpandMiniMapPanel();
    // Runs again after the expansion, since this call is what hides the toggle, mode and name
    // buttons and puts each control at its place.
    SetMiniMapMode(miniMapMode);
    chatAutoScroll = settings.ReadBoolean(ChatAutoScrollSetting);
    miniMapPanel->SetExpanded(miniMapPanel->IsExpandedOrExpanding());
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.InitMapHudControls");
  }
  // 21.
  try {
    // Makes up for a mini-map that the block above did not reach because of an exception;
    // otherwise the existing one is used.
    if (!miniMap) miniMap = std::make_shared<MiniMap>(0, height - 168, MiniMap::Width, MiniMap::Height, this);
    miniMap->SetMap(mapID);
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.InitMapHudControls mini-map");
  }
  // Called after a failed build as well, so the callback cannot count on every control being
  // there.
  if (onHudBuilt) onHudBuilt(*this);
}

// The parameter has no name and no effect: miniMapMode becomes 2 whatever the caller passes. The
// method can be repeated, because it takes its controls out before it places them and puts them
// back.
void GameScreen::SetMiniMapMode(int32_t) {
  // 1, 2.
  ResizeToScreenSize();
  miniMapMode = 2;
  EnsureHudPanelsCreated();
  miniMapPanel->controls.clear();
  pkFlagPanel->controls.clear();
  RemoveControl(miniMapToggleButton);
  RemoveControl(chatTextBox);
  for (const auto& button : miniMapButtons) RemoveControl(button);
  RemoveControl(miniMap);
  RemoveControl(chatChannelCombo);
  // Gives null for a slot not built yet, which is why each use below tests the result.
  auto button = [this](size_t i) { return i < miniMapButtons.size() ? miniMapButtons[i] : nullptr; };

  // 3.
  if (pkFlagToggleButton) {
    pkFlagToggleButton->SetXY(36, 37);
    pkFlagPanel->AddControl(pkFlagToggleButton);
  }
  // The flags stand in a row to the right of their toggle, 25 units apart: x 61, 86 and 111. A
  // null slot leaves its gap open.
  for (size_t i = 0; i < pkFlagButtons.size(); ++i) {
    if (!pkFlagButtons[i]) continue;
    pkFlagButtons[i]->SetXY(61 + 25 * static_cast<int32_t>(i), 37);
    pkFlagPanel->AddControl(pkFlagButtons[i]);
  }
  // Closes the panel after filling it, so each layout starts with the flags folded away.
  pkFlagPanel->SetExpanded(false);

  // 4.
  const int32_t X = width - 16;
  const int32_t Y = 0;
  if (miniMapToggleButton) miniMapToggleButton->SetXY(X, Y);
  if (auto mapName = button(MapNameButton)) mapName->SetXY(X - 70, Y);
  if (auto mode = button(MiniMapModeButton)) mode->SetXY(X - 18, Y);

  // 5.
  const auto placeZoomButton = [this](const std::shared_ptr<Button>& zoom, int32_t x, int32_t y) {
    if (!zoom) return;
    zoom->SetXY(x, y);
    zoom->SetHidden(false);
    // The joystick panel is not cleared in this method, unlike the mini-map panel, so the button
    // is taken out first to keep it from being listed twice.
    joystickChatPanel->RemoveControl(zoom.get());
    joystickChatPanel->AddControl(zoom);
    // The button was removed from the screen near the top of this method and has to be put back
    // here.
    AddControl(zoom);
  };
  if (joystick) {
    // With a joystick the zoom buttons form a column at the left edge, level with its top and 20
    // units apart: for a joystick at y 200 they stand at 200, 220 and 240.
    const int32_t x = StartupState::GetInstance().safeAreaInsetX + 2;
    placeZoomButton(button(ZoomInButton), x, joystick->cy);
    // Read afresh on each layout, since the zoom may have changed after the button was made.
    if (auto percent = button(ZoomPercentButton))
      percent->text = TextUtils::FromUtf8(std::to_string(Graphics::HudZoomPercent()));
    placeZoomButton(button(ZoomPercentButton), x, joystick->cy + 20);
    placeZoomButton(button(ZoomOutButton), x, joystick->cy + 40);
  } else {
    if (auto zoomIn = button(ZoomInButton)) zoomIn->SetXY(X - 24, Y + 84);
    if (auto percent = button(ZoomPercentButton)) percent->SetXY(X + 101, Y + 84);
  }

  // 6, 7.
  if (chatTextBox) chatTextBox->SetXY(X + 20, Y + 81);
  if (chatChannelCombo) chatChannelCombo->SetXY(X + 2, Y + 80);
  if (miniMap) miniMap->SetXY(X - 68, Y + 16);
  for (const auto& hidden : {std::static_pointer_cast<UiControl>(miniMapToggleButton),
                             std::static_pointer_cast<UiControl>(button(MiniMapModeButton)),
                             std::static_pointer_cast<UiControl>(button(MapNameButton))}) {
    if (hidden) hidden->SetHidden(true);
  }

  // 8, 9.
  if (miniMapToggleButton) miniMapPanel->AddControl(miniMapToggleButton);
  if (auto mapName = button(MapNameButton)) {
    miniMapPanel->AddControl(mapName);
    // A failed template lookup costs only the name; the rest of the panel is still filled.
    try {
      const auto templ = GetMapTemplate();
      mapName->text = templ ? MiniMapNameText(templ->name) : u"";
    } catch (const std::exception&) {
      mapName->text.clear();
    }
  }
  if (auto mode = button(MiniMapModeButton)) miniMapPanel->AddControl(mode);
  if (miniMap) miniMapPanel->AddControl(miniMap);
  // Puts the panel's controls back on the screen, from which they were removed above. The chat box
  // is not among them; OpenChatEntry adds it when needed.
  for (const auto& control : miniMapPanel->controls) AddControl(control);
  FocusControl(miniMapPanel->GetAnchorControl());
}

void GameScreen::ExpandMiniMapPanel() {
  ResizeToScreenSize();
  // Stored before the test for a panel, so the choice is kept even if there is nothing to open
  // yet.
  GameSettings::GetInstance().WriteBoolean(MiniMapExpandedSetting, true);
  if (!miniMapPanel) return;
  // The same corner that SetMiniMapMode uses for the toggle; the two must stay in step.
  miniMapPanel->MoveAnchorTo(width - 16, 0, true);
  SetTransform(miniMapPanel->GetAnchorControl(), 270);
}

void GameScreen::SetQuestPartyPanelExpanded(bool expanded) {
  GameSettings::GetInstance().WriteBoolean(QuestPanelExpandedSetting, expanded);
  if (!questPartyPanel) return;
  // Sets the opposite state first, so that Expand or Collapse has a change to make even when the
  // panel already was in the wanted state.
  questPartyPanel->SetExpanded(!expanded);
  if (expanded) {
    questPartyPanel->Expand();
  } else {
    questPartyPanel->Collapse();
  }
  // Open is 0 and closed 180 here, the reverse of the feature panel, although both toggles share
  // one style.
  SetTransform(questPartyPanel->GetAnchorControl(), expanded ? 0 : 180);
}

void GameScreen::SetFeatureIconPanelExpanded(bool expanded) {
  GameSettings::GetInstance().WriteBoolean(FeaturePanelExpandedSetting, expanded);
  if (!featureIconPanel) return;
  // Starts from the opposite state, as the quest panel does.
  featureIconPanel->SetExpanded(!expanded);
  const auto anchor = featureIconPanel->GetAnchorControl();
  const int32_t anchorX = anchor ? anchor->cx : 0;
  if (expanded) {
    // The anchor keeps its x and differs only in height: 52 when open, 0 when closed.
    featureIconPanel->MoveAnchorTo(anchorX, 52, true);
  } else {
    featureIconPanel->MoveAnchorTo(anchorX, 0, false);
    featureIconPanel->Collapse();
  }
  SetTransform(anchor, expanded ? 180 : 0);
}

void GameScreen::SetQuestPanelMode(int32_t mode) {
  // Before the HUD is built the request is dropped whole: neither the mode nor the setting
  // changes.
  if (!questTracker || !partyList) return;
  // Set outside the try block, so the new mode stays even if a later step throws; such an
  // exception is not logged.
  questPanelMode = mode;
  try {
    GameSettings::GetInstance().WriteByte(QuestPanelModeSetting, mode);
    // Takes out both lists, whichever was shown, so that at most one is in the panel afterwards.
    for (const std::shared_ptr<UiControl>& content : {std::static_pointer_cast<UiControl>(questTracker),
                                                      std::static_pointer_cast<UiControl>(partyList)}) {
      if (questPartyPanel) questPartyPanel->RemoveControl(content.get());
      RemoveControl(content);
    }
    std::shared_ptr<UiControl> content;
    // Modes 0 and 1 share the tracker; they differ only in questPanelMode, which is why that is
    // set before the refresh below.
    if (mode == 0 || mode == 1) content = questTracker;
    if (mode == 2) content = partyList;
    if (content) {
      if (questPartyPanel) questPartyPanel->AddControl(content);
      AddControl(content);
    }
    questTracker->Refresh();
    // The content has changed, so a HUD drawn earlier may no longer be reused.
    DataCenter::GetInstance().isHudCached = false;
  } catch (const std::exception&) {
  }
}

void GameScreen::UpdateHudButtonVisibility() {
  // The joystick and the attack button are shown on every call, which undoes any hiding done
  // elsewhere in between.
  if (joystick) joystick->SetHidden(false);
  if (attackButton) attackButton->SetHidden(false);
  if (treasureChestButton) treasureChestButton->SetHidden(DataCenter::isReviewMode);
  // A negative rank hides the button; rank 0 already shows it.
  if (rankDealButton) rankDealButton->SetHidden(Character::GetInstance()->rank < 0);
}

bool GameScreen::IsHudOnTop() const {
  if (GetTopWindow() == this) return true;
  // A virtual keyboard as the second of exactly two windows does not count as covering the HUD.
  // With a third window the answer is false.
  return windowStack.size() == 2 && dynamic_cast<const VirtualKeyboard*>(windowStack[1].get()) != nullptr;
}

}  // namespace Nuvero::Game
