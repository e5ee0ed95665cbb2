/*
 * Offers the choices after a death and sends the matching request to the server. Buttons come back
 * through OnClick, which sends at once or, for reviving in place, after a confirmation that
 * returns to the same method. A second path serves automatic repeats, limited by timers that
 * belong to the file and not to a window. On both paths a captcha dialog on top holds requests
 * back.
 */
#include "game/DeathWindow.h"

#include <exception>
#include <optional>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "screens/SettingsTab.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/MessageDialog.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t WindowWidth = 240;
constexpr int32_t WindowHeight = 170;
constexpr int32_t ButtonStyle = 7;
constexpr int32_t TextColor = static_cast<int32_t>(0xFFFFF600u);
constexpr int32_t OutlineColor = static_cast<int32_t>(0xFF000000u);

const std::u16string& DeathOption(size_t index) {
  // A static empty string lets the function return a reference that stays valid when the index is
  // past the table.
  static const std::u16string none;
  return index < Caption::deathOptions.size() ? Caption::deathOptions[index] : none;
}

// A picture check on top of the game screen holds every death request back.
bool IsCaptchaOnTop() {
  const auto game = GameScreen::GetInstanceOrNull();
  // With no top window the cast yields null, which counts as no captcha.
  return game && dynamic_cast<const CurseCaptchaDialog*>(game->GetTopWindow()) != nullptr;
}

// When each repeated request last went out while the player lay dead; none: the next goes at once.
struct RepeatedRequest {
  std::optional<int64_t> lastSent;

  // With a last send at 10000, 12999 is too early, 13000 is due, and so is 9000 after the clock
  // went back.
  bool IsDue(int64_t now) const {
    // A clock set back counts as due rather than holding the request for the gap.
    return !lastSent || now < *lastSent || now - *lastSent >= DeathWindow::RepeatIntervalMillis;
  }
};

// One timer per request, so repeating one does not delay the other. Both outlive any single
// window.
RepeatedRequest repeatedReturnToVillage;
RepeatedRequest repeatedReviveInPlace;

void SendRepeated(RepeatedRequest& request, void (*send)()) {
  const int64_t now = Utils::Time();
  if (!request.IsDue(now)) return;
  // The captcha check holds the request back without spending its turn.
  if (IsCaptchaOnTop()) return;
  // Noted before sending, so a send that throws still uses up the turn and the next try waits the
  // full interval.
  request.lastSent = now;
  send();
}

}  // namespace

DeathWindow::DeathWindow(MainScreen* ownerScreen) : FeatureWindow(ownerScreen) {
  SetWindowSize(WindowWidth, WindowHeight);
  hasFooterBar = false;
  // Without a game screen, -1 matches no special map and the ordinary stay button is shown.
  int32_t mapType = -1;
  bool activityMap = false;
  if (const auto game = GameScreen::GetInstanceOrNull()) {
    mapType = game->MapTemplateType();
    activityMap = game->IsActivityMap();
  }
  const int32_t x = width / 2 - 37;
  if (mapType == LeaveThisPlaceMapType) {
    AddButton(x, 70, Caption::leaveThisPlace, this, LeaveThisPlaceAction, ButtonStyle);
  } else {
    AddButton(x, 70, DeathOption(0), this, StayAction, ButtonStyle);
  }
  // An activity map changes only the label; the action and the request behind it are the same.
  AddButton(x, 100, DeathOption(activityMap ? 2 : 1), this, ReturnToVillageAction, ButtonStyle);
  AddButton(x, 130, DeathOption(3), this, ReviveInPlaceAction, ButtonStyle);
}

void DeathWindow::Paint(Graphics& g) {
  PaintWindowFrame(g, GetScreenX(), GetScreenY(), width, height, Caption::chatReminder, 2, false);
  TranslateTo(g, GetScreenX(), GetScreenY());
  const std::u16string& killer = GameScreen::killerName;
  const std::u16string wounded = killer.empty()
                                     ? Caption::youWereWounded
                                     : Caption::youWereWoundedByPrefix + killer + Caption::woundedBySuffix;
  GameFont::DrawString(GameFont::regular, g, wounded, width / 2, 44, 2, TextColor, OutlineColor);
  GameFont::DrawString(GameFont::regular, g, Caption::chooseActionToContinue, width / 2, 57, 2, TextColor,
                       OutlineColor);
}

void DeathWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  switch (region.actionId) {
    case StayAction:
      Close();
      return;
    case ReturnToVillageAction:
      // What follows Close uses static calls only and does not rely on the window's state.
      Close();
      SendReturnToVillage();
      SettingsTab::GetInstance()->SetAutoTrain(false);
      return;
    case ReviveInPlaceAction:
      // The window stays open because it is passed as the receiver of ConfirmReviveAction, which
      // arrives in this same switch.
      if (const auto& screen = DataCenter::GetInstance().currentScreen)
        screen->ShowConfirmDialog(Caption::confirmReviveInPlace, ConfirmReviveAction, this);
      return;
    case LeaveThisPlaceAction:
      try {
        if (!IsCaptchaOnTop()) GameService::LeaveToRespawnPoint();
      } catch (const std::exception& error) {
        Utils::Println(error);
      }
      return;
    case ConfirmReviveAction:
      // Auto training is switched off even when the captcha check then holds the request back.
      SettingsTab::GetInstance()->SetAutoTrain(false);
      SendReviveInPlace();
      return;
    default:
      return;
  }
}

void DeathWindow::SendReturnToVillage() {
  // The repeat timers are not touched, so a press of the button does not postpone the next
  // automatic request.
  if (!IsCaptchaOnTop()) GameService::ReviveInVillage();
}

void DeathWindow::SendReviveInPlace() {
  if (!IsCaptchaOnTop()) GameService::ReviveInPlace();
}

void DeathWindow::SendRepeatedReturnToVillage() {
  // Called at 0, 1000 and 3000 ms after a reset, this sends at 0 and 3000.
  SendRepeated(repeatedReturnToVillage, &GameService::ReviveInVillage);
}

void DeathWindow::SendRepeatedReviveInPlace() {
  SendRepeated(repeatedReviveInPlace, &GameService::ReviveInPlace);
}

void DeathWindow::ResetRepeatedRequests() {
  // Without this, a new death within three seconds of the last repeat would have to wait out the
  // old interval.
  repeatedReturnToVillage = {};
  repeatedReviveInPlace = {};
}

}  // namespace Nuvero::Game
