#include "game/GameScreen.h"

#include "ui/TextBox.h"

namespace Nuvero::Game {

namespace {
std::shared_ptr<GameScreen>& Slot() {
  static std::shared_ptr<GameScreen> instance;
  return instance;
}
}  // namespace

std::shared_ptr<GameScreen> GameScreen::GetInstance() {
  auto& slot = Slot();
  if (!slot) {
    slot = std::make_shared<GameScreen>();
    slot->Init();
  }
  return slot;
}

void GameScreen::ResetForTests() {
  Slot().reset();
}

void GameScreen::AddCharMovePoint(int32_t, int16_t, int16_t, bool) {
  // Other players' paths join with the world entities.
}

void GameScreen::SendChatMessage(TextBox& box) {
  // The chat request joins with the chat channels; the box empties as it will then.
  box.SetText(u"");
}

void GameScreen::SendNearbyChat(const std::u16string&) {
  // Nearby chat joins with the chat channels.
}

}  // namespace Nuvero::Game
