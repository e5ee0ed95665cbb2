/*
 * Gives a button its size, its touch region and its response to clicks, holds and the select key.
 * The size comes from the style through a fixed table, and OnClick passes the action to the parent
 * before it plays a sound. Update times the attack hold and runs the overlay effect, while
 * UpdateKey handles voice presses, repeats and the hold dispatch; both go by IsPressed. Game work
 * goes through the shared gameHooks, where each hook may be empty and is tested before it is
 * called.
 */
#include "ui/Button.h"

#include <array>

#include "audio/GameSound.h"
#include "audio/SoundManager.h"
#include "core/Utils.h"
#include "ui/JoystickKnob.h"
#include "ui/OverlayEffect.h"
#include "ui/UiContainer.h"

namespace Nuvero::Game {

namespace {

// One row per style (the 28 x 28 row of styles 329 to 359 is one run):
// the styles whose size the button fixes.
struct StyleSizeRow {
  // Both ends of the range are included; Row sets them equal for a single style.
  int16_t first;
  int16_t last;
  int16_t width;
  int16_t height;
};

constexpr StyleSizeRow Row(int16_t style, int16_t w, int16_t h) {
  return {style, style, w, h};
}

// The first matching row wins, so a style must not be listed again with another size. Style 344,
// for example, has no row of its own and gets 28 x 28 from the run 329 to 359.
constexpr auto StyleSizes = std::to_array<StyleSizeRow>({
    Row(39, 14, 14),   Row(52, 14, 14),    Row(245, 14, 14),   Row(715, 14, 14),  Row(1027, 14, 14),
    Row(286, 15, 12),  Row(287, 15, 12),   Row(288, 15, 14),   Row(-16, 16, 14),  Row(722, 16, 14),
    Row(728, 16, 14),  Row(734, 16, 14),   Row(-25, 16, 16),   Row(12, 16, 16),   Row(23, 16, 16),
    Row(33, 16, 16),   Row(38, 16, 16),    Row(54, 16, 16),    Row(57, 16, 16),   Row(58, 16, 16),
    Row(244, 16, 16),  Row(374, 16, 16),   Row(382, 16, 16),   Row(942, 16, 16),  Row(398, 18, 16),
    Row(43, 18, 18),   Row(65, 18, 18),    Row(66, 18, 18),    Row(74, 18, 18),   Row(86, 18, 18),
    Row(73, 20, 17),   Row(-28, 20, 20),   Row(-23, 20, 20),   Row(-22, 20, 20),  Row(-21, 20, 20),
    Row(-20, 20, 20),  Row(-19, 20, 20),   Row(-18, 20, 20),   Row(-2, 20, 20),   Row(82, 20, 20),
    Row(6, 22, 22),    Row(-11, 22, 30),   Row(59, 22, 30),    Row(14, 24, 24),   Row(36, 24, 24),
    Row(49, 24, 24),   Row(67, 24, 24),    Row(75, 24, 24),    Row(76, 24, 24),   Row(77, 24, 24),
    Row(78, 24, 24),   Row(81, 24, 24),    Row(84, 24, 24),    Row(85, 24, 24),   Row(455, 24, 24),
    Row(522, 24, 24),  Row(647, 24, 24),   Row(648, 24, 24),   Row(659, 24, 24),  Row(660, 24, 24),
    Row(687, 24, 24),  Row(1023, 24, 24),  Row(1024, 24, 24),  Row(1025, 24, 24), Row(1026, 24, 24),
    Row(1080, 24, 24), Row(1171, 24, 24),  Row(1172, 24, 24),  Row(1173, 24, 24), Row(1180, 24, 24),
    Row(1181, 24, 24), Row(1900, 24, 24),  Row(30008, 24, 24), Row(-15, 25, 25),  Row(-14, 25, 25),
    Row(-13, 25, 25),  Row(-12, 25, 25),   Row(554, 25, 25),   Row(556, 25, 25),  Row(25, 28, 20),
    Row(16, 28, 28),   {329, 359, 28, 28}, Row(460, 28, 28),   Row(620, 28, 28),  Row(18, 30, 30),
    Row(19, 30, 30),   Row(42, 30, 30),    Row(61, 30, 30),    Row(716, 30, 30),  Row(-100, 40, 19),
    Row(-9, 40, 19),   Row(-999, 44, 20),  Row(-6, 44, 20),    Row(-5, 44, 20),   Row(-4, 44, 20),
    Row(-3, 44, 20),   Row(17, 44, 44),    Row(373, 50, 16),   Row(-7, 50, 20),   Row(457, 52, 18),
    Row(-8, 60, 23),   Row(20, 60, 60),    Row(709, 60, 60),   Row(672, 67, 32),  Row(-17, 68, 18),
    Row(15, 70, 22),   Row(-24, 70, 23),   Row(79, 73, 83),    Row(21, 74, 15),   Row(-27, 74, 23),
    Row(7, 74, 23),    Row(9, 74, 23),     Row(13, 100, 24),   Row(-10, 102, 20),
});

constexpr std::array<int16_t, 4> RepeatStyles{49, 57, 58, 244};

}  // namespace

// The button starts at 0 x 0 and SetStyle gives it the table's size. With a style outside the
// table it stays empty until its owner sizes it.
Button::Button(int32_t x, int32_t y, int32_t, int32_t, std::u16string label, UiContainer* owner,
               int32_t action, int32_t buttonStyle)
    : UiControl(0, 0, 0, 0, owner), text(std::move(label)), actionId(action) {
  SetXY(x, y);
  SetStyle(buttonStyle);
}

// When no row matches, w and h are left as the caller set them.
bool Button::StyleSize(int32_t styleCode, int32_t& w, int32_t& h) {
  for (const auto& row : StyleSizes) {
    if (styleCode >= row.first && styleCode <= row.last) {
      w = row.width;
      h = row.height;
      return true;
    }
  }
  return false;
}

bool Button::IsRepeatStyle(int32_t styleCode) {
  for (const int16_t s : RepeatStyles) {
    if (s == styleCode) return true;
  }
  return false;
}

// The old size stays when the new style has no row: going from style 6 to 2907 keeps 22 x 22.
void Button::SetStyle(int32_t newStyle) {
  style = static_cast<int16_t>(newStyle);
  int32_t w = 0, h = 0;
  if (StyleSize(style, w, h)) SetSize(w, h);
}

// Disabled and hidden win over a forced press. State 1 is the off-screen pass of Paint, which
// needs the pressed look without a touch.
bool Button::IsPressed() const {
  if (isDisabled || isHidden) return false;
  if (warmupState == 1 || forcePressed) return true;
  return IsRegionPressed(0);
}

void Button::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  if (isDisabled || isHidden) return;
  regions.emplace_back(actionId, 0, 0, width, height, nullptr, this);
}

void Button::OnClick(const TouchRegion& region, int32_t, int32_t) {
  // Tested again because the state may have changed since the regions were made, and because an
  // owner can call this with a region of its own.
  if (isDisabled || isHidden) return;
  // A drag of the joystick is never a click.
  if (dynamic_cast<const JoystickKnob*>(region.scrollView.get()) != nullptr) return;
  if (parent == nullptr) return;
  // A click from the button's own region carries that region's id; one made
  // up by an owner carries the button's.
  const int32_t id = region.listener == this ? region.actionId : actionId;
  // The sound comes after the action, so it follows the style the button has by then. Without a
  // parent there is neither action nor sound.
  parent->DispatchAction(id, actionData, this);
  PlayClickSound(id);
}

void Button::PlayClickSound(int32_t regionActionId) const {
  // The game screen's attack and skill buttons stay silent.
  if (regionActionId >= FirstSilentActionId && regionActionId <= LastSilentActionId) return;
  auto& sound = SoundManager::GetInstance();
  switch (style) {
    case 6:
      sound.PlayCloseSound();
      return;
    case 17:
    case -12:
    case -13:
      return;
    case 59:
    case -11:
      // Slot 1 directly, not through the click sound.
      if (sound.isPaused || !sound.sounds[1]) return;
      try {
        // The action has already been dispatched, so a sound that fails is only logged.
        sound.sounds[1]->Play();
      } catch (const std::exception& e) {
        Utils::Println(e);
      }
      return;
    default:
      sound.PlayClickSound();
      return;
  }
}

void Button::OnRelease() {
  UiControl::OnRelease();
  // NotHeld is the smallest int64 value and not 0, so that no real clock reading is mistaken for
  // it.
  holdStartTime = NotHeld;
}

void Button::Update() {
  // The hook is asked on every tick of the press. A hold first seen at 10000 does nothing at 10499
  // and starts auto-train at 10500.
  if (actionId == AttackActionId && IsPressed() && gameHooks.mayStartAutoTrain &&
      gameHooks.mayStartAutoTrain(parent)) {
    const int64_t now = Utils::Time();
    if (holdStartTime == NotHeld) {
      holdStartTime = now;
    } else if (now - holdStartTime >= AttackHoldMillis && gameHooks.startAutoTrain) {
      gameHooks.startAutoTrain(parent);
    }
  }
  if (overlayEffect) {
    overlayEffect->Update();
    if (overlayEffect->IsFinished()) overlayEffect.reset();
  }
}

void Button::UpdateKey() {
  if (isDisabled || isHidden) return;
  if (IsPressed()) {
    if (style == VoiceMessageStyle) {
      // What the recording does is the client's; a failure of it still lets the hold through.
      try {
        const int64_t now = Utils::Time();
        // Zero marks the first tick of a press. When voicePressBegan returns true, this tick skips
        // both the hold dispatch and the select key below.
        if (repeatTime == 0) {
          repeatTime = now;
          if (gameHooks.voicePressBegan && gameHooks.voicePressBegan(now)) return;
        } else if (gameHooks.voicePressHeld) {
          gameHooks.voicePressHeld(now);
        }
      } catch (const std::exception&) {
        // The hold dispatch below still follows.
      }
    } else if (IsRepeatStyle(style)) {
      // The first tick only notes the time. For a press at 1000, a tick at 1401 switches repeating
      // on without sending anything; a tick at 1420 sends the action, and the next one follows
      // once more than 60 ms have passed since then.
      const int64_t now = Utils::Time();
      if (repeatTime == 0) {
        repeatTime = now;
      } else if (!isRepeating) {
        if (now - repeatTime > RepeatDelayMillis) isRepeating = true;
      } else if (now - repeatTime > RepeatIntervalMillis) {
        repeatTime = now;
        if (parent != nullptr) parent->DispatchAction(actionId, actionData, this);
      }
    }
    // Sent on every pressed tick whatever the style, in addition to the repeated actions.
    if (parent != nullptr) parent->DispatchActionHold(actionId, actionData);
  } else {
    if (style == VoiceMessageStyle && gameHooks.voiceNotPressed) {
      try {
        gameHooks.voiceNotPressed();
      } catch (const std::exception&) {
        // A recording that cannot stop is left to the recorder.
      }
    }
    // Clearing both makes the next press wait the full delay again.
    repeatTime = 0;
    isRepeating = false;
  }
  // The select key works without a touch, but not on a disabled or hidden button, which has
  // returned above.
  if (keyState.pressed[5] && parent != nullptr) parent->DispatchAction(actionId, actionData, this);
}

}  // namespace Nuvero::Game
