#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/GameFlags.h"
#include "ui/MainScreen.h"

namespace Nuvero::Game {

class Entity;
class GameImage;
class Joystick;
class LoadingProgressBar;
class MiniMap;
class ParticleShowerEffect;
class TextBox;

// The in-game screen: the hub of the world state while a map is played.
class GameScreen : public MainScreen {
 public:
  // The singleton, created on first use.
  static std::shared_ptr<GameScreen> GetInstance();
  static void ResetForTests();

  // False while a map is awaited or loading.
  bool IsMapReady() const { return mapReady; }
  // Resizes to the screen size and rebuilds the HUD when needed.
  void EnsureHudInitialized() {}

  // Queues a point on another player's walking path; with `stopAtPoint` the
  // queued points go to its path at once.
  void AddCharMovePoint(int32_t charId, int16_t x, int16_t y, bool stopAtPoint);

  bool mapReady = false;
  bool isHudHidden = false;
  std::vector<std::shared_ptr<ParticleShowerEffect>> particleShowers;

  // Shown while a map loads; none otherwise.
  std::shared_ptr<LoadingProgressBar> loadingBar;
  // The movement stick of the HUD; none until the HUD is built.
  std::shared_ptr<Joystick> joystick;
  // Utils::Time when a hold of the microphone button began; 0 when none is under way.
  int64_t voiceRecordStartTime = 0;
  // True while the client waits for the server's map data.
  inline static bool isWaitingForMap = false;

  // The current map and its mini-map.
  int32_t mapID = 0;
  std::shared_ptr<MiniMap> miniMap;
  // Images published by the image loader; their encoded bytes are released on the next paint.
  std::vector<std::shared_ptr<GameImage>> pendingDisposeImages;
  // The loading-screen picture and which one comes next.
  inline static std::shared_ptr<GameImage> loadingScreenImage;
  int32_t loadingImageIndex = 0;
  void IncrementLoadingImageIndex() { ++loadingImageIndex; }
  void ResetLoadingImageIndex() { loadingImageIndex = 0; }
  // Sends the box's text on the selected chat channel and empties it.
  void SendChatMessage(TextBox& box);
  // Sends the text as nearby chat.
  void SendNearbyChat(const std::u16string& text);

  // The chat input of the HUD; none until the HUD is built.
  std::shared_ptr<TextBox> chatTextBox;
  // The main quest's current task and requirement.
  int32_t taskId = 0;
  int32_t idRequire = 0;
  // The tab last selected in the clan window.
  int32_t clanWindowTab = 0;
  // Index of the current step of the current main quest.
  int32_t idStep = 0;
  // Switches of the current play session.
  GameFlags gameFlags;
  // The entity the player has targeted; none when nothing is.
  std::shared_ptr<Entity> selectedTarget;
  // Badges and counters the HUD buttons show.
  bool hasUnreadMail = false;
  bool hasWelfareReward = false;
  bool hasFriendRequest = false;
  int32_t chatTextColor = static_cast<int32_t>(0xFFFFFFFFu);
  int32_t shortcutItemId = -1;
  int32_t shortcutItemCount = 0;
  int32_t hpPotionCount = 0;
  int32_t mpPotionCount = 0;
};

}  // namespace Nuvero::Game
