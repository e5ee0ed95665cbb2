/*
 * Keeps a retained scrolling list in step with a legacy view through two pools of reusable
 * elements, one for highlight bands and one for text labels. Each pass calls Begin, then
 * AddHighlight and AddText per item, then End. The scroll bar stands apart from that cycle and is
 * made only when first refreshed.
 */
#include "features/items/views/UguiCharacterTextList.h"

#include "views/UguiDraw.h"
#include "views/UguiLabel.h"
#include "views/UguiScrollArea.h"
#include "views/UguiScrollBar.h"

namespace Nuvero::Game {

// Initialisation follows member order: area must exist before the two groups take its Content(),
// and the groups before a pool factory can parent an element to them. The factories capture this,
// which stays valid because the class can be neither copied nor moved. A null font falls back to
// font type 0.
UguiCharacterTextList::UguiCharacterTextList(Node* parent, const std::string& name, GameFont::Font textFont)
    : root(UguiDraw::Group(parent, name, 0, 0)),
      font(std::move(textFont)),
      area(UguiScrollArea::Create(root, "viewport")),
      highlightGroup(UguiDraw::Group(area->Content(), "highlights", 0, 0)),
      lineGroup(UguiDraw::Group(area->Content(), "lines", 0, 0)),
      highlights(
          [this](int32_t index) {
            return std::make_unique<UguiCharacterIcon>(highlightGroup, "highlight" + std::to_string(index));
          },
          [](std::unique_ptr<UguiCharacterIcon>& icon, bool visible) { icon->SetVisible(visible); }),
      labels(
          [this](int32_t index) {
            return UguiDraw::Text(lineGroup, "line" + std::to_string(index), font ? font->fontType : 0, u"",
                                  0, 0, UguiDraw::AlignLeft, DefaultColor);
          },
          [](UguiLabel*& label, bool visible) { UguiDraw::SetVisible(label->Node(), visible); }) {}

// Defaulted here, where the scroll area and scroll bar are complete types, as their unique_ptr
// members need for deletion.
UguiCharacterTextList::~UguiCharacterTextList() = default;

void UguiCharacterTextList::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

void UguiCharacterTextList::Begin(const ScrollView* view) {
  area->Refresh(view);
  highlights.Begin();
  labels.Begin();
}

void UguiCharacterTextList::AddHighlight(int32_t rgb, int32_t x, int32_t y, int32_t width, int32_t height) {
  highlights.Next()->FillRgb(rgb, x, y, width, height);
}

void UguiCharacterTextList::AddText(const std::u16string& text, int32_t x, int32_t y, int32_t align,
                                    int32_t color) {
  // The factory makes labels blank at 0, 0, so each call sets text, position, alignment and colour
  // together.
  UguiLabel* label = labels.Next();
  label->SetText(text);
  label->SetPosition(x, y);
  label->SetAlign(align);
  label->SetColor(color);
}

void UguiCharacterTextList::End() {
  highlights.End();
  labels.End();
}

void UguiCharacterTextList::RefreshScrollBar(ScrollView* view, int32_t offsetX, int32_t offsetY) {
  // ScrollBar() returns null until this first runs.
  if (!scrollBar) scrollBar = UguiScrollBar::Create(root, "scrollBar");
  scrollBar->SetVisible(true);
  scrollBar->Refresh(view, offsetX, offsetY);
}

void UguiCharacterTextList::HideScrollBar() {
  if (scrollBar) scrollBar->SetVisible(false);
}

}  // namespace Nuvero::Game
