/*
 * Decides what a change of the connection means for the player and passes server messages on. A
 * failed connect walks the server list until serverFallbackDone is set, and after that it can show
 * a dialog. A lost connection ends in a re-login, a dialog or nothing, depending on DataCenter's
 * flags and on whether a character is in play. The game side is reached through the static hooks,
 * and a hook that is not installed is skipped.
 */
#include "net/ServerMessageHandler.h"

#include <algorithm>
#include <exception>

#include "core/DebugFeed.h"
#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Server.h"
#include "net/CommandTable.h"
#include "platform/Log.h"
#include "ui/DisconnectDialog.h"
#include "ui/MainScreen.h"
#include "ui/ScreenNotices.h"

namespace Nuvero::Game {

using Localization::Caption;

std::shared_ptr<ServerMessageHandler> ServerMessageHandler::instance;
ServerMessageHandler::Hooks ServerMessageHandler::hooks;
bool ServerMessageHandler::exitOnConnectionLoss = false;
bool ServerMessageHandler::serverFallbackDone = false;
std::vector<int32_t> ServerMessageHandler::triedServerIndexes;

ServerMessageHandler::ServerMessageHandler() : disconnectDialog(std::make_shared<DisconnectDialog>()) {}

void ServerMessageHandler::ResetForTests() {
  instance.reset();
  exitOnConnectionLoss = false;
  serverFallbackDone = false;
  triedServerIndexes.clear();
}

void ServerMessageHandler::OnConnectOK() {
  Engine::Platform::Log::Info(
      "<color=green>[Nuvero-Handler] OnConnectOK: Kết nối tới server thành công!</color>");
  serverFallbackDone = true;
  DataCenter::ignoreDisconnect = false;
}

void ServerMessageHandler::OnConnectionFail() {
  // The quit request does not end the call: the walk or the dialog below still runs in the same
  // pass.
  if (exitOnConnectionLoss && hooks.exitApp) hooks.exitApp();
  if (!serverFallbackDone) {
    // A chosen server only becomes the stored address; no connection is started here. When none is
    // left, this failure sets the flag and returns without a dialog, so the next failure is the
    // first that can show one.
    if (!TrySelectNextFallbackServer(triedServerIndexes)) serverFallbackDone = true;
    return;
  }
  if (DataCenter::ignoreDisconnect) return;
  ShowDisconnectDialog(Caption::cannotConnectToServer);
}

bool ServerMessageHandler::TrySelectNextFallbackServer(std::vector<int32_t>& triedIndexes) {
  try {
    auto& data = DataCenter::GetInstance();
    const auto maintenance = TextUtils::ToLower(Caption::serverStatusMaintenance);
    int32_t flat = 0;
    for (const auto& group : data.arrayServers) {
      if (!group) continue;
      for (const auto& server : group->servers) {
        // Positions count across groups: with groups of 2 and 3 servers, the first server of the
        // second group is 2. A null server still uses up a number, a null group does not.
        const int32_t index = flat++;
        if (!server || std::find(triedIndexes.begin(), triedIndexes.end(), index) != triedIndexes.end())
          continue;
        if (TextUtils::ToLower(server->STR_STATUS) != maintenance) {
          data.ipServer = server->ip;
          data.portServer = server->port;
        }
        triedIndexes.push_back(index);
        return true;
      }
    }
  } catch (const std::exception& error) {
    // Falls through to the false below, which OnConnectionFail takes as the end of the list.
    Utils::Println(error);
  }
  return false;
}

void ServerMessageHandler::OnDisconnected() {
  if (exitOnConnectionLoss && hooks.exitApp) hooks.exitApp();
  // Every notice goes at once, shown or waiting.
  TopNotice::GetInstance().Clear();
  ToastMessage::GetInstance().Clear();
  WorldChatBanner::GetInstance().Clear();
  MapNameBanner::GetInstance().Clear();
  auto& data = DataCenter::GetInstance();
  const bool inPlay = hooks.isCharacterInPlay && hooks.isCharacterInPlay();
  // Tested before the party list is cleared and isLoggingOut is lowered, so both stay untouched on
  // this path.
  if (DataCenter::ignoreDisconnect) {
    if (inPlay) StartAutoRelogin();
    return;
  }
  if (hooks.clearPartyMembers) hooks.clearPartyMembers();
  // The flag serves one loss: it is lowered here, and this loss brings neither a dialog nor a
  // re-login, even with a character in play.
  if (data.isLoggingOut) {
    data.isLoggingOut = false;
    return;
  }
  if (inPlay) {
    StartAutoRelogin();
    return;
  }
  ShowDisconnectDialog(Caption::lostConnectionToServer);
}

void ServerMessageHandler::ShowDisconnectDialog(const std::u16string& text) {
  auto screen = DataCenter::GetInstance().currentScreen;
  // The one dialog object is reused, so while it is open a second notice is dropped and the first
  // text stays.
  if (!screen || screen->HasWindow(disconnectDialog.get())) return;
  disconnectDialog->Prepare(text, screen.get());
  screen->OpenWindow(disconnectDialog);
}

void ServerMessageHandler::StartAutoRelogin() {
  // Set before the hook runs, so the login screen it makes already finds the state.
  DataCenter::autoLoginState = 1;
  if (hooks.showNewLoginScreen) hooks.showNewLoginScreen();
}

void ServerMessageHandler::OnMessage(std::shared_ptr<Message> msg) {
  if (!msg) return;
  Engine::Platform::Log::Info(
      "<color=magenta>[Nuvero-Handler] Nhận packet từ server: cmd=" + std::to_string(msg->cmd) + "</color>");
  DebugFeed::Received(msg->cmd);
  CommandTable::GetInstance().Dispatch(*msg);
}

void ServerMessageHandler::OnCharMovePoint(int32_t charId, int16_t x, int16_t y, bool stopAtPoint) {
  if (hooks.addCharMovePoint) hooks.addCharMovePoint(charId, x, y, stopAtPoint);
}

bool ServerMessageHandler::KeepsConnectionOpen() const {
  return hooks.isGameMapShowing && hooks.isGameMapShowing();
}

void ServerMessageHandler::OnResourceStepDone() {
  if (hooks.advanceLoadingBar) hooks.advanceLoadingBar();
}

void ServerMessageHandler::OnMapResourcesReady(int16_t lastArrivedMapId) {
  if (hooks.rebuildMap) hooks.rebuildMap(lastArrivedMapId);
}

}  // namespace Nuvero::Game
