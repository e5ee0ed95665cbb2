#include <exception>
#include <memory>
#include <string>

#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "game/GameScreen.h"
#include "ui/MessageDialog.h"
#include "ui/TouchRegion.h"
#include "ui/UiComponent.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t AcceptInviteId = 2985;
constexpr int32_t DeclineInviteId = 2986;
constexpr int32_t AcceptJoinRequestId = 2987;
constexpr int32_t DeclineJoinRequestId = 2988;

// Rides along with one clan question's dialog and answers it for the player who asked that
// question: the game screen's answer goes to the last asker, so the asker of this dialog is put
// back first.
class ClanQuestionAnswer : public UiComponent {
 public:
  // The dialog that holds the answer lies on `screen`, which outlives it.
  ClanQuestionAnswer(GameScreen& screen, std::u16string asker) : game(screen), requester(std::move(asker)) {}

  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override {
    GameScreen::requesterName = requester;
    game.OnClick(region, x, y);
  }

 private:
  GameScreen& game;
  std::u16string requester;
};

std::u16string Number(int32_t value) {
  return TextUtils::FromUtf8(std::to_string(value));
}

}  // namespace

void GameScreen::AskForRequester(const std::u16string& asker, const std::u16string& message, int32_t agreeId,
                                 int32_t cancelId) {
  MainScreen* screen = DataCenter::GetInstance().currentScreen.get();
  if (!screen) return;
  auto answer = std::make_shared<ClanQuestionAnswer>(*this, asker);
  auto dialog = screen->ShowConfirmDialog(message, Caption::notification, agreeId, cancelId, answer.get());
  // The dialog keeps its answer for as long as it is open.
  if (dialog) dialog->callbackOwner = std::move(answer);
}

void GameScreen::OnReceiveClanInvite(Message& msg) {
  if (IsPickingUpValuableItem()) return;
  try {
    requesterName = msg.ReadUTF();
    const std::u16string clanName = msg.ReadUTF();
    const int32_t role = msg.ReadByte();
    std::u16string roleText;
    if (role == 3) roleText = Caption::clanElder;
    if (role == 4) roleText = Caption::clanViceLeader;
    if (role == 5) roleText = Caption::clanLeader;
    AskForRequester(requesterName,
        requesterName + Caption::isInfix + roleText + Caption::ofClanInfix + clanName +
            Caption::clanInviteSuffix,
        AcceptInviteId, DeclineInviteId);
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.OnReceiveClanInvite");
  }
}

void GameScreen::OnReceiveClanJoinRequest(Message& msg) {
  try {
    requesterName = msg.ReadUTF();
    const int32_t level = msg.ReadShort();
    const int32_t wealth = msg.ReadInt();
    AskForRequester(requesterName,
        requesterName + Caption::levelInfix + Number(level) + Caption::wealthInfix +
            Utils::NumberFormat(wealth) + Caption::clanJoinRequestSuffix,
        AcceptJoinRequestId, DeclineJoinRequestId);
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.OnReceiveClanJoinRequest");
  }
}

}  // namespace Nuvero::Game
