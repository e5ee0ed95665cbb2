#pragma once

#include <string>
#include <utility>

#include "platform/RetainedNode.h"
#include "views/UguiDraw.h"

namespace Nuvero::Game {

// A part of a retained view whose elements are built the first time it is shown and kept
// afterwards: hidden while not shown, refreshed and painted only while shown.
template <typename TWindow>
class UguiLazySection {
 public:
  using Node = Engine::Platform::RetainedNode;

  explicit UguiLazySection(std::string sectionName) : name(std::move(sectionName)) {}
  virtual ~UguiLazySection() = default;

  const std::string& Name() const { return name; }
  Node* Root() const { return root; }
  bool IsShown() const { return shown; }
  bool IsBuilt() const { return built; }

  virtual void Build(Node* group) = 0;
  virtual void Refresh(TWindow&) {}
  virtual void PaintIslands(TWindow&) {}

 protected:
  // Takes the section's group, hidden and not yet built.
  void AttachRoot(Node* group) {
    root = group;
    built = false;
    shown = false;
    UguiDraw::SetVisible(root, false);
  }
  // The group follows `show`; a shown section is built once, then refreshed.
  void RefreshShown(TWindow& window, bool show) {
    shown = show;
    UguiDraw::SetVisible(root, shown);
    if (!shown) return;
    if (!built) {
      built = true;
      Build(root);
    }
    Refresh(window);
  }
  void PaintShownIslands(TWindow& window) {
    if (shown && built) PaintIslands(window);
  }

 private:
  std::string name;
  Node* root = nullptr;
  bool shown = false;
  bool built = false;
};

}  // namespace Nuvero::Game
