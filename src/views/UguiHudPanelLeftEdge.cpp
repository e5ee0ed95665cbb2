// UguiHudPanel: the legacy controls at the HUD's left edge that the joystick/chat panel's
// mirror places every frame: the three round zoom buttons and the quick-menu button.
#include <algorithm>
#include <string>

#include "core/TextUtils.h"
#include "data/DataCenter.h"
#include "data/StartupState.h"
#include "game/GameScreen.h"
#include "game/HudPanel.h"
#include "game/PartyList.h"
#include "game/QuestTracker.h"
#include "ui/Button.h"
#include "ui/Joystick.h"
#include "views/UguiHudPanel.h"

namespace Nuvero::Game {

namespace {

constexpr char16_t ZoomInLabel[] = u"+";
constexpr char16_t ZoomOutLabel[] = u"-";

}  // namespace

// The screen's slot comes first: a button found there replaces the remembered one, and a new
// button is made only when both are empty. Place, label and action count only at creation; a
// button that already exists is brought in line by ConfigureCircularZoomButton.
std::shared_ptr<Button> UguiHudPanel::ZoomButton(GameScreen& screen, size_t slot,
                                                 std::shared_ptr<Button>& remembered, int32_t x, int32_t y,
                                                 const std::u16string& label, int32_t actionId) {
  auto& slots = screen.miniMapButtons;
  if (slot < slots.size() && slots[slot]) {
    remembered = slots[slot];
  } else if (!remembered) {
    remembered = screen.AddButton(x, y, label, &screen, actionId, CircularZoomButtonStyle);
    // The slot list is never grown here: with fewer slots than needed, the new button is kept
    // through the remembered pointer alone.
    if (slot < slots.size()) slots[slot] = remembered;
  }
  return remembered;
}

// Draw calls this for each panel, so the check on the joystick/chat panel keeps the others from
// claiming the buttons. The zoom column is placed first because its top also limits how low the
// quick-menu button may go.
void UguiHudPanel::SyncLeftHudControls(HudPanel& panel, GameScreen& screen) {
  if (&panel != screen.joystickChatPanel.get()) return;
  if (!zoomAppliedOnce) ApplyZoomToGameScreen(&screen);
  const int32_t insetX = StartupState::GetInstance().safeAreaInsetX;
  const int32_t topY = screen.joystick ? screen.joystick->cy : screen.height - NoJoystickTopOffset;
  const int32_t zoomX = insetX + CircularZoomButtonLeftMargin;
  // The percent text is converted again only when the zoom changed, not at every frame.
  if (zoomLabelPercent != ZoomPercent()) {
    zoomLabelPercent = ZoomPercent();
    zoomLabel = TextUtils::FromUtf8(std::to_string(zoomLabelPercent));
  }
  static const std::u16string inLabel = ZoomInLabel, outLabel = ZoomOutLabel;
  const int32_t step = CircularZoomButtonSize;
  // The three buttons stack downwards from topY: with topY 200 and a size of 30 they sit at 200,
  // 230 and 260.
  const auto in = ZoomButton(screen, 2, zoomInButton, zoomX, topY, inLabel, ZoomInActionId);
  const auto reset = ZoomButton(screen, 3, zoomResetButton, zoomX, topY + step, zoomLabel, ZoomResetActionId);
  const auto out = ZoomButton(screen, 4, zoomOutButton, zoomX, topY + 2 * step, outLabel, ZoomOutActionId);
  ConfigureCircularZoomButton(panel, screen, in.get(), zoomX, topY, inLabel, ZoomInActionId);
  ConfigureCircularZoomButton(panel, screen, reset.get(), zoomX, topY + step, zoomLabel, ZoomResetActionId);
  ConfigureCircularZoomButton(panel, screen, out.get(), zoomX, topY + 2 * step, outLabel, ZoomOutActionId);

  // Worked out before the button exists on the first pass, so the default height is used then and
  // the real one from the next frame on.
  const int32_t quickY = CalculateQuickMenuButtonY(screen, topY);
  if (!screen.menuButton) {
    screen.menuButton =
        screen.AddButton(insetX, quickY, u"", &screen, QuickMenuActionId, QuickMenuButtonStyle);
  }
  ConfigureQuickMenuButton(panel, screen, screen.menuButton.get(), insetX, quickY);
}

namespace {

// Style, action, text, parent, place and visibility as asked; true when any changed.
bool ConfigureLeftButton(GameScreen& screen, Button& button, int32_t x, int32_t y,
                         const std::u16string* label, int32_t style, int32_t actionId, int32_t size) {
  // Compared before anything is written, since the assignments below would hide the difference. A
  // new text or parent does not count as a change, so a new percent label alone rebuilds no touch
  // regions.
  bool changed = button.cx != x || button.cy != y || button.actionId != actionId;
  // A size of 0 means the button keeps its own size, as the quick-menu button does.
  if (size > 0 && (button.width != size || button.height != size)) changed = true;
  if (button.style != style) {
    button.SetStyle(style);
    changed = true;
  }
  button.actionId = actionId;
  if (label && button.text != *label) button.text = *label;
  button.parent = &screen;
  if (button.cx != x || button.cy != y) {
    button.cx = x;
    button.cy = y;
  }
  if (size > 0 && (button.width != size || button.height != size)) {
    button.width = size;
    button.height = size;
  }
  // Runs every frame, so hiding one of these buttons elsewhere lasts only until the next sync.
  if (button.isHidden) {
    button.SetHidden(false);
    changed = true;
  }
  return changed;
}

}  // namespace

// The button must already be owned by a shared_ptr, or shared_from_this throws. Touch regions are
// rebuilt last, once the button has its final place and its panel.
void UguiHudPanel::ConfigureCircularZoomButton(HudPanel& panel, GameScreen& screen, Button* button, int32_t x,
                                               int32_t y, const std::u16string& label, int32_t actionId) {
  if (!button) return;
  const bool changed = ConfigureLeftButton(screen, *button, x, y, &label, CircularZoomButtonStyle, actionId,
                                           CircularZoomButtonSize);
  const auto shared = std::static_pointer_cast<Button>(button->shared_from_this());
  EnsureControlInPanel(panel, shared, false);
  screen.AddControl(shared);
  if (changed) button->RebuildTouchRegions();
}

// Passes no label and size 0, so text and size stay as they are, and asks for the anchor place at
// the end of the panel's list.
void UguiHudPanel::ConfigureQuickMenuButton(HudPanel& panel, GameScreen& screen, Button* button, int32_t x,
                                            int32_t y) {
  if (!button) return;
  const bool changed =
      ConfigureLeftButton(screen, *button, x, y, nullptr, QuickMenuButtonStyle, QuickMenuActionId, 0);
  const auto shared = std::static_pointer_cast<Button>(button->shared_from_this());
  EnsureControlInPanel(panel, shared, true);
  screen.AddControl(shared);
  if (changed) button->RebuildTouchRegions();
}

int32_t UguiHudPanel::CalculateQuickMenuButtonY(const GameScreen& screen, int32_t topZoomButtonY) {
  const auto& menu = screen.menuButton;
  const int32_t h = menu && menu->height >= 1 ? menu->height : DefaultQuickMenuHeight;
  // Keeps the button's bottom at least 2 above the zoom column: a column top of 200 and a height
  // of 40 give 158. A negative result becomes 0.
  const int32_t limit = std::max(0, topZoomButtonY - h - 2);
  if (const auto& tracker = screen.questTracker) {
    const int32_t ty = tracker->cy;
    // With the quest/party panel folded, the tracker's height is ignored and the gap counts from
    // its top.
    if (screen.questPartyPanel && !screen.questPartyPanel->IsExpandedOrExpanding()) {
      return std::min(ty + QuickMenuGapBelowQuest, limit);
    }
    int32_t height = tracker->height;
    if (screen.questPanelMode == 2 && screen.partyList && screen.partyList->height >= 1) {
      height = screen.partyList->height;
    }
    return std::min(ty + (height < 1 ? DefaultQuestTrackerHeight : height) + QuickMenuGapBelowQuest, limit);
  }
  return std::min(DataCenter::GetInstance().heightScreen / 2 + 6, limit);
}

// Keeps the control in the list exactly once, last as the anchor or anywhere but last otherwise.
// The order matters because Draw treats the final entry apart from the rest.
void UguiHudPanel::EnsureControlInPanel(HudPanel& panel, const std::shared_ptr<UiControl>& control,
                                        bool asAnchor) {
  if (!control) return;
  control->hudPanel = &panel;
  auto& controls = panel.controls;
  const auto count = std::count(controls.begin(), controls.end(), control);
  const bool last = !controls.empty() && controls.back() == control;
  if (count == 1 && (asAnchor ? last : !last)) return;
  // Removes every copy, so a control listed twice ends up listed once.
  controls.erase(std::remove(controls.begin(), controls.end(), control), controls.end());
  if (asAnchor) {
    controls.push_back(control);
  } else {
    controls.insert(controls.begin(), control);
  }
}

}  // namespace Nuvero::Game
