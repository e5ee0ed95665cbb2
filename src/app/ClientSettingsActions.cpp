/*
 * Passes what the settings windows ask for on to the game screen, InputHandler, Main or
 * AppListener. The game screen is looked up afresh for each request, so nothing here keeps it
 * alive between calls. While there is none, setters do nothing and queries give a neutral answer.
 * The remembered page is a static of GameScreen and needs no screen.
 */
#include "app/ClientSettingsActions.h"

#include "app/AppListener.h"
#include "app/InputHandler.h"
#include "app/Main.h"
#include "game/GameScreen.h"
#include "ui/Joystick.h"

namespace Nuvero::Game {

ClientSettingsActions& ClientSettingsActions::GetInstance() {
  static ClientSettingsActions actions;
  return actions;
}

MainScreen* ClientSettingsActions::GameScreenOrNull() {
  // The plain pointer carries no ownership, so it is for use at once and not for keeping.
  return GameScreen::GetInstanceOrNull().get();
}

int32_t ClientSettingsActions::RememberedSettingsPage() const {
  return GameScreen::settingsTabIndex;
}

void ClientSettingsActions::RememberSettingsPage(int32_t page) {
  GameScreen::settingsTabIndex = page;
}

bool ClientSettingsActions::IsActivityMap() const {
  const auto game = GameScreen::GetInstanceOrNull();
  return game && game->IsActivityMap();
}

int32_t ClientSettingsActions::GameMapId() const {
  const auto game = GameScreen::GetInstanceOrNull();
  return game ? game->mapID : -1;
}

void ClientSettingsActions::ClearPriorityMob() {
  if (auto game = GameScreen::GetInstanceOrNull()) game->priorityMobId = -1;
}

void ClientSettingsActions::SetTrainCenter(int32_t x, int32_t y) {
  if (auto game = GameScreen::GetInstanceOrNull()) {
    game->trainCenterX = x;
    game->trainCenterY = y;
  }
}

void ClientSettingsActions::ClearPickupList() {
  if (auto game = GameScreen::GetInstanceOrNull()) game->vItemMapPickUp.clear();
}

void ClientSettingsActions::RecenterJoystick() {
  // The joystick is checked separately, as a game screen can be there without one.
  if (auto game = GameScreen::GetInstanceOrNull(); game && game->joystick) game->joystick->Recenter();
}

void ClientSettingsActions::ApplyKeyBindings(const std::array<int16_t, 10>& keyCodes) {
  InputHandler::SetCustomKeys(keyCodes);
}

void ClientSettingsActions::RequestResolution(int32_t width, int32_t height) {
  Main::RequestResolution(width, height);
}

void ClientSettingsActions::RestartApp() {
  AppListener::GetInstance().RestartApp();
}

void ClientSettingsActions::RebuildCanvas(int32_t width, int32_t height) {
  auto& app = AppListener::GetInstance();
  // CreateCanvas takes no size, so both fields are set before it runs. The chat log view is
  // dropped afterwards instead of being carried over to the new canvas.
  app.width = width;
  app.height = height;
  app.CreateCanvas();
  if (auto game = GameScreen::GetInstanceOrNull()) game->chatLogView.reset();
}

}  // namespace Nuvero::Game
