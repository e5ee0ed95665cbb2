#include "views/UguiWindowTabStrip.h"

#include "views/UguiDraw.h"

namespace Nuvero::Game {

std::unique_ptr<UguiWindowTabStrip> UguiWindowTabStrip::Create(Engine::Platform::RetainedNode*,
                                                               Engine::Platform::RetainedNode* layer,
                                                               const std::string& name) {
  std::unique_ptr<UguiWindowTabStrip> strip(new UguiWindowTabStrip());
  strip->root = UguiDraw::Group(layer, name, 0, 0);
  return strip;
}

UguiWindowTabStrip::~UguiWindowTabStrip() = default;

void UguiWindowTabStrip::Refresh(TabbedWindow&) {
  UguiDraw::SetVisible(root, true);
}

void UguiWindowTabStrip::Hide() {
  UguiDraw::SetVisible(root, false);
}

}  // namespace Nuvero::Game
