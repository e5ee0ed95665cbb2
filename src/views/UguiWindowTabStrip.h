/*
 * Declares a retained tab strip that is fed from the TabbedWindow passed to Refresh and stores no
 * pointer to that window. The strip owns its scroll area, while the root and the parts of each
 * header are raw pointers.
 */
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class TabbedWindow;
class UguiBadge;
class UguiFontLabel;
class UguiIcon;
class UguiScrollArea;

// The tab headers of a legacy tabbed window inside a scroll area that follows
// the window's tab strip view.
class UguiWindowTabStrip {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t TabImageId = 76;
  static constexpr int32_t SelectedTabImageId = 78;
  static constexpr int32_t HeaderY = 3;
  static constexpr int32_t HeaderHeight = 19;
  static constexpr int32_t LabelY = 11;
  static constexpr int32_t PressedOffset = 1;
  static constexpr int32_t LabelColor = -2560;
  static constexpr float LabelFontPercent = 23.0f;
  static constexpr int32_t BadgeInset = 4;
  static constexpr int32_t BadgeY = 2;

  struct Header {
    Node* Group = nullptr;
    UguiIcon* Image = nullptr;
    UguiFontLabel* Label = nullptr;
    UguiBadge* Badge = nullptr;
    // The lowest int32_t in the first slot is a value no ordinary image id or coordinate takes, so
    // a new header does not look as if an image had already been applied.
    std::array<int32_t, 4> AppliedImage{std::numeric_limits<int32_t>::min(), 0, 0, 0};
  };

  static std::unique_ptr<UguiWindowTabStrip> Create(Node* parent, const std::string& name);
  UguiWindowTabStrip(Node* parent, const std::string& name);
  ~UguiWindowTabStrip();

  Node* Root() const { return root; }
  void SetVisible(bool visible);
  // Reads the root's own flag, with no second copy here to keep in step with SetVisible.
  bool IsVisible() const { return root->ActiveSelf(); }
  void Refresh(const TabbedWindow& window);
  const std::vector<Header>& Headers() const { return headers; }
  // The strip keeps ownership, so the reference must not outlive it.
  UguiScrollArea& Area() const { return *area; }
  static bool IsFlagged(const std::vector<bool>* flags, int32_t index);

 private:
  Node* root;
  std::unique_ptr<UguiScrollArea> area;
  std::vector<Header> headers;
};

}  // namespace Nuvero::Game
