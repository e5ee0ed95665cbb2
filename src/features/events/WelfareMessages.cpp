/*
 * Passes welfare messages on to a PhucLoiWindow. Install hooks the dispatcher into
 * GeneralMessages, and each handler looks up its window through Target, reads the values and calls
 * the window. Without a window the message is dropped unread. Standard exceptions are logged and
 * go no further than the handler.
 */
#include "features/events/WelfareMessages.h"

#include <exception>

#include "core/Message.h"
#include "core/Utils.h"
#include "features/events/PhucLoiWindow.h"
#include "game/GameScreen.h"
#include "game/GeneralMessages.h"

namespace Nuvero::Game {

void WelfareMessages::Install() {
  // Assigning the hook replaces whatever handler was there. Any other sub id is ignored.
  GeneralMessages::welfareMessage = [](int8_t sub, Message& msg) {
    if (sub == -70) OnReceivePhucLoiRewardClaimed(msg);
    if (sub == -61) OnReceivePhucLoiDataRefresh(msg);
    if (sub == -60) OnReceivePhucLoiSpinResult(msg);
  };
}

// The welfare window counts only while it is on top; otherwise the autoPlayCopy hook is asked, if
// one is set. The pointer does not own the window and is meant for use within one handler.
PhucLoiWindow* WelfareMessages::Target() {
  const auto game = GameScreen::GetInstanceOrNull();
  if (auto* top = game ? dynamic_cast<PhucLoiWindow*>(game->GetTopWindow()) : nullptr) return top;
  return autoPlayCopy ? autoPlayCopy().get() : nullptr;
}

void WelfareMessages::OnReceivePhucLoiRewardClaimed(Message& msg) {
  PhucLoiWindow* window = Target();
  if (window == nullptr) return;
  try {
    const int32_t rewardId = msg.ReadShort();
    // A short message does not have to throw, so the flag is checked before the id is used;
    // otherwise a claim could be recorded for an id that was never sent.
    if (msg.RanPastEnd()) {
      Utils::Println("welfare claim: the message has no reward id; nothing changes");
      return;
    }
    window->OnRewardClaimed(rewardId);
  } catch (const std::exception& e) {
    Utils::Println(e, "GameScreen.OnReceivePhucLoiRewardClaimed");
  }
}

void WelfareMessages::OnReceivePhucLoiDataRefresh(Message& msg) {
  PhucLoiWindow* window = Target();
  if (window == nullptr) return;
  try {
    window->ReadPhucLoiData(msg);
  } catch (const std::exception& e) {
    Utils::Println(e, "GameScreen.OnReceivePhucLoiDataRefresh");
  }
}

void WelfareMessages::OnReceivePhucLoiSpinResult(Message& msg) {
  PhucLoiWindow* window = Target();
  if (window == nullptr) return;
  try {
    const int32_t used = msg.ReadByte();
    const int32_t sector = msg.ReadByte();
    // The reward is optional: two bytes carry the spins and the sector, and the reward is 0.
    const int32_t reward = msg.Available() >= 4 ? msg.ReadInt() : 0;
    // Unlike a claim, a shortened spin result is still delivered, after a log line.
    if (msg.RanPastEnd()) Utils::Println("welfare spin: the message ended early; missing values read as 0");
    window->OnSpinResult(used, sector, reward);
  } catch (const std::exception& e) {
    Utils::Println(e, "GameScreen.OnReceivePhucLoiSpinResult");
  }
}

}  // namespace Nuvero::Game
