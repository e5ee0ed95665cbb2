/*
 * Declares a retained view that shows a CheckVersionScreen through a few labels, icons and the
 * pieces of a loading bar. Binding calls Refresh straight away, so a newly bound screen doesn't
 * wait for a later refresh. The labels and bar pieces are owned through unique_ptr, while the
 * plain Node and icon pointers carry no ownership.
 */
#pragma once

#include <memory>
#include <string>

#include "screens/CheckVersionScreen.h"
#include "views/UguiLoadingBarPieces.h"
#include "views/UguiScreenElements.h"
#include "views/UguiView.h"

namespace Nuvero::Game {

class GameImage;
class LoadingProgressBar;

// The version-check screen: white ground, splash picture, download size and
// version, and the start-up loading bar with its percentage.
class UguiCheckVersionView : public UguiView<CheckVersionScreen> {
 public:
  // The literal is too large for int32_t, hence the cast: it becomes -1, and PercentColor becomes
  // -16711681.
  static constexpr int32_t WhiteColor = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t PercentColor = static_cast<int32_t>(0xFF00FFFFu);
  static constexpr int32_t EdgeMargin = 8;
  static constexpr int32_t PercentY = 19;

  std::string ViewName() const override { return "Nuvero Check Version"; }
  void BuildView() override;
  void Refresh() override;
  void PaintIslands() override;
  void OnBind() override { Refresh(); }

  // The filled part of fullWidth: none while the bar has no maximum, never
  // more than fullWidth.
  static int32_t ProgressWidth(const LoadingProgressBar& bar, int32_t fullWidth) {
    return UguiLoadingBarPieces::FillWidth(bar, fullWidth);
  }

  Node* LoadingBarGroup() const { return loadingBar; }
  UguiScreenLabel* DownloadLabel() const { return downloadLabel.get(); }
  UguiScreenLabel* VersionLabel() const { return versionLabel.get(); }
  UguiScreenLabel* PercentLabel() const { return percentLabel.get(); }
  // Dereferences barPieces, so the pieces must exist before this is called; the label getters
  // simply return null until then.
  UguiIcon* BarTrack() const { return barPieces->Track(); }
  int32_t AppliedFillPixels() const { return appliedFillPixels; }

 private:
  void Sync(CheckVersionScreen& screen);

  UguiIcon* blank = nullptr;
  std::unique_ptr<UguiScreenLabel> downloadLabel;
  std::unique_ptr<UguiScreenLabel> versionLabel;
  std::unique_ptr<UguiScreenLabel> percentLabel;
  Node* loadingBar = nullptr;
  std::unique_ptr<UguiLoadingBarPieces> barPieces;
  std::pair<int32_t, int32_t> blankSize{0, 0};
  // Shared ownership keeps these images alive, so no other image can appear at a stored address.
  std::shared_ptr<GameImage> appliedFillImage;
  std::shared_ptr<GameImage> appliedFrameImage;
  int32_t appliedBarWidth = -1;
  // -1 is no real pixel count, which keeps it distinct from 0, an empty bar.
  int32_t appliedFillPixels = -1;
  int32_t appliedBaseZoom = -1;
};

}  // namespace Nuvero::Game
