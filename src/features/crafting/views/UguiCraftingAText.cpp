/*
 * Creates a text line over either a plain label or a rich text and hands it what to show. The
 * factories set exactly one of the two pointers, and the other methods choose the element by
 * testing the label for null. A new line is hidden until a Show reaches Apply, which marks it
 * shown for the frame and makes it visible.
 */
#include "features/crafting/views/UguiCraftingAText.h"

#include "render/GameFont.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"
#include "views/UguiRichText.h"

namespace Nuvero::Game {

std::unique_ptr<UguiCraftingAText> UguiCraftingAText::Plain(Node* parent, const std::string& name) {
  auto* label = UguiDraw::PlainText(parent, name, std::u16string(), 0, 0, UguiDraw::AlignLeft, DefaultColor);
  auto line = std::make_unique<UguiCraftingAText>(label, nullptr);
  line->SetVisible(false);
  return line;
}

std::unique_ptr<UguiCraftingAText> UguiCraftingAText::Rich(Node* parent, const std::string& name) {
  auto line =
      std::make_unique<UguiCraftingAText>(nullptr, UguiRichText::Create(parent, name, GameFont::regular));
  line->SetVisible(false);
  return line;
}

UguiCraftingAText::UguiCraftingAText(UguiLabel* plainLabel, UguiRichText* rich)
    : label(plainLabel), richText(rich) {}

UguiCraftingAText::~UguiCraftingAText() = default;

void UguiCraftingAText::Show(const std::u16string& value, int32_t x, int32_t y, int32_t align,
                             int32_t color) {
  // The ready string overwrites the text the memo's key stands for. Without this, a later keyed
  // Show with the same key would match and keep the ready string.
  if (composition) composition->Invalidate();
  text = value;
  Apply(x, y, align, color);
}

void UguiCraftingAText::Apply(int32_t x, int32_t y, int32_t align, int32_t color) {
  shownThisFrame = true;
  if (label != nullptr) {
    label->SetText(text);
    label->SetPosition(x, y);
    label->SetAlign(align);
    label->SetColor(color);
  } else {
    richText->Set(text, x, y, align, color);
  }
  SetVisible(true);
}

void UguiCraftingAText::SetVisible(bool visible) {
  UguiDraw::SetVisible(label != nullptr ? label->Node() : richText->Root(), visible);
}

}  // namespace Nuvero::Game
