#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "ui/LoadingProgressBar.h"
#include "views/UguiLoadingBarPieces.h"
#include "views/UguiView.h"

namespace Nuvero::Game {

class GameImage;
class Graphics;
class UguiIcon;
class UguiLabel;

// The retained twin of the map loading bar: the loading picture full screen
// and the bar with its percentage. It is not bound through the registry (the
// bar is not on the window stack): the game screen's painting asks it to
// render in place of the legacy bar, and it is hidden whenever no loading bar
// is due. One instance for the whole process.
class UguiLoadingProgressBarView : public UguiView<LoadingProgressBar> {
 public:
  static constexpr int32_t PercentColor = static_cast<int32_t>(0xFF00FFFFu);
  static constexpr int32_t PercentY = 19;
  static constexpr int32_t RegularFont = 0;

  // Draws the view for the legacy bar now; false when the caller must paint
  // the legacy bar itself (no bar, the view layer off, rendering disabled).
  static bool RenderInPlace(LoadingProgressBar* progressBar, Graphics& g);
  // Unbinds and hides the instance when there is one.
  static void HideInPlace();
  static UguiLoadingProgressBarView* Instance() { return inPlaceView.get(); }
  static bool IsShownInPlace() { return inPlaceView != nullptr && inPlaceView->IsShown(); }
  // The instance goes with the retained layer it lives on.
  static void ResetForTests() { inPlaceView.reset(); }

  std::string ViewName() const override { return "Nuvero Loading Progress Bar"; }
  void BuildView() override;
  void Refresh() override;
  void OnBind() override { Refresh(); }

  // The filled part of fullWidth in legacy pixels.
  static int32_t FillWidth(const LoadingProgressBar& bar, int32_t fullWidth) {
    return UguiLoadingBarPieces::FillWidth(bar, fullWidth);
  }

  Node* Bar() const { return bar; }
  UguiIcon* Backdrop() const { return backdrop; }
  UguiIcon* Track() const { return pieces->Track(); }
  UguiIcon* Fill() const { return pieces->Fill(); }
  UguiIcon* Edge() const { return pieces->Edge(); }
  UguiIcon* CapLeft() const { return pieces->CapLeft(); }
  UguiIcon* CapRight() const { return pieces->CapRight(); }
  UguiLabel* Percent() const { return percentLabel; }
  // Bar width, fill width (surface pixels), zoom and base zoom of the last placement.
  const std::array<int32_t, 4>& AppliedBar() const { return appliedBar; }

 private:
  static constexpr int32_t None = std::numeric_limits<int32_t>::min();
  void RefreshPercent(const LoadingProgressBar& b, int32_t barWidth);

  inline static std::shared_ptr<UguiLoadingProgressBarView> inPlaceView;

  Node* bar = nullptr;
  UguiIcon* backdrop = nullptr;
  std::unique_ptr<UguiLoadingBarPieces> pieces;
  UguiLabel* percentLabel = nullptr;
  std::shared_ptr<GameImage> appliedFillImage;
  std::shared_ptr<GameImage> appliedFrameImage;
  std::array<int32_t, 4> appliedBar{None, None, None, None};
  int32_t shownPercent = None;
  int32_t shownBarWidth = None;
  std::u16string shownPrefix;
  std::u16string percentText;
};

}  // namespace Nuvero::Game
