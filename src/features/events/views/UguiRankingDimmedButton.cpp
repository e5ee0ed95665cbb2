/*
 * Mirrors one table window button as retained elements and optionally fades its pictures. Refresh
 * binds the widget to the button it is given, moves and repaints it, and only then overrides the
 * pictures' alpha. The faded flag carries the last outcome to the next Refresh, which uses it to
 * undo a fade.
 */
#include "features/events/views/UguiRankingDimmedButton.h"

#include "data/DataCenter.h"
#include "platform/RetainedElements.h"
#include "ui/Button.h"
#include "views/UguiButtonWidget.h"
#include "views/UguiDraw.h"

namespace Nuvero::Game {

namespace {

// Depth-first walk, parent before children; images without a sprite are left out, so a fade never
// touches their colour.
void CollectImages(const Engine::Platform::RetainedNode& node,
                   std::vector<Engine::Platform::RetainedImage*>& out) {
  if (auto* image = dynamic_cast<Engine::Platform::RetainedImage*>(node.Graphic());
      image != nullptr && image->Sprite() != nullptr) {
    out.push_back(image);
  }
  for (const auto& child : node.Children()) CollectImages(*child, out);
}

}  // namespace

UguiRankingDimmedButton::UguiRankingDimmedButton(Node* parent)
    : widget(std::make_unique<UguiButtonWidget>(parent)) {
  UguiDraw::SetVisible(widget->Root(), false);
}

UguiRankingDimmedButton::~UguiRankingDimmedButton() = default;

UguiRankingDimmedButton::Node* UguiRankingDimmedButton::Root() const {
  return widget->Root();
}

void UguiRankingDimmedButton::Refresh(Button* button, bool shown, bool dimmed) {
  const bool visible = shown && button != nullptr;
  UguiDraw::SetVisible(widget->Root(), visible);
  if (!visible) return;
  if (widget->Control() != button) widget->Bind(button);
  widget->MoveTo(button->cx, button->cy);
  widget->Refresh();
  const bool fade =
      dimmed && !(UguiButtonWidget::IsPressed(*button) && DataCenter::GetInstance().UsesStandardBatch());
  // The painter leaves a picture's colour alone while its own value is unchanged, so a fade of
  // the frame before is taken back here.
  if (fade) {
    // The negative `from` matches whatever alpha a picture has.
    SetPictureAlpha(-1, DimmedAlpha);
  } else if (faded) {
    // Only pictures still at exactly 0.45 go back to 1; one the painter has since recoloured keeps
    // its own alpha.
    SetPictureAlpha(DimmedAlpha, 1);
  }
  faded = fade;
}

void UguiRankingDimmedButton::SetPictureAlpha(float from, float to) {
  // Collected afresh on each call, so no pointer from an earlier frame is used.
  images.clear();
  CollectImages(*widget->Root(), images);
  for (auto* image : images) {
    auto color = image->GetColor();
    if (color.a == to || (from >= 0 && color.a != from)) continue;
    color.a = to;
    image->SetColor(color);
  }
}

}  // namespace Nuvero::Game
