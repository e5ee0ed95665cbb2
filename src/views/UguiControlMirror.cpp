#include "views/UguiControlMirror.h"

#include "views/UguiIsland.h"
#include "views/UguiView.h"

namespace Nuvero::Game {

UguiControlMirror::UguiControlMirror(Engine::Platform::RetainedNode* surface,
                                     Engine::Platform::RetainedNode* groupNode, Owner ownerSource)
    : group(groupNode),
      owner(std::move(ownerSource)),
      island(std::make_unique<UguiWindowIsland>(surface, groupNode, "fallbacks")) {}

UguiControlMirror::~UguiControlMirror() = default;

void UguiControlMirror::Refresh() {}

void UguiControlMirror::PaintFallbacks() {
  UiContainer* container = owner ? owner() : nullptr;
  Graphics& g = island->Begin();
  PaintLegacyControls(container, g);
  island->End();
}

}  // namespace Nuvero::Game
