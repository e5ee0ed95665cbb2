#pragma once

#include <cstdint>
#include <string>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class HudPanel;

// A clip rectangle in legacy pixels, or none (inactive).
struct UguiHudClipRect {
  bool Active = false;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Width = 0;
  int32_t Height = 0;

  static const UguiHudClipRect None;
  // The visible part of a panel while its open or close animation runs, else None.
  static UguiHudClipRect Of(const HudPanel& panel);
  static UguiHudClipRect At(int32_t x, int32_t y, int32_t width, int32_t height) {
    return {true, x, y, width, height};
  }
  friend bool operator==(const UguiHudClipRect&, const UguiHudClipRect&) = default;
};

inline constexpr UguiHudClipRect UguiHudClipRect::None{};

// A clip group: whatever is created under Content() shows only inside the
// rectangle last enabled, at the coordinates it has relative to the clip's
// parent. Disabled at construction; repeating the current state writes nothing.
class UguiHudClip {
 public:
  using Node = Engine::Platform::RetainedNode;

  UguiHudClip(Node* parent, const std::string& name);

  Node* Root() const { return root; }
  Node* Content() const { return content; }
  bool IsClipping() const { return clipping; }

  void Enable(int32_t clipX, int32_t clipY, int32_t clipWidth, int32_t clipHeight);
  void Disable();
  // A panel's clip, cut to the screen; a negative size clips everything away.
  void ApplyPanelClip(const UguiHudClipRect& clip);
  // The rectangle as given; a negative size clips everything away.
  void ApplyExactClip(const UguiHudClipRect& clip);

 private:
  Node* root;
  Node* content;
  bool clipping = false;
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

}  // namespace Nuvero::Game
