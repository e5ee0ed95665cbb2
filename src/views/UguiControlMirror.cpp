/*
 * Keeps a pooled retained counterpart for each painted control of one owner. Refresh matches the
 * owner's list against the entries, creates or reuses counterparts, updates widgets, releases
 * entries not seen in this frame and applies the stacking order. PaintFallbacks then walks the
 * order Refresh left behind and does the immediate painting, so it belongs after Refresh. Entries
 * are owned by one vector and referred to by plain pointers everywhere else.
 */
#include "views/UguiControlMirror.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <typeindex>

#include "core/Guarded.h"
#include "core/Utils.h"
#include "ui/UiContainer.h"
#include "ui/UiControl.h"
#include "ui/VirtualKeyboard.h"
#include "views/UguiDraw.h"
#include "views/UguiIsland.h"

namespace Nuvero::Game {

namespace {

// The runtime type's own name without its namespaces ("CheckBox").
const std::string& TypeNameOf(const UiControl& control) {
  // Demangling allocates and parses, so each type's name is worked out once. References into an
  // unordered_map stay valid when it grows, which lets callers keep the result.
  static std::unordered_map<std::type_index, std::string> names;
  const std::type_index type(typeid(control));
  const auto it = names.find(type);
  if (it != names.end()) return it->second;
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
  // __cxa_demangle returns a malloc'ed buffer, so free releases it; free also accepts the null of
  // a failed call.
  std::free(demangled);
  const size_t colons = name.rfind("::");
  if (colons != std::string::npos) name = name.substr(colons + 2);
  return names.emplace(type, std::move(name)).first->second;
}

template <typename F>
void MirrorStep(F&& step) {
  Guarded(std::string_view("[Nuvero-Ugui] control mirror"), std::forward<F>(step),
          Engine::Platform::LogLevel::Error);
}

}  // namespace

UguiControlMirror::Kind UguiControlMirror::IslandKind() {
  // The address of this static is unique in the program, so it can't equal the address of a
  // factory.
  static const char marker = 0;
  return &marker;
}

UguiControlMirror::UguiControlMirror(Node* layerGroup, UiContainer* owner)
    : layer(layerGroup), fixedOwner(owner) {}

UguiControlMirror::UguiControlMirror(Node* layerGroup, OwnerSource owner)
    : layer(layerGroup), ownerSource(std::move(owner)) {}

UguiControlMirror::~UguiControlMirror() = default;

UiContainer* UguiControlMirror::Owner() const {
  return ownerSource ? ownerSource() : fixedOwner;
}

void UguiControlMirror::SetOwner(UiContainer* owner) {
  // A source takes precedence in Owner, so it has to be dropped for the fixed owner to count.
  // Entries are rebound at the next Refresh.
  ownerSource = nullptr;
  fixedOwner = owner;
}

bool UguiControlMirror::IsPainted(const UiControl& control) {
  // Controls with a hudPanel, and those whose parent is a VirtualKeyboard, get no counterpart
  // here.
  if (control.hudPanel != nullptr) return false;
  if (control.parent == nullptr) return true;
  return dynamic_cast<const VirtualKeyboard*>(control.parent) == nullptr;
}

UguiControlMirror::Kind UguiControlMirror::KindOf(UiControl& control) {
  const auto factory = UguiControlWidgets::FactoryFor(control);
  return factory ? static_cast<Kind>(factory.get()) : IslandKind();
}

const UguiControlMirror::Entry* UguiControlMirror::EntryOf(const UiControl* control) const {
  const auto it = entries.find(control);
  return it == entries.end() ? nullptr : it->second;
}

size_t UguiControlMirror::IdleCount(Kind kind) const {
  const auto it = idle.find(kind);
  return it == idle.end() ? 0 : it->second.size();
}

void UguiControlMirror::Refresh() {
  UiContainer* owner = Owner();
  // Entries belong to the previous owner's controls, so all go back to the pool before the new
  // list is read.
  if (owner != boundOwner) {
    Clear();
    boundOwner = owner;
  }
  const bool visible = owner != nullptr && !UiContainer::hideControls;
  UguiDraw::SetVisible(layer, visible);
  // While hidden, entries stay bound and the frame number stands still, so showing the same owner
  // again needs no rebuilding.
  if (!visible) return;
  ++frame;
  order.clear();
  for (const auto& item : owner->controls) {
    UiControl* control = item.get();
    if (control == nullptr || !IsPainted(*control)) continue;
    Entry& entry = EntryFor(*control);
    // A control listed twice keeps its first position and is refreshed once.
    if (entry.seenFrame == frame) continue;
    entry.seenFrame = frame;
    order.push_back(&entry);
    RefreshWidget(entry);
  }
  ReleaseUnseen();
  ApplyOrder();
}

UguiControlMirror::Entry& UguiControlMirror::EntryFor(UiControl& control) {
  auto factory = UguiControlWidgets::FactoryFor(control);
  const Kind kind = factory ? static_cast<Kind>(factory.get()) : IslandKind();
  const auto it = entries.find(&control);
  if (it != entries.end()) {
    // The same control may need another kind of counterpart over time; the old one is pooled under
    // its own kind and a matching one is bound instead.
    if (it->second->kind == kind) return *it->second;
    // The control changed kind (a button that gained an overlay effect).
    Entry* old = it->second;
    entries.erase(it);
    Release(*old);
  }
  Entry* entry = TakeIdle(kind);
  if (entry == nullptr) entry = &Create(kind, factory);
  entry->control = &control;
  // Refresh has already raised the frame number from its initial 0, so this marks the entry as not
  // yet seen.
  entry->seenFrame = 0;
  entry->root->SetName(TypeNameOf(control));
  if (entry->widget) entry->widget->Bind(&control);
  entries[&control] = entry;
  return *entry;
}

UguiControlMirror::Entry* UguiControlMirror::TakeIdle(Kind kind) {
  const auto it = idle.find(kind);
  if (it == idle.end() || it->second.empty()) return nullptr;
  Entry* entry = it->second.back();
  it->second.pop_back();
  UguiDraw::SetVisible(entry->root, true);
  return entry;
}

UguiControlMirror::Entry& UguiControlMirror::Create(Kind kind,
                                                    const std::shared_ptr<const Factory>& factory) {
  orderDirty = true;
  auto entry = std::make_unique<Entry>();
  entry->kind = kind;
  if (factory) {
    // Holding the factory keeps its address from being reused, and that address is the kind by
    // which entries are pooled.
    entry->factory = factory;
    entry->widget = factory->Create(layer);
    entry->root = entry->widget->Root();
  } else {
    entry->island = std::make_unique<UguiIsland>(layer, IslandName);
    entry->root = entry->island->Root();
  }
  // The vector holds unique_ptrs, so growing it leaves the Entry pointers in the maps and lists
  // valid.
  all.push_back(std::move(entry));
  return *all.back();
}

// The caller must take the entry out of the entries map first; this only unbinds, hides and pools
// it.
void UguiControlMirror::Release(Entry& entry) {
  entry.control = nullptr;
  if (entry.widget) entry.widget->Unbind();
  UguiDraw::SetVisible(entry.root, false);
  idle[entry.kind].push_back(&entry);
}

void UguiControlMirror::RefreshWidget(Entry& entry) {
  if (!entry.widget) return;
  MirrorStep([&] {
    entry.widget->MoveTo(entry.control->GetScreenX(), entry.control->GetScreenY());
    entry.widget->Refresh();
  });
}

void UguiControlMirror::ReleaseUnseen() {
  // Collected first and erased afterwards, because erasing inside this loop would invalidate its
  // iterator.
  for (const auto& [control, entry] : entries) {
    if (entry->seenFrame != frame) stale.push_back(entry);
  }
  for (Entry* entry : stale) {
    // Release clears entry->control, so the key has to be used before that call.
    entries.erase(entry->control);
    Release(*entry);
  }
  stale.clear();
}

void UguiControlMirror::ApplyOrder() {
  // Sibling indexes are touched only after a change. If A, B, C becomes A, C, the lists differ and
  // C moves from index 2 to 1.
  if (!orderDirty && order == appliedOrder) return;
  orderDirty = false;
  appliedOrder.clear();
  for (size_t i = 0; i < order.size(); ++i) {
    order[i]->root->SetSiblingIndex(static_cast<int32_t>(i));
    appliedOrder.push_back(order[i]);
  }
}

void UguiControlMirror::PaintFallbacks() {
  const bool shown = boundOwner != nullptr && !UiContainer::hideControls && layer->ActiveSelf();
  for (Entry* entry : order) {
    if (entry->control == nullptr) continue;
    if (entry->widget) {
      if (shown) MirrorStep([&] { entry->widget->PaintIslands(); });
    } else {
      // Called even when not shown, so the island's frame is opened and closed with nothing
      // painted in it.
      PaintIsland(*entry, boundOwner, shown);
    }
  }
}

void UguiControlMirror::PaintIsland(Entry& entry, UiContainer* owner, bool shown) {
  Graphics& g = entry.island->Begin();
  try {
    if (shown && IsPainted(*entry.control)) {
      bool listed = false;
      for (const auto& item : owner->controls) {
        if (item.get() == entry.control) {
          listed = true;
          break;
        }
      }
      if (listed) entry.control->PaintTranslated(g);
    }
  } catch (const std::exception& e) {
    // A standard exception is logged and the frame closes below; anything else closes the frame
    // and is rethrown.
    Utils::Println(e);
  } catch (...) {
    entry.island->End();
    throw;
  }
  entry.island->End();
}

void UguiControlMirror::Clear() {
  // Entries are gathered before the map is emptied, then pooled. Their nodes survive hidden, ready
  // for the next owner.
  for (const auto& [control, entry] : entries) stale.push_back(entry);
  entries.clear();
  for (Entry* entry : stale) Release(*entry);
  stale.clear();
  order.clear();
  boundOwner = nullptr;
}

}  // namespace Nuvero::Game
