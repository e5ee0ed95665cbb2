#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class UiContainer;
class UguiWindowIsland;

// The mirror of a window's legacy controls. Controls without a retained widget
// are replayed by their own paint code on an island under the mirror's group,
// with the same choice of controls as the paint pass makes.
class UguiControlMirror {
 public:
  using Owner = std::function<UiContainer*()>;

  UguiControlMirror(Engine::Platform::RetainedNode* surface, Engine::Platform::RetainedNode* group,
                    Owner owner);
  ~UguiControlMirror();

  Engine::Platform::RetainedNode* Root() const { return group; }
  void Refresh();
  // Paints the controls that have no widget.
  void PaintFallbacks();

 private:
  Engine::Platform::RetainedNode* group;
  Owner owner;
  std::unique_ptr<UguiWindowIsland> island;
};

}  // namespace Nuvero::Game
