#include "views/UguiWindowFrame.h"

#include "views/UguiDraw.h"
#include "views/UguiIsland.h"

namespace Nuvero::Game {

std::unique_ptr<UguiWindowFrame> UguiWindowFrame::Create(Engine::Platform::RetainedNode* surface,
                                                         Engine::Platform::RetainedNode* layer,
                                                         const std::string& name) {
  std::unique_ptr<UguiWindowFrame> frame(new UguiWindowFrame());
  frame->root = UguiDraw::Group(layer, name, 0, 0);
  frame->island = std::make_unique<UguiWindowIsland>(surface, frame->root, "legacy");
  return frame;
}

UguiWindowFrame::~UguiWindowFrame() = default;

void UguiWindowFrame::Set(int32_t px, int32_t py, int32_t w, int32_t h, const std::u16string& text,
                          int32_t align, int32_t frameStyle, bool isStyled) {
  x = px;
  y = py;
  width = w;
  height = h;
  if (title != text) title = text;
  titleAlign = align;
  painter.frameStyle = frameStyle;
  styled = isStyled;
}

void UguiWindowFrame::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

bool UguiWindowFrame::IsVisible() const {
  return root->ActiveSelf();
}

void UguiWindowFrame::Paint(int32_t originX, int32_t originY) {
  Graphics& g = island->Begin();
  if (root->ActiveSelf()) {
    // Title alignment 20 (none) writes no title.
    static const std::u16string NoTitle;
    const std::u16string& shown = titleAlign == 20 ? NoTitle : title;
    if (styled) {
      painter.PaintWindowFrame(g, originX + x, originY + y, width, height, shown, titleAlign);
    } else {
      painter.PaintWindowFrame(g, originX + x, originY + y, width, height, shown, titleAlign, false);
    }
  }
  island->End();
}

}  // namespace Nuvero::Game
