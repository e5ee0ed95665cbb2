// GameScreen: keys, taps on the world and the HUD's actions.
#include <algorithm>
#include <exception>

#include "audio/SoundManager.h"
#include "core/DecimalParser.h"
#include "core/Errors.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Skill.h"
#include "game/GameScreen.h"
#include "game/QuestTracker.h"
#include "net/GameService.h"
#include "render/Graphics.h"
#include "screens/CheckVersionScreen.h"
#include "screens/SettingsTab.h"
#include "ui/Button.h"
#include "ui/ChatLogView.h"
#include "ui/Joystick.h"
#include "ui/JoystickKnob.h"
#include "ui/MessageDialog.h"
#include "ui/TextBox.h"
#include "world/Character.h"
#include "world/CompositeEffect.h"
#include "world/ItemMap.h"
#include "world/Mob.h"
#include "world/Npc.h"
#include "world/WayPoint.h"
#include "world/XYBlockMap.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// The key constants are subscripts into keyState.pressed and keyState.held, hence size_t.
constexpr size_t KeyFire = 5;
constexpr size_t KeyNextTarget = 14;
constexpr size_t KeyUp = 2;
constexpr size_t KeyDown = 8;
constexpr size_t KeyLeft = 4;
constexpr size_t KeyRight = 6;
constexpr size_t FirstSkillKey = 15;
// Inclusive, as the loop in UpdateKey tests with <=: keys 15 to 19 become skill bar slots 0 to 4.
constexpr size_t LastSkillKey = 19;
constexpr size_t KeyAction = 20;
// The longest gap, in milliseconds, at which a second attack press still counts as a double press.
constexpr int64_t DoublePressMillis = 199;
// The largest vertical distance over which StartTapMove pulls a tapped point onto the ground.
constexpr int32_t GroundSnap = 49;
constexpr int32_t PickupReady = 1000;
constexpr int32_t TapMarkerEffect = 146;
constexpr int32_t JoystickAction = 1011;
constexpr int32_t ClimbingJumpPhase = 2;
constexpr int16_t PartyTapMap = 41;
constexpr int32_t LogoutCountdownFrames = 50;
constexpr int32_t NoDiscipleColor = -65536;

// Both ends belong to the range, which is why neighbouring joystick sectors are written as 35 to
// 144 and 145 to 259.
bool InRange(int32_t value, int32_t low, int32_t high) {
  return value >= low && value <= high;
}

}  // namespace

// Undoes the HUD zoom for one coordinate: at 200 percent, 50 becomes 25. The camera offset is not
// included; callers add it afterwards. A percentage below 1 returns the value unchanged, which
// also keeps 0 out of the division.
int32_t GameScreen::ScreenToWorld(int32_t v) {
  const int32_t p = Graphics::HudZoomPercent();
  if (p == 100 || p < 1) return v;
  return v * 100 / p;
}

// The attack key takes precedence: in an update where it is pressed, movement, target switching
// and skill keys are not looked at. Otherwise movement is handled first, then at most one skill
// key.
void GameScreen::UpdateKey() {
  if (!IsMapReady() || isWalkingOffMap) {
    // While the map is loading or the player is walking off it, a touch begun earlier must not
    // stay marked as pressed.
    if (touchRegions) touchRegions->pressedIndex = -1;
    return;
  }
  const auto player = Character::GetInstance();
  auto& pressed = keyState.pressed;
  const auto& held = keyState.held;
  if (pressed[KeyFire]) {
    const int64_t now = Utils::Time();
    const auto settings = SettingsTab::GetInstance();
    // Tells a single press from a double one. A press at 1000 attacks and is remembered; one at
    // 1150 comes 150 later and starts auto training instead. The time is not renewed by the second
    // press, so the window runs from the first.
    if (now - lastAttackKeyTime > DoublePressMillis) {
      lastAttackKeyTime = now;
      SettingsTab::autoStartedByHold = false;
      settings->SetAutoTrain(false);
      // An existing selection is kept, so repeated presses stay on the same target.
      if (!selectedTarget) SelectNearestTarget(false);
      UseSkillOnSelectedTarget(player->selectedSkill, false);
      keyState.Reset();
    } else {
      // Remembered for action 1020 in OnAction, which then clears this mark once instead of
      // switching auto training off.
      SettingsTab::autoStartedByHold = true;
      settings->SetAutoTrain(true);
      selectedTarget.reset();
    }
  } else {
    if (pressed[KeyNextTarget]) SelectNextTarget();
    // Reports whether a sideways key is held, not whether the player really moved. Left wins when
    // both are held.
    const auto sideways = [&] {
      if (held[KeyLeft]) {
        player->MoveLeft();
        return true;
      }
      if (held[KeyRight]) {
        player->MoveRight();
        return true;
      }
      return false;
    };
    // Vertical keys come before sideways ones, and up before down; on the ground, holding up and
    // left therefore calls MoveUp alone.
    if (held[KeyUp] || held[KeyDown]) {
      if (held[KeyUp]) {
        player->MoveUp();
      } else {
        player->MoveDown();
      }
      isKeyMoving = true;
      // Air control: a jump also steers sideways.
      if (player->IsJumping()) sideways();
    } else {
      // Also clears the flag when no movement key is held.
      isKeyMoving = sideways();
    }
    // With a window on top the skill keys are ignored, while the movement and attack handling
    // above still applies.
    if (GetTopWindow() == this) {
      bool used = false;
      // The loop ends at the first pressed key, so two skill keys in one update use the lower slot
      // alone.
      for (size_t key = FirstSkillKey; key <= LastSkillKey && !used; ++key) {
        if (pressed[key]) {
          UseSkillBarSlot(static_cast<int32_t>(key - FirstSkillKey));
          used = true;
        }
      }
      if (!used && pressed[KeyAction]) SelectNextTarget();
    }
  }
  if (chatInputButton) {
    // The chat button stays last, above the other controls.
    RemoveControl(chatInputButton);
    AddControl(chatInputButton);
  }
}

// Decides by the kind of target whether the skill may be used. Support skills need no suitable
// target, and having no target or a mob is accepted as well; another character must pass
// CanAttackChar.
void GameScreen::UseSkillBarSlot(int32_t slotIndex) {
  // The index may exceed the bar: OnAction can send slots 0 to 7 whatever the bar's length is.
  if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= skillBarSkills.size()) return;
  const auto skill = skillBarSkills[static_cast<size_t>(slotIndex)];
  if (!skill) return;
  const auto use = [&] {
    // Set just before use, after the target checks, so a refused skill is left unmarked.
    skill->myUse = true;
    UseSkillOnSelectedTarget(skill, false);
  };
  // A plain pointer into selectedTarget, good until the selection changes. After
  // SelectNearestTarget below, the selection is therefore read anew instead of through this
  // pointer.
  const Entity* target = selectedTarget.get();
  if (skill->IsSupportSkill() || !target || EntityCast<const Mob>(target)) {
    use();
  } else if (const auto* other = EntityCast<const Character>(target)) {
    if (CanAttackChar(*other)) use();
  } else if (EntityCast<const Npc>(target)) {
    // A skill cannot be aimed at an NPC, so the nearest target is tried in its place and the skill
    // is used if that turns out to be a mob.
    SelectNearestTarget(false);
    if (EntityCast<const Mob>(selectedTarget.get())) use();
  }
}

// Expects world coordinates; OnWorldTap converts screen taps before calling. Earlier goals
// (joystick, pending NPC tasks, approach, navigation target) are dropped before the new walk
// begins, so that they do not compete with it.
void GameScreen::StartTapMove(int32_t x, int32_t y) {
  if (joystick) joystick->Recenter();
  SettingsTab::ClearPendingNpcTasks();
  isApproachingTarget = false;
  navTarget.reset();
  if (obstacleMap) {
    if (const auto ground = obstacleMap->FindGroundBelow(x, y)) {
      const int32_t dy = std::abs(ground->cy - y);
      // A tap slightly off the ground is moved onto it: y = 300 with ground at 340 becomes 340,
      // but ground at 360 is 60 away and y stays 300. This also works when the ground found lies
      // above y, as the distance is absolute.
      if (dy > 1 && dy <= GroundSnap) y = ground->cy;
    }
  }
  const auto player = Character::GetInstance();
  player->NavigateTo(x, y);
  // Walking by tap ends auto training, as does the first press of the attack key.
  SettingsTab::GetInstance()->SetAutoTrain(false);
  tapMoveStartX = player->cx;
  tapMoveStartY = player->cy;
  lastTapMoveTime = Utils::Time();
  pickupCooldown = PickupReady;
  returnToTrainSpot = false;
  // A selected mob survives the walk unless normal mobs are being ignored; other kinds of target
  // are kept in either case.
  if (gameFlags.ignoreNormalMobs && EntityCast<const Mob>(selectedTarget.get())) selectedTarget.reset();
}

// Turns the knob's angle into one movement step per call. The angles run counter-clockwise with 0
// to the right, 90 up, 180 left and 270 down. A missing joystick or knob ends it before any
// pending task is cleared.
void GameScreen::OnActionHold(int32_t actionId, std::any /*data*/) {
  if (actionId != JoystickAction || !IsMapReady() || !joystick || !joystick->knob) return;
  SettingsTab::ClearPendingNpcTasks();
  const int32_t angle = joystick->knob->angle;
  const auto player = Character::GetInstance();
  bool moved = false;
  // Outside the climbing phase there are four unequal sectors: up spans 110 degrees, while down
  // has just 260 to 279, so a slightly low push still walks sideways.
  if (player->jumpPhase != ClimbingJumpPhase) {
    if (InRange(angle, 35, 144)) {
      moved = player->MoveUp();
    } else if (InRange(angle, 145, 259)) {
      moved = player->MoveLeft();
    } else if (InRange(angle, 260, 279)) {
      moved = player->MoveDown();
    } else {
      // Takes the sector that crosses 0: 280 and above as well as 0 to 34.
      moved = player->MoveRight();
    }
  } else {
    // In the climbing phase eight sectors apply, and the diagonals move by the full speed on both
    // axes.
    const int32_t step = player->speedMove;
    const auto diagonal = [&](int32_t dx, int32_t dy, int8_t facing) {
      return player->MoveTo(player->cx + dx, player->cy + dy, facing);
    };
    if (InRange(angle, 15, 75)) {
      // World y grows downward, so moving up subtracts. At (100, 200) with step 5, angle 45 aims
      // for (105, 195).
      moved = diagonal(step, -step, Character::FacingRight);
    } else if (InRange(angle, 76, 114)) {
      moved = player->MoveUp();
    } else if (InRange(angle, 115, 165)) {
      moved = diagonal(-step, -step, Character::FacingLeft);
    } else if (InRange(angle, 166, 194)) {
      moved = player->MoveLeft();
    } else if (InRange(angle, 195, 255)) {
      moved = diagonal(-step, step, Character::FacingLeft);
    } else if (InRange(angle, 256, 284)) {
      moved = player->MoveDown();
    } else if (InRange(angle, 285, 345)) {
      moved = diagonal(step, step, Character::FacingRight);
    } else {
      // The remaining angles around 0, which are 346 and above and 0 to 14.
      moved = player->MoveRight();
    }
  }
  // A step that was refused, by a wall for example, also drops the recorded key state.
  if (!moved) keyState.Reset();
}

void GameScreen::OnRelease() {
  if (joystick) joystick->Recenter();
}

// Returns true when the tap has been dealt with, even if the outcome is to do nothing, such as for
// a dead player at a way point. False means there was no entity or the current PK opponent may not
// be swapped for another target.
bool GameScreen::HandleEntityTap(const std::shared_ptr<Entity>& entity) {
  if (IsTargetingPkOpponent() || !entity) return false;
  const auto settings = SettingsTab::GetInstance();
  // The two flags are set before the call so that InteractWithTarget already sees the target as
  // locked and being approached.
  const auto startInteraction = [this] {
    isTargetLocked = true;
    isApproachingTarget = true;
    InteractWithTarget(false);
  };
  if (const auto wp = std::dynamic_pointer_cast<WayPoint>(entity)) {
    const auto player = Character::GetInstance();
    if (isTimeHoatDong || player->IsDead()) return true;
    // Done first, as the inside test and the walk below both work with the way point. A map width
    // that is not positive is replaced by 1000.
    wp->ClampToMapEdge(maxX > 0 ? maxX : 1000);
    if (IsInsideWayPoint(wp.get(), player->cx, player->cy)) {
      TriggerWayPointTransition(wp);
    } else {
      // Both server coordinates at 0 mean none were given, and the way point's own cx is used. One
      // of them at 0 still counts as given. The height is cy in both cases.
      const bool unset = wp->serverX == 0 && wp->serverY == 0;
      StartTapMove(unset ? wp->cx : wp->serverX, wp->cy);
    }
    return true;
  }
  // Selected before the kind is examined, so the branches that refuse a target have to clear it
  // again.
  selectedTarget = entity;
  if (const auto other = std::dynamic_pointer_cast<Character>(entity)) {
    // On this map, dead or hidden characters and party members cannot be selected, which leaves
    // the player without a target after such a tap.
    if (mapID == PartyTapMap && (other->status == Entity::StatusDead ||
                                 other->status == Entity::StatusHidden || IsPartyMember(other->name))) {
      selectedTarget.reset();
      return true;
    }
    pendingSkill.reset();
    startInteraction();
  } else if (std::dynamic_pointer_cast<Npc>(entity) || std::dynamic_pointer_cast<ItemMap>(entity)) {
    // Talking to an NPC or fetching an item interrupts auto training; tapping a character or a mob
    // leaves it running.
    settings->SetAutoTrain(false);
    startInteraction();
  } else if (const auto mob = std::dynamic_pointer_cast<Mob>(entity)) {
    // Ends without an interaction, but the mob remains selected.
    if (!mob->IsAttackable()) return true;
    // Auto training passes over filtered mobs, so a tap on one is undone while it runs. With auto
    // training off the same mob can be attacked.
    if (settings->autoTrain && mob->IsFilteredFromAutoTrain()) {
      selectedTarget.reset();
      pendingSkill.reset();
      return true;
    }
    pendingSkill.reset();
    startInteraction();
  }
  return true;
}

// Takes screen coordinates and looks for an entity under them; where none is found the tap becomes
// a walk.
void GameScreen::OnWorldTap(int32_t x, int32_t y) {
  // The hook has to be set and answer true. Position (-200, -200) is where the chat box is parked,
  // so elsewhere it counts as open and the tap closes it without reaching the world.
  if (chatTextBox && (isDesktopBuild && isDesktopBuild()) &&
      !(chatTextBox->cx == -200 && chatTextBox->cy == -200)) {
    chatTextBox->SetXY(-200, -200);
    chatTextBox->SetHidden(true);
    return;
  }
  auto& data = DataCenter::GetInstance();
  // Zoom first, camera second: at 200 percent, x = 300 with the camera at 1000 gives 150 + 1000 =
  // 1150.
  const int32_t wx = ScreenToWorld(x) + data.cameraX;
  const int32_t wy = ScreenToWorld(y) + data.cameraY;
  const auto player = Character::GetInstance();
  // Runs from the last entry to the first, so the later one wins where boxes overlap. Testing
  // before decrementing keeps the unsigned index from going below 0, also for an empty list.
  for (size_t i = drawList.size(); i-- > 0;) {
    const auto& entity = drawList[i];
    if (!entity || entity == player || entity->IsDead()) continue;
    const bool kind = EntityCast<const Character>(entity.get()) || EntityCast<const Npc>(entity.get()) ||
                      EntityCast<const Mob>(entity.get()) || EntityCast<const ItemMap>(entity.get()) ||
                      dynamic_cast<const WayPoint*>(entity.get());
    // Points exactly on the border of the box count as hits.
    if (!kind || wx < entity->GetLeft() || wx > entity->GetRight() || wy < entity->GetTop() ||
        wy > entity->GetBottom()) {
      continue;
    }
    // Way points are settled here and do not reach HandleEntityTap, whose own branch serves
    // regions tagged with an entity. This path walks to the way point's own cx and cy and does not
    // test for a PK opponent.
    if (const auto wp = std::dynamic_pointer_cast<WayPoint>(entity)) {
      if (isTimeHoatDong || player->IsDead()) return;
      wp->ClampToMapEdge(maxX > 0 ? maxX : 1000);
      if (IsInsideWayPoint(wp.get(), player->cx, player->cy)) {
        EnterWayPoint(player->cx, player->cy);
      } else {
        StartTapMove(wp->cx, wp->cy);
      }
      return;
    }
    // The result is ignored on purpose of the order below: a tap on an entity that is refused
    // still ends here and does not turn into a walk.
    HandleEntityTap(entity);
    return;
  }
  StartTapMove(wx, wy);
  if (chatTextBox) RemoveControl(chatTextBox);
}

// Handles the id in two separate steps, each with its own try block, so an exception in the first
// does not keep the second from running. Ids from 2000 to 5999 belong to the first step; the rest
// are looked at in the second.
void GameScreen::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  if (!IsMapReady() || isWalkingOffMap) return;
  CollapsePkFlagPanel();
  auto& data = DataCenter::GetInstance();
  // Added for any accepted click, on a HUD control as well as on the world, at the world position
  // below the finger.
  compositeEffects.push_back(std::make_shared<CompositeEffect>(
      TapMarkerEffect, ScreenToWorld(x) + data.cameraX, ScreenToWorld(y) + data.cameraY, 1));
  const int32_t id = region.actionId;
  // A reference to the member, so an answer goes to whoever is stored as the requester at the time
  // of the click.
  const std::u16string& requester = requesterName;
  try {
    if (InRange(id, 2000, 5999)) {
      switch (id) {
        case QuestTracker::LevelLockAgreeId:
          // The player agreed to leave the level-locked main quest for side quests.
          if (questTracker) questTracker->ToggleMainSide();
          break;
        case 2101:
          StartLogout();
          break;
        case 2102:
          break;
        case 2983:
        case 2984:
          GuiXacNhanMayChu(id == 2983 ? 1 : 0);
          break;
        case 2985:
          GameService::AcceptClanInviteFrom(requester);
          break;
        case 2986:
          GameService::DeclineClanInviteFrom(requester);
          break;
        case 2987:
          GameService::AcceptClanJoinRequestFrom(requester);
          break;
        case 2988:
          GameService::DeclineClanJoinRequestFrom(requester);
          break;
        case 2989:
          GameService::AcceptArenaInvite(requester);
          break;
        case 2990:
          GameService::DeclineArenaInvite(requester);
          break;
        case 2991:
          if (inputHooks.exitApplication) inputHooks.exitApplication();
          break;
        case 2992:
          GameService::DeclineDuel(requester);
          break;
        case 2993:
          GameService::AcceptDuel(requester);
          break;
        case 2994:
          GameService::DeclinePartyJoinRequest(requester);
          break;
        case 2995:
          GameService::AddToParty(requester);
          break;
        case 2996:
          GameService::DeclinePartyInvite(requester);
          break;
        case 2997:
          GameService::RequestJoinParty(requester);
          break;
        case 2998:
          GameService::AcceptTradeInvite();
          break;
        case 2999:
          GameService::DeclineTradeInvite();
          break;
        default:
          // The pointer form of any_cast yields null for a tag of another type instead of
          // throwing, so untagged regions with such an id do nothing.
          if (const auto* tagged = std::any_cast<std::shared_ptr<Entity>>(&region.tag))
            HandleEntityTap(*tagged);
          break;
      }
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.OnClick");
  }
  try {
    if (InRange(id, 6000, 6999)) {
      SoundManager::GetInstance().PlayClickSound();
      // The popup gets an index counted from 0: id 6003 passes 3.
      if (inputHooks.showEffectPopup) inputHooks.showEffectPopup(id - 6000, region);
    }
    switch (id) {
      case 1001:
        GameService::RequestBagInfo();
        OpenHudWindow(HudWindow::Character, {});
        SoundManager::GetInstance().PlaySelectSound();
        break;
      case 1002:
        navTarget.reset();
        // Leaves the switch but not the method, so the key state is still reset at the end.
        if (!selectedTarget) break;
        SoundManager::GetInstance().PlaySelectSound();
        if (std::dynamic_pointer_cast<Npc>(selectedTarget)) {
          UseSkillOnSelectedTarget(nullptr, false);
        } else if (const auto other = std::dynamic_pointer_cast<Character>(selectedTarget)) {
          if (!LaTroThu(*other)) OpenPlayerActionMenu(other);
        } else if (const auto mob = std::dynamic_pointer_cast<Mob>(selectedTarget)) {
          if (inputHooks.showMobPopup) inputHooks.showMobPopup(*mob, 122, 45);
        }
        break;
      case 9000:
        // Passes the untouched screen coordinates, because OnWorldTap converts them itself;
        // converted values would be scaled and shifted twice.
        OnWorldTap(x, y);
        break;
      case 9001:
        SoundManager::GetInstance().PlaySelectSound();
        if (inputHooks.showPlayTimePopup) inputHooks.showPlayTimePopup(x);
        break;
      case 9002:
        OpenHudWindow(HudWindow::Map, {});
        break;
      case 9003:
        SoundManager::GetInstance().PlayClickSound();
        OpenFunc(89);
        break;
      default:
        break;
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.OnClick");
  }
  keyState.Reset();
}

// Reached from the confirmation that action 1103 opens, through id 2101 in OnClick. The request
// flag is set before the countdown starts.
void GameScreen::StartLogout() {
  if (const auto dialog = ShowMessageDialog(Caption::pleaseWaitMomentInGame)) {
    dialog->RemoveCloseButton();
    // Emptying the dialog leaves the player no button to dismiss it with while the countdown runs.
    dialog->controls.clear();
  }
  CheckVersionScreen::logoutRequested = true;
  if (inputHooks.startLogoutCountdown) inputHooks.startLogoutCountdown(LogoutCountdownFrames);
}

void GameScreen::OpenHudWindow(HudWindow window, const std::any& data) {
  // Windows are opened by whoever filled in the hook; while it is unset, the request is dropped
  // silently.
  if (inputHooks.openWindow) inputHooks.openWindow(window, data);
}

void GameScreen::OpenBagWindow() {
  OpenHudWindow(HudWindow::Bag, {});
}

// Pairs ids and captions by position, so both lists must keep the same order. The loop ends with
// the shorter list, which leaves surplus entries out.
std::vector<GameScreen::MenuRow> GameScreen::MainMenuRows() {
  static constexpr int32_t Ids[] = {903, 900, 904, 901, 905, 902};
  const auto& labels = Caption::mainMenuItems;
  std::vector<MenuRow> rows;
  for (size_t i = 0; i < std::size(Ids) && i < labels.size(); ++i) {
    // Skipping a row does not shift the others, since i still advances: 901 keeps the caption at
    // index 3.
    if (DataCenter::isReviewMode && Ids[i] == 904) continue;
    rows.push_back({labels[i], Ids[i]});
  }
  return rows;
}

void GameScreen::OpenMainMenu() {
  if (openNpcMenu) openNpcMenu(u"", MainMenuRows(), nullptr);
}

// Unlike the main menu, a caption is found by the row's value and not by its position, so the
// order here can change without touching the captions.
std::vector<GameScreen::MenuRow> GameScreen::GameMenuRows() {
  static constexpr int32_t Values[] = {7, 9, 10, 11, 12, 13, 6};
  const auto& labels = Caption::gameMenuItems;
  std::vector<MenuRow> rows;
  // Each row is labelled by the caption of its value.
  for (const int32_t value : Values) {
    if (DataCenter::isReviewMode && value == 11) continue;
    // With 13 captions, value 13 has none and its row is dropped, while 6 after it is still added.
    if (static_cast<size_t>(value) < labels.size())
      rows.push_back({labels[static_cast<size_t>(value)], value});
  }
  return rows;
}

// Central switch for the HUD's buttons and menus. Ids without a case go to HandleHudAction and, if
// it declines, to the hudAction hook together with their data. Nothing is accepted while the map
// is not ready or the player is walking off it.
void GameScreen::OnAction(int32_t actionId, std::any data, UiComponent* /*sender*/) {
  if (!IsMapReady() || isWalkingOffMap) return;
  const auto hud = [&](int32_t id) {
    if (inputHooks.hudAction) inputHooks.hudAction(id, data);
  };
  // Has to come before the collapse below, which would close an open panel just for the toggle to
  // open it again.
  if (actionId == 7000) {
    TogglePkFlagPanel();
    return;
  }
  CollapsePkFlagPanel();
  const auto player = Character::GetInstance();
  const auto settings = SettingsTab::GetInstance();
  // Cleared by the skill slots and by the missing-disciple message, which leave the key state
  // alone.
  bool resetKeys = true;
  try {
    switch (actionId) {
      case 1012:
        OpenHudWindow(HudWindow::GameMenu, GameMenuRows());
        break;
      case 1020:
        // When auto training came from a double press, the first such action merely clears the
        // mark and training goes on; a later one switches it off.
        if (SettingsTab::autoStartedByHold) {
          SettingsTab::autoStartedByHold = false;
        } else {
          settings->SetAutoTrain(false);
        }
        UseSkillOnSelectedTarget(player->selectedSkill, false);
        break;
      case 1021:
      case 1022:
      case 1023:
      case 1024:
      case 1025:
      case 1026:
      case 1027:
      case 1028:
        navTarget.reset();
        // Ids 1021 to 1028 give slots 0 to 7; UseSkillBarSlot ignores those the bar does not have.
        UseSkillBarSlot(actionId - 1021);
        resetKeys = false;
        break;
      case 1031:
      case 1086:
        OpenHudWindow(HudWindow::Map, {});
        break;
      case 1032:
        OpenHudWindow(HudWindow::Mailbox, {});
        break;
      case 1035:
        OpenHudWindow(HudWindow::Market, {});
        break;
      case 1036: {
        const int32_t type = MapTemplateType();
        // The map's type picks the ranking, with TopRace for the types not named here. Action 1064
        // makes a simpler choice and knows type 6 alone.
        OpenHudWindow(type == 6                  ? HudWindow::VillageBattlefieldRanking
                      : type == 10 || type == 16 ? HudWindow::FeatsRanking
                      : type == 18               ? HudWindow::ClanBattlefieldRanking
                                                 : HudWindow::TopRace,
                      {});
        break;
      }
      case 1064:
        OpenHudWindow(MapTemplateType() == 6 ? HudWindow::VillageBattlefieldRanking : HudWindow::TopRace, {});
        break;
      case 1037: {
        static constexpr int32_t Ids[] = {1, 16, 0, 2, 7, 10};
        std::vector<MenuRow> rows;
        const auto& labels = Caption::rankUnlockFeatures;
        // Captions and ids are paired by position, as in MainMenuRows, and the shorter list sets
        // the number of rows.
        for (size_t i = 0; i < std::size(Ids) && i < labels.size(); ++i) rows.push_back({labels[i], Ids[i]});
        if (openNpcMenu) openNpcMenu(Caption::rankDealFastUnlock, std::move(rows), nullptr);
        break;
      }
      case 1033:
        OpenFunc(88);
        break;
      case 1034:
        OpenFunc(6);
        break;
      case 1063:
        OpenFunc(56);
        break;
      case 1067:
        OpenFunc(86);
        break;
      case 1069:
      case 1087:
        OpenFunc(54);
        break;
      case 3006:
        OpenFunc(72);
        break;
      case 6009:
        OpenFunc(89);
        break;
      case 10000:
        OpenFunc(116);
        break;
      case 9998:
      case 9999:
      case 10001: {
        // Maps 9998 to 103, 9999 to 104 and, as the remaining case, 10001 to 102.
        const int32_t feature = actionId == 9998 ? 103 : actionId == 9999 ? 104 : 102;
        // The hook can veto the action by returning false; without a hook it goes ahead.
        if (inputHooks.claimMenuAction && !inputHooks.claimMenuAction(actionId)) break;
        const char* what = actionId == 9998 ? "Nap" : actionId == 9999 ? "EVENT" : "Vong Quay";
        Utils::Println("[GameScreen] Click " + std::string(what) + " (actionId=" + std::to_string(actionId) +
                       ", subCmd=" + std::to_string(feature) + ")");
        OpenFunc(feature);
        break;
      }
      case 1045:
        OpenHudWindow(HudWindow::ChatFilter, {});
        break;
      case 1046:
      case 1048:
        Utils::Println(std::to_string(actionId));
        break;
      case ChatLogView::AddFriendAction:
        // The chat log actions take their subject from the shared menuTarget and not from the
        // action's data.
        SendAddFriend(ChatLogView::menuTarget.text);
        break;
      case ChatLogView::SendMailAction:
        OpenSendMailWindow(ChatLogView::menuTarget.text);
        break;
      case ChatLogView::PrivateChatAction:
        OpenHudWindow(HudWindow::PrivateChat, ChatLogView::menuTarget.text);
        break;
      case ChatLogView::ViewInfoAction:
        SendViewCharInfo(ChatLogView::menuTarget.text);
        break;
      case ChatLogView::PartyAction:
        SendPartyInvite(ChatLogView::menuTarget.text);
        break;
      case 1049:
        break;
      case 1060:
      case 7004:
        OpenBagWindow();
        break;
      case 1061:
        OpenHudWindow(HudWindow::Character, {});
        break;
      case 1062:
        OpenHudWindow(HudWindow::Relationship, {});
        break;
      case 1065:
      case 1089:
        OpenHudWindow(HudWindow::Party, {});
        break;
      case 1068:
        OpenMainMenu();
        break;
      case 1070:
        if (const auto* text = std::any_cast<std::u16string>(&data)) {
          try {
            // The text must fit a signed byte: "12" is taken, while "200" raises the exception
            // caught below. Catching it here keeps it from the outer handler, which would print
            // it.
            player->idChar = DecimalParser::ParseInt8(*text);
          } catch (const InvalidDataException&) {
            // A text that is no signed byte leaves the avatar as it is.
          }
        }
        break;
      case 1080:
      case 1081:
        // Both potion buttons share the hook, and the flag tells them apart: true for 1080, false
        // for 1081.
        if (inputHooks.usePotion) inputHooks.usePotion(actionId == 1080);
        break;
      case 1082:
        SelectNextTarget();
        break;
      case 1084:
        UseShortcutItem();
        break;
      case 1085:
        settings->SetAutoTrain(!settings->autoTrain);
        break;
      case 1088:
        vItemMapPickUp.clear();
        OpenHudWindow(HudWindow::AutoPlaySettings, {});
        break;
      case 1090:
        SendToggleSusanoOrSummon(14);
        break;
      case 1103:
        // The last two ids are the answers: OnClick starts the logout for 2101 and does nothing
        // for 2102.
        ShowConfirmDialog(Caption::switchCharacterQuestion, Caption::notification, 2101, 2102, this);
        break;
      case 7001:
        SendChangePkType(0);
        break;
      case 7002:
        SendChangePkType(2);
        break;
      case 7003:
        SendChangePkType(3);
        break;
      case 8000:
        if (player->deTu) {
          OpenHudWindow(HudWindow::Disciple, {});
        } else {
          ShowMessage(Caption::noDiscipleYet, NoDiscipleColor);
          resetKeys = false;
        }
        break;
      case 9997:
        OpenHudWindow(HudWindow::GiftCode, {});
        break;
      default:
        // The HUD's own panels and quest list here; the zoom and the rest in the layers above.
        if (!HandleHudAction(actionId)) hud(actionId);
        break;
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.OnAction");
  }
  // Also runs after an exception, which the handler above has swallowed by then.
  if (resetKeys) keyState.Reset();
}

}  // namespace Nuvero::Game
