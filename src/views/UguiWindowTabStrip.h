#pragma once

#include <memory>
#include <string>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class TabbedWindow;
class UguiWindowIsland;

// The tab headers of a tabbed window, replayed from the window's own tab-strip
// painting on an island in the frame layer.
class UguiWindowTabStrip {
 public:
  static std::unique_ptr<UguiWindowTabStrip> Create(Engine::Platform::RetainedNode* surface,
                                                    Engine::Platform::RetainedNode* layer,
                                                    const std::string& name);
  ~UguiWindowTabStrip();

  Engine::Platform::RetainedNode* Root() const { return root; }
  void Refresh(TabbedWindow& window);
  void Hide();
  bool IsVisible() const { return root->ActiveSelf(); }

 private:
  UguiWindowTabStrip() = default;
  Engine::Platform::RetainedNode* root = nullptr;
};

}  // namespace Nuvero::Game
