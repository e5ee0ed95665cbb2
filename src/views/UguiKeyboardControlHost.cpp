/*
 * Keeps one entry per control and rebuilds the list of shown ones each frame. The caller runs
 * Begin, then Show for each control in the wanted order, then End, which drops entries not shown
 * and arranges the nodes; PaintIslands then paints what that order holds. The frame number links
 * the steps: an entry belongs to the frame only if its SeenFrame equals it.
 */
#include "views/UguiKeyboardControlHost.h"

#include <string_view>

#include "core/Guarded.h"
#include "ui/UiControl.h"
#include "views/UguiControlMirror.h"
#include "views/UguiDraw.h"
#include "views/UguiIsland.h"

namespace Nuvero::Game {

namespace {

// Gives the widget calls made during Show and PaintIslands one common log label and level.
template <typename F>
void HostStep(F&& step) {
  Guarded(std::string_view("[Nuvero-Ugui] keyboard controls"), std::forward<F>(step),
          Engine::Platform::LogLevel::Error);
}

}  // namespace

UguiKeyboardControlHost::UguiKeyboardControlHost(Node* surface, const std::string& name)
    : layer(UguiDraw::Group(surface, name, 0, 0)) {}

// The nodes go with the surface; a host outliving its surface only lets go of its entries.
UguiKeyboardControlHost::~UguiKeyboardControlHost() = default;

const UguiKeyboardControlHost::Entry* UguiKeyboardControlHost::EntryOf(const UiControl* control) const {
  const auto it = entries.find(control);
  return it == entries.end() ? nullptr : it->second.get();
}

// Raising the number makes all existing entries count as not shown. It also lifts the frame above
// 0, the SeenFrame of a new entry, without which the first Show would return early.
void UguiKeyboardControlHost::Begin() {
  ++frame;
  order.clear();
}

// An entry is reused only while its factory is the same; two null factories match too, so a
// control without a widget keeps its island.
UguiKeyboardControlHost::Entry& UguiKeyboardControlHost::EntryFor(UiControl& control) {
  auto factory = UguiControlWidgets::FactoryFor(control);
  const auto it = entries.find(&control);
  if (it != entries.end()) {
    if (it->second->Factory == factory) return *it->second;
    // The control's widget factory changed: it starts over with a new entry.
    std::unique_ptr<Entry> old = std::move(it->second);
    // The entry was moved out first, since erasing the map element would delete it before Destroy
    // could take down its nodes.
    entries.erase(it);
    Destroy(*old);
  }
  auto entry = std::make_unique<Entry>();
  entry->Control = &control;
  if (factory) {
    entry->Factory = factory;
    entry->Widget = factory->Create(layer);
    entry->Widget->Bind(&control);
    entry->Root = entry->Widget->Root();
    entry->Root->SetName(UguiControlMirror::TypeNameOf(control));
  } else {
    entry->Island = std::make_unique<UguiIsland>(layer, IslandName);
    entry->Root = entry->Island->Root();
  }
  Entry& made = *entry;
  entries[&control] = std::move(entry);
  return made;
}

void UguiKeyboardControlHost::Show(UiControl& control) {
  Entry& entry = EntryFor(control);
  // A control shown twice in a frame keeps its first place and is refreshed once.
  if (entry.SeenFrame == frame) return;
  entry.SeenFrame = frame;
  // The map owns entries through unique_ptr, so these addresses survive a rehash.
  order.push_back(&entry);
  UguiDraw::SetVisible(entry.Root, true);
  if (!entry.Widget) return;
  HostStep([&] {
    entry.Widget->MoveTo(control.GetScreenX(), control.GetScreenY());
    entry.Widget->Refresh();
  });
}

void UguiKeyboardControlHost::End() {
  for (const auto& [control, entry] : entries) {
    // Only collected here, because erasing from the map inside this loop would invalidate its
    // iterator.
    if (entry->SeenFrame != frame) stale.push_back(control);
  }
  for (const UiControl* control : stale) {
    const auto it = entries.find(control);
    std::unique_ptr<Entry> entry = std::move(it->second);
    entries.erase(it);
    Destroy(*entry);
  }
  stale.clear();
  // Sibling order follows Show order: showing B, then A puts B at 0 and A at 1. Nodes already in
  // place are not touched.
  for (size_t i = 0; i < order.size(); ++i) {
    Node* root = order[i]->Root;
    if (root->SiblingIndex() != static_cast<int32_t>(i)) root->SetSiblingIndex(static_cast<int32_t>(i));
  }
}

void UguiKeyboardControlHost::Destroy(Entry& entry) {
  // Kept in a local because the island is gone by the time its node is removed from the parent.
  Node* root = entry.Root;
  UguiDraw::SetVisible(root, false);
  if (entry.Widget) {
    entry.Widget->Unbind();
    entry.Widget->Destroy();
    entry.Widget.reset();
  } else if (entry.Island) {
    entry.Island.reset();
    if (root != nullptr && root->Parent() != nullptr) root->Parent()->DestroyChild(root);
  }
  entry.Root = nullptr;
  entry.Control = nullptr;
}

void UguiKeyboardControlHost::PaintIslands() {
  for (Entry* entry : order) {
    if (entry->Widget) {
      HostStep([&] { entry->Widget->PaintIslands(); });
      continue;
    }
    UguiControlMirror::PaintInIsland(*entry->Island, entry->Control);
  }
}

void UguiKeyboardControlHost::Clear() {
  for (auto& [control, entry] : entries) Destroy(*entry);
  entries.clear();
  // The order holds plain pointers to the entries just deleted, so it must be emptied with them.
  order.clear();
}

}  // namespace Nuvero::Game
