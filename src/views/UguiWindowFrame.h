#pragma once

#include <memory>
#include <string>

#include "platform/RetainedNode.h"
#include "render/SizedEntity.h"

namespace Nuvero::Game {

class UguiLabel;
class UguiWindowIsland;

// The standard window frame with its title, shown by a window view. The frame's
// body is the legacy frame painting replayed on an island at the rectangle last
// set; the title is a label in the seagull font.
class UguiWindowFrame {
 public:
  static constexpr int32_t TitleFont = 2;
  static constexpr int32_t TitleColor = static_cast<int32_t>(0xFFFFF600u);

  static std::unique_ptr<UguiWindowFrame> Create(Engine::Platform::RetainedNode* surface,
                                                 Engine::Platform::RetainedNode* layer,
                                                 const std::string& name);
  ~UguiWindowFrame();

  Engine::Platform::RetainedNode* Root() const { return root; }
  // x, y relative to the layer (the window's screen position).
  void Set(int32_t x, int32_t y, int32_t width, int32_t height, const std::u16string& title,
           int32_t titleAlign, int32_t frameStyle, bool styled);
  void SetVisible(bool visible);
  bool IsVisible() const;
  // Paints the frame at the layer's origin plus its rectangle (legacy screen pixels).
  void Paint(int32_t originX, int32_t originY);

  int32_t X() const { return x; }
  int32_t Y() const { return y; }
  int32_t Width() const { return width; }
  int32_t Height() const { return height; }
  const std::u16string& Title() const { return title; }

 private:
  UguiWindowFrame() = default;
  Engine::Platform::RetainedNode* root = nullptr;
  std::unique_ptr<UguiWindowIsland> island;
  Engine::Platform::RetainedNode* titleGroup = nullptr;
  UguiLabel* titleLabel = nullptr;
  SizedEntity painter;
  int32_t x = 0, y = 0, width = 0, height = 0, titleAlign = 0;
  bool styled = false;
  std::u16string title;
};

}  // namespace Nuvero::Game
