/*
 * Turns each draw call into an update of one retained label, so the text node is reused between
 * frames.
 */
#include "views/hud/UguiHudText.h"

#include "views/hud/UguiHudLabel.h"

namespace Nuvero::Game {

UguiHudText::UguiHudText(Node* parent, const std::string& name)
    : UguiHudText(UguiHudLabel::Create(parent, name)) {}

// The label must not be null: its node is read to build the base.
UguiHudText::UguiHudText(UguiHudLabel* labelValue) : UguiHudElement(labelValue->Node()), label(labelValue) {}

void UguiHudText::Draw(int32_t fontKey, const std::u16string& text, int32_t x, int32_t y, int32_t align,
                       int32_t argb, float pixelOffsetX) {
  Use();
  label->Set(fontKey, text, x, y, align, argb, pixelOffsetX);
}

}  // namespace Nuvero::Game
