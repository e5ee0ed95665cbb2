#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/ConversationDialog.h"
#include "ui/MainScreen.h"

namespace Nuvero::Game {

class GameImage;

// A story told as a full-screen conversation while the world runs underneath;
// the only way into the game screen. Story 0 is the introduction, whose end is
// reported to the server.
class StoryScreen : public MainScreen {
 public:
  StoryScreen(int32_t id, std::u16string title, std::u16string text);
  // Builds the pages and opens the conversation.
  void Init() override;

  // The pages of a story text: split at every backslash-n; "speaker@text"
  // pages name their speaker (below 0 the player, else an NPC template id).
  // A speaker that is not a number throws.
  static std::vector<ConversationPage> BuildPages(const std::u16string& title, const std::u16string& text);
  // The text with the story placeholders replaced for the player's character.
  static std::u16string ReplacePlaceholders(std::u16string text);

  void Update() override;
  void Paint(Graphics& g) override;
  void UpdateKey() override {}
  void OnClick(const TouchRegion&, int32_t, int32_t) override {}
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}
  void UpdateCamera() override {}
  void OnBackPressed() override {}
  bool RunFrameLogic();
  void ReleaseBackgroundWhenLeaving();
  const std::shared_ptr<GameImage>& BackgroundImage() const { return backgroundImage; }

  int32_t storyId = 0;
  int32_t exitCountdown = 0;
  std::shared_ptr<GameImage> backgroundImage;

 private:
  std::u16string title;
  std::u16string text;
};

}  // namespace Nuvero::Game
