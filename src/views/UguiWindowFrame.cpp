#include "views/UguiWindowFrame.h"

#include "views/UguiDraw.h"
#include "views/UguiIsland.h"
#include "views/UguiLabel.h"

#include "render/Graphics.h"

namespace Nuvero::Game {

std::unique_ptr<UguiWindowFrame> UguiWindowFrame::Create(Engine::Platform::RetainedNode* surface,
                                                         Engine::Platform::RetainedNode* layer,
                                                         const std::string& name) {
  std::unique_ptr<UguiWindowFrame> frame(new UguiWindowFrame());
  frame->root = UguiDraw::Group(layer, name, 0, 0);
  frame->island = std::make_unique<UguiWindowIsland>(surface, frame->root, "legacy");
  frame->titleGroup = UguiDraw::Group(frame->root, "title", 0, 0);
  frame->titleLabel = UguiDraw::Text(frame->titleGroup, "text", TitleFont, u"", 0, 0, 0, TitleColor);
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
  UguiDraw::MoveGroup(titleGroup, x, y);
  // Left titles start 10 in, centred ones sit on the middle; other alignments
  // show no title.
  const bool shown = titleAlign == 0 || titleAlign == Graphics::AlignCenter;
  static const std::u16string NoTitle;
  titleLabel->SetText(shown ? title : NoTitle);
  titleLabel->SetAlign(titleAlign);
  titleLabel->SetPosition(titleAlign == 0 ? 10 : width / 2, 15);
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
    // The title is the label's.
    static const std::u16string NoTitle;
    painter.PaintWindowFrame(g, originX + x, originY + y, width, height, NoTitle, titleAlign, false);
    if (styled && painter.frameStyle >= 2) {
      g.Translate(originX + x, originY + y);
      painter.PaintFrame(g, 6, 33, width - 12, height - 39, -11, 55, 56, 3, 3);
      g.Clean();
    }
  }
  island->End();
}

}  // namespace Nuvero::Game
