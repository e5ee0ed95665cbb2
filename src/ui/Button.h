#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "ui/UiControl.h"

namespace Nuvero::Game {

class OverlayEffect;
class UiContainer;

// The push button: one region over the whole button; a click, a held press
// and the select key hand the action id and data to the parent container.
// The style picks the look and, for the styles of the size table, the size.
class Button : public UiControl {
 public:
  static constexpr int64_t NotHeld = std::numeric_limits<int64_t>::min();
  // The game screen's attack button, and the silent attack and skill ids.
  static constexpr int32_t AttackActionId = 1020;
  static constexpr int32_t FirstSilentActionId = 1020;
  static constexpr int32_t LastSilentActionId = 1029;
  static constexpr int64_t AttackHoldMillis = 500;
  static constexpr int64_t RepeatDelayMillis = 400;
  static constexpr int64_t RepeatIntervalMillis = 60;

  // The width and height arguments are not used: the style sets the size.
  Button(int32_t x, int32_t y, int32_t unusedWidth, int32_t unusedHeight, std::u16string label,
         UiContainer* owner, int32_t action, int32_t buttonStyle);

  // The fixed size of a style; false for styles whose owner sizes them.
  static bool StyleSize(int32_t style, int32_t& w, int32_t& h);
  static bool IsRepeatStyle(int32_t style);

  void SetStyle(int32_t newStyle);
  bool IsPressed() const;

  void Paint(Graphics& g) override;
  void Update() override;
  void UpdateKey() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnRelease() override;

  std::u16string text;
  int32_t actionId;
  int32_t opacity = -1;
  int16_t style = 0;
  int32_t imageTransform = 0;
  std::any actionData;
  bool forcePressed = false;
  int8_t warmupState = 0;
  int64_t holdStartTime = NotHeld;
  std::shared_ptr<OverlayEffect> overlayEffect;
  int64_t repeatTime = 0;
  bool isRepeating = false;

  // What the HUD's button faces show of the game screen.
  struct HudFaces {
    bool hudHidden = false;
    bool hasUnreadMail = false;
    bool hasWelfareReward = false;
    bool hasFriendRequest = false;
    int32_t shortcutItemId = std::numeric_limits<int32_t>::min();
    int32_t shortcutItemCount = 0;
    int32_t hpPotionCount = 0;
    int32_t mpPotionCount = 0;
    int32_t chatTextColor = -1;
    // Auto-navigating with a teleport item: the shortcut button shows the teleport instead.
    bool showsTeleport = false;
    // The icons of the potions the HP and MP buttons show; -1 when the bag has none.
    int32_t hpPotionIconId = -1;
    int32_t mpPotionIconId = -1;
  };
  // The item template whose icon the shortcut button shows while it offers the teleport.
  static constexpr int32_t TeleportTemplateIndex = 601;
  // What the client adds to buttons: the attack button held on the game screen starts
  // auto-train, and the HUD's faces read the game screen and whether auto-train runs. Installed
  // at load and by the process-wide reset; without them buttons do no game work.
  struct GameHooks {
    // Holding the attack button on `parent` may start auto-train (a game screen, auto-train off).
    std::function<bool(const UiContainer* parent)> mayStartAutoTrain;
    // The hold is long enough: auto-train starts and `parent` drops its target.
    std::function<void(UiContainer* parent)> startAutoTrain;
    // The faces of the current screen's HUD, or nothing when the game screen is not current.
    std::function<std::optional<HudFaces>()> currentHud;
    std::function<bool()> isAutoTraining;
    // The voice-message button: the first tick of a press (true: the tick ends there), every
    // further tick of it, and every tick without it (the release sends the recording).
    std::function<bool(int64_t now)> voicePressBegan;
    std::function<void(int64_t now)> voicePressHeld;
    std::function<void()> voiceNotPressed;
  };
  static inline GameHooks gameHooks;
  static constexpr int32_t VoiceMessageStyle = 942;

 private:
  // The look of the style (without the frame steps of Paint).
  void PaintStyle(Graphics& g, bool pressed);
  void PaintLabel(Graphics& g, bool pressed);
  void PlayClickSound(int32_t regionActionId) const;
};

}  // namespace Nuvero::Game
