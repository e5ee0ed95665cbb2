#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/UiWindow.h"

namespace Nuvero::Game {

class CheckBox;

// Chooses the channels the general chat tab collects, and a few sound and voice switches. The
// filter is kept under the cache key "chanels" (so spelled) as the nine bytes of
// ChatLogView::generalTabChannels: byte k is k when channel k is collected, 255 when not.
class ChatFilterWindow : public FeatureWindow {
 public:
  static constexpr const char* FilterKey = "chanels";
  static constexpr int32_t DefaultAction = 2001;
  static constexpr int32_t BoxCount = 14;
  // Boxes 0-7 collect the channel of their number; the rest are settings booleans.
  static constexpr int32_t ChannelBoxes = 8;
  static constexpr std::array<uint8_t, 9> DefaultFilter = {0, 1, 2, 255, 255, 255, 255, 7, 8};

  // The row is not used.
  ChatFilterWindow(int32_t unusedRow, MainScreen* ownerScreen);

  void Paint(Graphics& g) override;
  void Update() override {}
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void OnActionHold(int32_t, std::any) override {}

  // The defaults, then the stored filter where it is whole; the boxes follow.
  static void LoadChannelFilter();
  static void ResetChannelFilter();
  static void SaveChannelFilter();
  static void RefreshCheckBoxes();
  // The settings boolean of box 8 and up.
  static int32_t SettingOfBox(int32_t box);

  // The value a collected channel takes (channel k gives k).
  static inline std::array<uint8_t, 9> channelIds{};
  // The boxes of the window constructed last; empty before one is.
  static inline std::vector<std::weak_ptr<CheckBox>> optionCheckBoxes;
};

}  // namespace Nuvero::Game
