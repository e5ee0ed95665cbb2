#pragma once

#include <memory>

#include "platform/RetainedElements.h"
#include "platform/RetainedNode.h"
#include "views/UguiIcon.h"
#include "views/ViewTestSupport.h"

namespace Nuvero::Game::Testing {

// A rectangle in legacy pixels (surface pixels divided by the zoom level).
struct LegacyRect {
  float x = 0, y = 0, w = 0, h = 0;
};

// Elements built under a plain group of the retained layer.
class ElementTest : public ViewTest {
 protected:
  using Node = Engine::Platform::RetainedNode;
  static constexpr float Z = 4;

  // The solid rectangle of an icon relative to its parent, in legacy pixels.
  static LegacyRect SolidOf(const UguiIcon* icon) {
    const Node* n = icon->Node();
    const auto p = n->AnchoredPosition();
    const auto s = n->SizeDelta();
    return {(p.x - s.x / 2) / Z, (-p.y - s.y / 2) / Z, s.x / Z, s.y / Z};
  }
  // A group's position in legacy pixels.
  static std::pair<float, float> PositionOf(const Node* n) {
    return {n->AnchoredPosition().x / Z, -n->AnchoredPosition().y / Z};
  }
  // Shown: active and its image enabled.
  static bool Shows(const UguiIcon* icon) {
    return icon->Node()->ActiveInHierarchy() && icon->GetImage() != nullptr && icon->GetImage()->Enabled();
  }

  std::shared_ptr<Node> root = Node::Create("root", nullptr);
};

}  // namespace Nuvero::Game::Testing
