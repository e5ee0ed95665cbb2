#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/RetainedNode.h"
#include "render/Graphics.h"
#include "views/hud/UguiHudClip.h"
#include "views/hud/UguiHudControlItem.h"
#include "views/hud/UguiHudElement.h"

namespace Nuvero::Game {

class Button;
class GameScreen;
class HudPanel;
class UguiHudIsland;
class UguiHudSprite;
class UguiHudStatus;
class UguiHudText;
class UiControl;

// The retained mirror of a HUD panel. Its static part, which works whether or not the
// retained layer is active, holds the HUD zoom (the world-view zoom the three round
// buttons at the HUD's left edge set, kept in the stored preferences) and the guard that
// lets a HUD menu action be dispatched at most once per rendered frame (a tap can reach
// both a clickable retained icon and the legacy button under it). Main thread only.
//
// An instance mirrors one legacy HudPanel every frame: its controls as retained items
// (later controls above earlier ones, the anchor above everything), the menu icons, the
// info lines, the cooldown or effect overlay and the status block. For the joystick/chat
// panel it also places the three zoom buttons and the quick-menu button at the left edge.
class UguiHudPanel {
 public:
  using Node = Engine::Platform::RetainedNode;

  static constexpr int32_t MenuIconCount = 12;
  static constexpr std::array<int32_t, MenuIconCount> MenuIconIds{687, 82,  36,   648,  49,   647,
                                                                  81,  660, 1181, 1172, 1173, 1180};
  static constexpr std::array<int32_t, MenuIconCount> MenuActionIds{1063, 1034, 1032, 1035, 1033, 1036,
                                                                    1067, 1037, 9999, 9997, 9998, 10001};
  static constexpr std::array<int32_t, MenuIconCount> MenuIconX{100, 100, 75, 75, 50, 50,
                                                                25,  25,  25, 0,  0,  0};
  static constexpr std::array<int32_t, MenuIconCount> MenuIconY{0, 25, 0, 25, 0, 25, 0, 25, 50, 0, 25, 50};
  static constexpr int32_t MenuSmallIconSize = 20;
  static constexpr int32_t MenuButtonMinSize = 24;
  static constexpr int32_t QuickMenuActionId = 1012;
  static constexpr int32_t CircularZoomButtonStyle = -28;
  static constexpr int32_t QuickMenuButtonStyle = -11;
  static constexpr int32_t CircularZoomButtonSize = 20;
  static constexpr int32_t CircularZoomButtonLeftMargin = 2;
  static constexpr int32_t QuickMenuGapBelowQuest = 2;
  static constexpr int32_t DefaultQuickMenuHeight = 30;
  static constexpr int32_t DefaultQuestTrackerHeight = 44;
  static constexpr int32_t NoJoystickTopOffset = 80;
  static constexpr int32_t InfoPanelType = 2;
  static constexpr int32_t MenuPanelType = 3;
  static constexpr int32_t StatusPanelType = 4;
  static constexpr int32_t CooldownPanelType = 5;
  static constexpr int32_t EffectPanelType = 6;
  static constexpr int32_t StatusAnchorMode = 0;
  static constexpr int32_t InfoTextInset = 5;
  static constexpr int32_t AlignRight = 1;
  static constexpr int32_t TreasureMenuIconIndex = 6;
  static constexpr int32_t RankMenuIconIndex = 7;
  static constexpr int32_t FirstSmallMenuIconIndex = 8;

  UguiHudPanel(Node* parent, const std::string& name, bool hasStatus);
  ~UguiHudPanel();
  UguiHudPanel(const UguiHudPanel&) = delete;
  UguiHudPanel& operator=(const UguiHudPanel&) = delete;

  void BeginFrame();
  void EndFrame();
  void Draw(HudPanel* panel);
  void SyncLeftHudControls(HudPanel& panel, GameScreen& screen);
  void DrawMenuIcons(int32_t originX, int32_t originY, const UguiHudClipRect& clip);
  void DrawInfoLines(HudPanel& panel, int32_t originX, int32_t originY, const UguiHudClipRect& clip);
  void DrawOverlay(HudPanel& panel, int32_t originX, int32_t originY, const UguiHudClipRect& clip);
  UguiHudControlItem* ItemFor(UiControl& control, Node* parent);
  void RemoveStaleItems(const HudPanel& panel);

  Node* Root() const { return root; }
  UguiHudSprite* MenuIcon(size_t index) const { return menuIcons[index]; }
  UguiHudControlItem* ItemOf(const UiControl* control) const;
  size_t ItemCount() const { return items.size(); }
  Node* ItemGroup() const { return itemGroup; }
  Node* AnchorGroup() const { return anchorGroup; }
  UguiHudStatus* Status() const { return status.get(); }
  UguiHudText* InfoText(size_t index) const { return index < infoTexts.size() ? infoTexts[index] : nullptr; }
  Button* ZoomInButton() const { return zoomInButton.get(); }
  Button* ZoomResetButton() const { return zoomResetButton.get(); }
  Button* ZoomOutButton() const { return zoomOutButton.get(); }

  // The quest tracker's and the party list's items for every panel's controls.
  static void RegisterItemFactories();
  // A click on the menu icon of that index: the row's action, at most once per frame.
  static void OnClickMenuIcon(int32_t index);
  static void ConfigureCircularZoomButton(HudPanel& panel, GameScreen& screen, Button* button, int32_t x,
                                          int32_t y, const std::u16string& label, int32_t actionId);
  static void ConfigureQuickMenuButton(HudPanel& panel, GameScreen& screen, Button* button, int32_t x,
                                       int32_t y);
  static int32_t CalculateQuickMenuButtonY(const GameScreen& screen, int32_t topZoomButtonY);
  static void EnsureControlInPanel(HudPanel& panel, const std::shared_ptr<UiControl>& control, bool asAnchor);
  static void EnsureMenuButtonsClickable(HudPanel& panel);
  static void DrawItem(UguiHudControlItem& item, const UguiHudClipRect& clip);

  static constexpr std::string_view ZoomPercentPrefsKey = "Nuvero.HudZoomPercent";
  static constexpr int32_t DefaultZoomPercent = 100;
  static constexpr int32_t MinZoomPercent = 70;
  static constexpr int32_t MaxZoomPercent = 130;
  static constexpr int32_t ZoomStepPercent = 5;
  static constexpr int32_t ZoomInActionId = 1043;
  static constexpr int32_t ZoomResetActionId = 1042;
  static constexpr int32_t ZoomOutActionId = 1041;
  static constexpr float BaseCameraOrthographicSize = 5.0f;

  // The zoom in percent, 70..130 on steps of 5. The first read takes the stored
  // preference (default 100), corrected by ClampZoomPercent; later reads use the cache.
  static int32_t ZoomPercent();
  static float ZoomScale() { return static_cast<float>(ZoomPercent()) / 100.0f; }
  // Clamped to 70..130, then to the nearest step of 5 (halves to even).
  static int32_t ClampZoomPercent(int32_t percent);
  // Caches the clamped value, stores and saves it at once, then applies it to the game
  // screen (which may not exist yet).
  static void SetZoomPercent(int32_t percent);
  static void StepZoom(int32_t deltaPercent);
  static void IncreaseZoom() { StepZoom(ZoomStepPercent); }
  static void DecreaseZoom() { StepZoom(-ZoomStepPercent); }
  static void ResetZoom() { SetZoomPercent(DefaultZoomPercent); }
  // The camera size and the immediate-mode world zoom; with a screen also the middle zoom
  // button's label (mini-map button slot 3) and the camera's place.
  static void ApplyZoomToGameScreen(GameScreen* screen);
  // 1041 zooms out, 1042 resets, 1043 zooms in; false for any other id.
  static bool TryHandleAction(int32_t actionId, GameScreen* screen);

  // The once-per-frame guard of the HUD's menu actions, counted in rendered frames.
  static void NotifyMenuActionDispatched(int32_t actionId);
  static bool IsMenuActionDispatchedThisFrame(int32_t actionId);

  static void ResetForTests();

  // The cached percent (none until first read); it lives on Graphics, where the drawing reads it.
  inline static std::optional<int32_t>& cachedZoomPercent = Graphics::hudZoomPercent;
  // The zoom has been pushed to the game screen once in this process.
  inline static bool zoomAppliedOnce = false;
  inline static int64_t lastMenuActionFrame = -1;
  inline static int32_t lastMenuActionId = -1;

 private:
  template <typename T>
  T* AddPart(std::unique_ptr<T> element) {
    return parts.Add(std::move(element));
  }
  // The mini-map button slot's button, else the one remembered, else a new one.
  std::shared_ptr<Button> ZoomButton(GameScreen& screen, size_t slot, std::shared_ptr<Button>& remembered,
                                     int32_t x, int32_t y, const std::u16string& label, int32_t actionId);
  // Icons 8 to 11 take the size of icon 6, else 4, else 0, when one has a size.
  bool MenuReferenceSize(bool treasureShown, int32_t& width, int32_t& height) const;

  Node* root;
  UguiHudElementList parts;
  std::unordered_map<const UiControl*, std::unique_ptr<UguiHudControlItem>> items;
  std::vector<const UiControl*> staleControls;
  std::unique_ptr<UguiHudClip> menuClip;
  std::array<UguiHudSprite*, MenuIconCount> menuIcons{};
  Node* itemGroup;
  std::unique_ptr<UguiHudClip> infoClip;
  std::vector<UguiHudText*> infoTexts;
  UguiHudIsland* overlay;
  std::unique_ptr<UguiHudStatus> status;
  Node* anchorGroup;
  std::shared_ptr<Button> zoomInButton;
  std::shared_ptr<Button> zoomResetButton;
  std::shared_ptr<Button> zoomOutButton;
  std::u16string zoomLabel;
  int32_t zoomLabelPercent = -1;
};

}  // namespace Nuvero::Game
