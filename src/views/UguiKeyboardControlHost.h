#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/RetainedNode.h"
#include "views/UguiControlWidget.h"

namespace Nuvero::Game {

class UiControl;
class UguiIsland;

// Shows the controls it is handed frame by frame, each through its registered
// widget or, without one, in an island the control paints itself into. Unlike
// the control mirror it does not walk an owner's control list: the caller picks
// the controls, and a control not shown in a frame loses its widget at once.
class UguiKeyboardControlHost {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr const char* IslandName = "island";

  struct Entry {
    UiControl* Control = nullptr;
    std::shared_ptr<const UguiControlWidgets::Factory> Factory;
    std::unique_ptr<UguiControlWidget<>> Widget;
    std::unique_ptr<UguiIsland> Island;
    Node* Root = nullptr;
    int32_t SeenFrame = 0;
  };

  // The host's group `name`, on the surface at (0, 0).
  UguiKeyboardControlHost(Node* surface, const std::string& name);
  ~UguiKeyboardControlHost();
  UguiKeyboardControlHost(const UguiKeyboardControlHost&) = delete;
  UguiKeyboardControlHost& operator=(const UguiKeyboardControlHost&) = delete;

  void Begin();
  void Show(UiControl& control);
  void End();
  void PaintIslands();
  void Clear();

  Node* Layer() const { return layer; }
  const std::vector<Entry*>& Order() const { return order; }
  const Entry* EntryOf(const UiControl* control) const;

 private:
  Entry& EntryFor(UiControl& control);
  void Destroy(Entry& entry);

  Node* layer;
  std::unordered_map<const UiControl*, std::unique_ptr<Entry>> entries;
  std::vector<Entry*> order;
  std::vector<const UiControl*> stale;
  int32_t frame = 0;
};

}  // namespace Nuvero::Game
