#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class UiControl;
class UguiScreenLabel;

// The texts of a login screen's fold-out menu, right-aligned left of their
// buttons while the menu is open; a pressed button's text moves one pixel
// down-right. Pooled: the pool never shrinks while its layer lives.
class UguiMenuLabels {
 public:
  static constexpr int32_t OpenMenuState = 2;
  static constexpr int32_t WhiteColor = static_cast<int32_t>(0xFFFFFFFFu);

  explicit UguiMenuLabels(Engine::Platform::RetainedNode* layer);
  ~UguiMenuLabels();

  void Refresh(int32_t menuState, const std::vector<std::shared_ptr<UiControl>>& buttons);
  size_t Count() const { return labels.size(); }
  const UguiScreenLabel& At(size_t i) const { return *labels[i]; }

 private:
  Engine::Platform::RetainedNode* layer;
  std::vector<std::unique_ptr<UguiScreenLabel>> labels;
};

}  // namespace Nuvero::Game
