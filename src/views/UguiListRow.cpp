/*
 * Builds a list row from a group holding a frame and a name text, and lets callers hide it or
 * resize its frame.
 */
#include "views/UguiListRow.h"

#include "views/UguiLabel.h"

namespace Nuvero::Game {

UguiListRow::UguiListRow(Node* content, const std::string& name)
    : Group(UguiDraw::Group(content, name, 0, 0)),
      Frame(UguiPanelFrame::Create(Group, "frame")),
      Name(UguiDraw::PlainText(Group, "name", u"", 0, 0, UguiDraw::AlignLeft, RowColor)) {}

void UguiListRow::SetVisible(bool value) {
  visible = value;
  UguiDraw::SetVisible(Group, value);
}

void UguiListRow::SetFrame(int32_t x, int32_t y, int32_t width, int32_t height, int32_t fill) {
  Frame->Set(x, y, width, height, fill, RowCorner, RowEdge, RowInset, RowInset);
}

}  // namespace Nuvero::Game
