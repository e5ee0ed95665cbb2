#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/UiWindow.h"

namespace Nuvero::Game {

// A feature window that shows its title in the standard window frame. The windows whose own pages
// are not built yet stand on it, so a player who opens one sees which window it is.
class TitledFeatureWindow : public FeatureWindow {
 public:
  static constexpr int32_t DefaultWidth = 299;
  static constexpr int32_t DefaultHeight = 212;

  TitledFeatureWindow(MainScreen* screen, std::u16string title);

  void Paint(Graphics& g) override;
  // Entry i of a caption list, empty past its end.
  static std::u16string ListEntry(const std::vector<std::u16string>& list, size_t i) {
    return i < list.size() ? list[i] : std::u16string();
  }

  std::u16string windowTitle;
};

}  // namespace Nuvero::Game
