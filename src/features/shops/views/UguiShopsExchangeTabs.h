#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class UguiIcon;
class UguiLabel;

// The tab strip of the exchange counters: tabs 72 wide, centred on the window, the selected one
// in its own image with a yellow label.
class UguiShopsExchangeTabs {
 public:
  using Node = Engine::Platform::RetainedNode;

  static constexpr int32_t TabWidth = 72;
  static constexpr int32_t TabY = 3;
  static constexpr int32_t TabHeight = 19;
  static constexpr int32_t LabelY = 12;
  static constexpr int32_t TabIconId = 76;
  static constexpr int32_t SelectedTabIconId = 78;
  static constexpr int32_t LabelColor = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t SelectedLabelColor = static_cast<int32_t>(0xFFFFF600u);

  UguiShopsExchangeTabs(Node* parent, const std::string& name);

  void Refresh(const std::vector<std::u16string>* tabs, int32_t selectedIndex, int32_t windowWidth);

  Node* Root() const { return root; }
  const std::vector<UguiIcon*>& Images() const { return images; }
  const std::vector<UguiLabel*>& Labels() const { return labels; }

 private:
  Node* root;
  std::vector<UguiIcon*> images;
  std::vector<UguiLabel*> labels;
  // Icon id, x and zoom level last applied to each image.
  std::vector<std::array<int32_t, 3>> appliedImages;
};

}  // namespace Nuvero::Game
