#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/RetainedTypes.h"
#include "ui/LoadingDialog.h"
#include "views/UguiDialogsWindowView.h"

namespace Nuvero::Game {

class UguiIcon;

// The loading overlay over the whole screen: nothing for the dialog's first
// 10 frames, then a dim screen with a still, translucent spinner, and from
// frame 15 the turning spinner. The view runs the dialog's frame counting,
// since the dialog's own painting does not run while the view stands in.
class UguiLoadingDialogView : public UguiDialogsWindowView<LoadingDialog> {
 public:
  using Color = Engine::Platform::Color;
  static constexpr int32_t SpinnerIconId = 459;
  static constexpr int32_t HiddenFrameCount = 10;
  static constexpr int32_t StillFrameCount = 15;
  static constexpr float DimAlpha = 0.65f;
  static constexpr Color DimColor{0, 0, 0, DimAlpha};
  static constexpr Color StillSpinnerTint{1, 1, 1, DimAlpha};

  std::string ViewName() const override { return "Nuvero Loading Dialog"; }
  // Laid out in screen coordinates, not at the dialog's position.
  std::pair<int32_t, int32_t> ContentOrigin() const override { return {0, 0}; }

  Node* Overlay() const { return overlay; }
  UguiIcon* Dim() const { return dim; }
  UguiIcon* Spinner() const { return spinner; }

 protected:
  void BuildContent(Node* content) override;
  void RefreshContent(LoadingDialog& dialog) override;
  void RunFrameLogic(LoadingDialog& dialog) override { dialog.RunFrameLogic(); }

 private:
  void PlaceSpinner(int32_t x, int32_t y, int32_t angle, bool aroundCenter);

  Node* overlay = nullptr;
  UguiIcon* dim = nullptr;
  UguiIcon* spinner = nullptr;
  std::array<int32_t, 3> appliedDim{std::numeric_limits<int32_t>::min(), 0, 0};
  int32_t spinnerX = std::numeric_limits<int32_t>::min();
  int32_t spinnerY = 0;
  int32_t spinnerAngle = 0;
  bool spinnerAroundCenter = false;
};

}  // namespace Nuvero::Game
