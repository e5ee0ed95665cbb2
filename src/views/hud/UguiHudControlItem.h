#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/RetainedNode.h"
#include "views/hud/UguiHudClip.h"

namespace Nuvero::Game {

class Button;
class UiControl;

// The retained mirror of one legacy control of a HUD panel. It owns its
// engine objects and lives until its control leaves the panel or changes kind.
class UguiHudControlItem {
 public:
  using Node = Engine::Platform::RetainedNode;
  enum class ItemKind { Button = 0, Island = 1, QuestTracker = 2, PartyList = 3 };
  // Makes the item of a kind that has a retained item of its own.
  using Factory = std::function<std::unique_ptr<UguiHudControlItem>(Node* parent, UiControl& control)>;

  UguiHudControlItem(UiControl& control, ItemKind kind) : control(&control), kind(kind) {}
  virtual ~UguiHudControlItem() = default;
  UguiHudControlItem(const UguiHudControlItem&) = delete;
  UguiHudControlItem& operator=(const UguiHudControlItem&) = delete;

  virtual Node* Root() const = 0;
  virtual void BeginFrame() = 0;
  virtual void EndFrame() = 0;
  // The clip is the panel's animation clip or None.
  virtual void Draw(const UguiHudClipRect& clip) = 0;

  UiControl& Control() const { return *control; }
  ItemKind Kind() const { return kind; }

  static ItemKind KindOf(const UiControl* control);
  // A new item under parent of the control's kind.
  static std::unique_ptr<UguiHudControlItem> Create(Node* parent, UiControl& control);
  // Installs the maker of the quest tracker's or the party list's item; until
  // one is installed such a control paints itself into an island.
  static void SetFactory(ItemKind kind, Factory factory);
  static void ResetForTests();
  // Deactivates the root and destroys it with everything below it.
  void Destroy();

  // The short name of a control's runtime type, the name of its item's root.
  static std::string ShortTypeName(const UiControl& control);

 private:
  UiControl* control;
  ItemKind kind;
};

}  // namespace Nuvero::Game
