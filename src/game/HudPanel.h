#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "render/SavedClip.h"
#include "render/SizedEntity.h"
#include "ui/HudPanelLink.h"
#include "ui/ValueTween.h"

namespace Nuvero::Game {

class Button;
class Graphics;
class UiContainer;
class UiControl;

// A group of HUD controls of the game screen that expands and collapses together with a short
// animation, follows its anchor control when that moves, is painted together and can lay buttons
// out on a circle. The rectangle (cx, cy, width, height) is the bounding box of the controls.
//
// The controls stay in the screen's own controls list (touch handling) and carry a link back to the
// panel; the panel paints them, the frame loop does not. The last control of the list is the anchor:
// the first control ever added stays last. Besides its controls a panel paints what its type asks
// (PanelType*). Main thread only: Update in the game tick, Paint in the paint pass.
//
// States: expanded (isExpanded, size = expanded size), collapsed (!isExpanded, 0 x 0), expanding
// (toggleState 1, growing), collapsing (toggleState 2, shrinking). The tweens close a quarter of the
// remaining distance per tick; the state settles on the tick a size tween finishes.
class HudPanel : public SizedEntity, public HudPanelLink {
 public:
  // What the panel paints of its own.
  static constexpr int8_t PanelTypeNone = 0;
  static constexpr int8_t PanelTypeQuestParty = 1;
  static constexpr int8_t PanelTypeInfoLines = 2;
  static constexpr int8_t PanelTypeMenuIcons = 3;
  static constexpr int8_t PanelTypeStatus = 4;
  static constexpr int8_t PanelTypeSkillCooldowns = 5;
  static constexpr int8_t PanelTypeEffectIcons = 6;

  // The corner or edge a panel grows from while a size tween runs (see TryGetAnimationClip).
  static constexpr int8_t AnchorTopLeft = 0;
  static constexpr int8_t AnchorTopRight = 1;
  static constexpr int8_t AnchorBottomLeft = 2;
  static constexpr int8_t AnchorBottomRight = 3;
  static constexpr int8_t AnchorTopEdge = 4;
  static constexpr int8_t AnchorBottomEdge = 5;
  static constexpr int8_t AnchorRightEdge = 6;
  static constexpr int8_t AnchorLeftEdge = 7;

  static constexpr int8_t ToggleNone = 0;
  static constexpr int8_t ToggleExpanding = 1;
  static constexpr int8_t ToggleCollapsing = 2;

  // The circle every radial layout uses, whatever its caller passes.
  static constexpr int32_t RadialStartAngle = 78;
  static constexpr int32_t RadialAngleStep = 38;

  // One line under the mini-map: Y is the offset from the panel's top, Color ARGB.
  struct InfoLine {
    std::u16string Text;
    int32_t Y = 0;
    int32_t Color = 0;
    bool operator==(const InfoLine&) const = default;
  };

  // A scheduled activity running now: its name and the end as seconds of the day.
  struct RunningActivity {
    std::u16string name;
    int32_t endSecondsOfDay = 0;
  };
  // What the panels read from higher layers, installed by them; unset means none (frame rate 0, no
  // running activity).
  struct Hooks {
    std::function<int32_t()> frameRate;
    std::function<std::optional<RunningActivity>()> runningActivity;
  };
  static inline Hooks hooks;

  HudPanel(UiContainer* ownerContainer, int8_t anchor, int32_t type);
  // Anchor mode 2 whatever is passed, panel type 0.
  HudPanel(UiContainer* ownerContainer, int8_t unusedAnchor);
  // Controls that outlive the panel lose their link to it.
  ~HudPanel() override;
  HudPanel(const HudPanel&) = delete;
  HudPanel& operator=(const HudPanel&) = delete;

  // Links the control and puts it at the front of the list (the first control added stays the anchor).
  void AddControl(const std::shared_ptr<UiControl>& control);
  void RemoveControl(const UiControl* control);
  std::shared_ptr<UiControl> GetAnchorControl() const override;
  void BringToFront(UiControl* control) override;

  void RecalcBounds();
  // Either stable state at once, from any state.
  void SetExpanded(bool expanded);
  // Animated; during a running size tween the target state is taken at once.
  void Expand();
  void Collapse();
  // Moves the anchor (and the others with it) to (x, y) once the panel is collapsed and idle.
  void MoveAnchorTo(int32_t x, int32_t y, bool expandAfter);
  void MoveOthersBy(int32_t dx, int32_t dy, const UiControl* except);
  void Update();

  bool IsExpandedOrExpanding() const;
  bool IsAnimating() const;
  int8_t AnchorMode() const { return anchorMode; }
  int8_t PanelType() const { return panelType; }
  bool ShouldPaintContents() const;
  // The visible rectangle while a size tween runs; false (all 0) when none runs or for an unknown mode.
  bool TryGetAnimationClip(int32_t& clipX, int32_t& clipY, int32_t& clipWidth, int32_t& clipHeight) const;
  static void SetClipRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t& outX, int32_t& outY,
                          int32_t& outW, int32_t& outH);

  void Paint(Graphics& g);
  void BeginClip(Graphics& g, int32_t x, int32_t y, int32_t clipW, int32_t clipH);
  void PaintMenuIcons(Graphics& g);
  void PaintSkillCooldowns(Graphics& g);
  void PaintEffectIcons(Graphics& g);
  // The status block and the selected target's frame (translation at 0, 0).
  void PaintStatusBlock(Graphics& g);
  // Refills infoLines (its storage is kept from frame to frame) and gives it.
  const std::vector<InfoLine>& CollectInfoLines();
  // Appends the activity-point lines below y; returns the Y of the last line (y when none).
  int32_t AddActivityPointLines(int32_t y);

  // Lays radialList out on the circle of the given centre and radius (start 78, step 38 degrees).
  void SetRadialLayout(const std::vector<std::shared_ptr<Button>>& radialList, int32_t centerX,
                       int32_t centerY, int32_t radius, int32_t unusedStartAngle, int32_t unusedAngleStep);
  void LayoutRadial();
  // The offset of a point at `degrees` (counter-clockwise, screen y down) on a circle of `radius`.
  static void RadialOffset(int32_t radius, int32_t degrees, int32_t& dx, int32_t& dy);

  static bool IsHamNgucVoHanMap();
  static bool IsDaiHoiOrDaiChien3Map();
  static std::optional<std::u16string> GetHamNgucVoHanTimeText();
  static std::optional<std::u16string> GetDaiHoiDaiChienTimeText();
  static int32_t GetDaiHoiDaiChienRemainSeconds();
  // Seconds as the cooldown overlay writes them: two decimals at most, no trailing zeros ("1.5").
  static std::u16string FormatCooldownSeconds(float milliseconds);

  std::vector<InfoLine> infoLines;
  std::vector<std::shared_ptr<UiControl>> controls;
  std::vector<std::shared_ptr<Button>> radialControls;
  std::vector<std::shared_ptr<Button>> skillSlots;
  bool isExpanded = true;
  bool userToggled = false;
  ValueTween widthAnim;
  ValueTween heightAnim;
  // Set while an anchor move is pending; they move moveControl.
  std::unique_ptr<ValueTween> moveXAnim;
  std::unique_ptr<ValueTween> moveYAnim;
  std::shared_ptr<UiControl> moveControl;
  int16_t expandedWidth = 0;
  int16_t expandedHeight = 0;
  UiContainer* owner = nullptr;
  int8_t anchorMode = 0;
  int8_t panelType = 0;
  int8_t toggleState = ToggleNone;
  // What BeginClip found, for EndClip.
  SavedClip savedClip;
  int32_t radialCenterX = 0;
  int32_t radialCenterY = 0;
  int32_t radialRadius = 0;
  int32_t radialStartAngle = RadialStartAngle;
  int32_t radialAngleStep = RadialAngleStep;
  bool expandAfterMove = false;

 private:
  // The current screen's position: panels paint in its space.
  static void ScreenOrigin(int32_t& x, int32_t& y);
  void PaintTargetFrame(Graphics& g);
  // Restores the translation and clip BeginClip saved.
  void EndClip(Graphics& g);
};

}  // namespace Nuvero::Game
