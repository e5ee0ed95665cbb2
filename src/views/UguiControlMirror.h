#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/RetainedNode.h"
#include "views/UguiControlWidget.h"

namespace Nuvero::Game {

class UiContainer;
class UiControl;
class UguiIsland;

// The mirror of one owner's legacy controls: every frame it keeps exactly one
// retained counterpart per control the legacy paint pass would paint (a widget
// from the registry, or an island the control paints itself into), refreshes
// it, pools the counterparts of controls that went and stacks them in the
// order of the owner's control list.
class UguiControlMirror {
 public:
  using Node = Engine::Platform::RetainedNode;
  using OwnerSource = std::function<UiContainer*()>;
  using Factory = UguiControlWidgets::Factory;
  // Stands for "no widget: the control paints itself into an island".
  using Kind = const void*;
  static constexpr const char* IslandName = "island";
  static Kind IslandKind();

  struct Entry {
    Kind kind = nullptr;
    std::shared_ptr<const Factory> factory;
    std::unique_ptr<UguiControlWidget<>> widget;
    std::unique_ptr<UguiIsland> island;
    Node* root = nullptr;
    UiControl* control = nullptr;
    int32_t seenFrame = 0;
  };

  UguiControlMirror(Node* layerGroup, UiContainer* owner);
  UguiControlMirror(Node* layerGroup, OwnerSource owner);
  ~UguiControlMirror();

  UiContainer* Owner() const;
  void SetOwner(UiContainer* owner);
  Node* Root() const { return layer; }
  void Refresh();
  void PaintFallbacks();
  void Clear();

  static bool IsPainted(const UiControl& control);
  static Kind KindOf(UiControl& control);
  // The runtime type's own name without its namespaces ("CheckBox"): the name of a counterpart's root.
  static const std::string& TypeNameOf(const UiControl& control);
  // One frame of the island: the control (none: nothing) painted at its screen position, an
  // exception logged; the frame is always closed.
  static void PaintInIsland(UguiIsland& island, UiControl* control);

  // For inspection.
  const Entry* EntryOf(const UiControl* control) const;
  const std::vector<Entry*>& Order() const { return order; }
  size_t PooledCount() const { return all.size(); }
  size_t IdleCount(Kind kind) const;

 private:
  Entry& EntryFor(UiControl& control);
  Entry* TakeIdle(Kind kind);
  Entry& Create(Kind kind, const std::shared_ptr<const Factory>& factory);
  void Release(Entry& entry);
  void RefreshWidget(Entry& entry);
  void ReleaseUnseen();
  void ApplyOrder();
  void PaintIsland(Entry& entry, UiContainer* owner, bool shown);

  Node* layer;
  std::vector<std::unique_ptr<Entry>> all;
  std::unordered_map<const UiControl*, Entry*> entries;
  std::unordered_map<Kind, std::vector<Entry*>> idle;
  std::vector<Entry*> order;
  std::vector<Entry*> appliedOrder;
  std::vector<Entry*> stale;
  OwnerSource ownerSource;
  UiContainer* fixedOwner = nullptr;
  UiContainer* boundOwner = nullptr;
  int32_t frame = 0;
  bool orderDirty = false;
};

}  // namespace Nuvero::Game
