/*
 * Keeps a clip rectangle and its content group in step with a view: Sync updates the viewport when
 * the rectangle or zoom changes and moves the content on each call.
 */
#include "views/UguiScrollViewport.h"

#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiScrollArea.h"

namespace Nuvero::Game {

UguiScrollViewport::UguiScrollViewport(Node* parent, const std::string& name)
    : viewport(UguiDraw::ClipGroup(parent, name, 0, 0, 0, 0)),
      content(UguiDraw::Group(viewport, "content", 0, 0)) {}

void UguiScrollViewport::Sync(const ScrollView& view) {
  const int32_t z = UguiDraw::Zoom();
  if (view.cx != appliedX || view.cy != appliedY || view.width != appliedWidth ||
      view.height != appliedHeight || z != appliedZoom) {
    appliedX = view.cx;
    appliedY = view.cy;
    appliedWidth = view.width;
    appliedHeight = view.height;
    appliedZoom = z;
    // Y is negated because anchored positions grow upwards while view coordinates grow downwards:
    // zoom 2 and cy 30 give -60.
    viewport->SetAnchoredPosition({static_cast<float>(z * appliedX), static_cast<float>(-z * appliedY)});
    viewport->SetSizeDelta({static_cast<float>(z * appliedWidth), static_cast<float>(z * appliedHeight)});
  }
  UguiDraw::MoveGroup(content, -ScrollX(view), -ScrollY(view));
}

void UguiScrollViewport::SetVisible(bool visible) {
  UguiDraw::SetVisible(viewport, visible);
}

// Flips the translation's sign, so a translation of -40 reads as a scroll of 40.
int32_t UguiScrollViewport::ScrollX(const ScrollView& view) {
  return -UguiScrollArea::ScrollTranslation(view).first;
}

int32_t UguiScrollViewport::ScrollY(const ScrollView& view) {
  return -UguiScrollArea::ScrollTranslation(view).second;
}

}  // namespace Nuvero::Game
