#pragma once

#include <cstdint>
#include <vector>

#include "ui/UiWindow.h"

namespace Nuvero::Game {

// The gold top-up page: its frame and title, a link to the exchange-rate table and one to the
// accumulated top-up points. No part of the client opens it yet; the page has no size of its
// own, and its top-up request is neither built nor sent until the page says what it carries.
class TopUpGoldWindow : public FeatureWindow {
 public:
  static constexpr int32_t PriceTableAction = 1001;
  static constexpr int32_t TopUpAction = 1002;
  static constexpr int32_t PointsAction = 1004;
  static constexpr int32_t TopUpPointsFunction = 58;

  TopUpGoldWindow() = default;

  void Paint(Graphics& g) override;
  void Update() override {}
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}
};

}  // namespace Nuvero::Game
