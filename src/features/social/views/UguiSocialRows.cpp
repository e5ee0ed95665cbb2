/*
 * Gives each list row a group node of its own, so that showing or moving the row acts on that one
 * node.
 */
#include "features/social/views/UguiSocialRows.h"

#include "views/UguiRichText.h"

namespace Nuvero::Game {

UguiSocialRow::UguiSocialRow(Node* parent, const std::string& name)
    : root(UguiDraw::Group(parent, name, 0, 0)) {}

void UguiSocialRow::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

void UguiSocialRow::MoveTo(int32_t x, int32_t y) {
  UguiDraw::MoveGroup(root, x, y);
}

// The base class is built first, so Root() already gives the group when the text is created under
// it.
UguiSocialTextRow::UguiSocialTextRow(Node* parent, const std::string& name, int32_t fontType, int32_t align)
    : UguiSocialRow(parent, name), text(Root(), "text", fontType, align) {}

UguiSocialRichRow::UguiSocialRichRow(Node* parent, const std::string& name, const GameFont::Font& font)
    : UguiSocialRow(parent, name), text(UguiRichText::Create(Root(), "text", font)) {}

}  // namespace Nuvero::Game
