#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/UiWindow.h"

namespace Nuvero::Game {

class GameImage;

// The bar with a percentage along the bottom of the screen while a map loads.
// It fills by itself to half, then by its owner's steps, and is full at the
// latest MaxLoadingDurationMillis after it was made. It cannot be touched.
class LoadingProgressBar : public UiWindow {
 public:
  static constexpr int64_t MaxLoadingDurationMillis = 3000;

  explicit LoadingProgressBar(MainScreen* ownerScreen);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>&) override {}
  void OnClick(const TouchRegion&, int32_t, int32_t) override {}
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}

  // One step of the owner; a step never fills the last percent.
  void Advance();
  int32_t GetPercent() const;
  // The filled part of fullWidth.
  int32_t ScaleProgress(int32_t fullWidth) const;
  // The bar with its top-left corner at (x, y).
  void PaintBar(Graphics& g, int32_t x, int32_t y);

  // The bar's width on a screen of that width: it grows in steps of 14.
  static int32_t BarWidth(int32_t screenWidth);
  static constexpr int32_t BarHeight = 26;

  int32_t progress = 0;
  int32_t maxProgress = 120;
  // Finish quickly: a tenth of the full value per tick.
  bool fastFinish = false;
  int64_t createdAtMillis;

  // What the client adds to the bar: a full bar leaves the game screen that shows it (with its
  // retained view), and the map's loading picture is painted behind it. Installed at load and by
  // the process-wide reset; without them the bar only fills and paints itself.
  struct GameHooks {
    std::function<void(LoadingProgressBar& bar)> onFull;
    std::function<const std::shared_ptr<GameImage>&()> loadingPicture;
  };
  static inline GameHooks gameHooks;
};

}  // namespace Nuvero::Game
