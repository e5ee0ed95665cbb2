/*
 * Fills a menu window with wrapped prompt lines and a scrolling list of options, reusing its
 * labels and rows between refreshes. BuildContent makes the prompt group, the scroll area and the
 * row pool, and has to run before RefreshContent, which uses all three. Prompt labels are added as
 * longer prompts arrive, while option rows are taken from the pool just for the options in view.
 */
#include "features/shops/views/UguiNpcMenuView.h"

#include "render/GameFont.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiRichText.h"
#include "views/UguiScrollArea.h"

namespace Nuvero::Game {

UguiNpcMenuView::OptionRow::OptionRow(Node* parent)
    : root(UguiDraw::Group(parent, "option", 0, 0)),
      selection(UguiDraw::NewIcon(root, "selection")),
      label(UguiRichText::Create(root, "label", GameFont::regular)) {}

void UguiNpcMenuView::OptionRow::Refresh(const ScrollView& view, const std::u16string* source,
                                         int32_t index) {
  const int32_t s = view.itemSize;
  const bool selected = index == view.selectedIndex;
  UguiDraw::SetVisible(selection->Node(), selected);
  if (selected) {
    // The zoom level is part of the compared layout, so a zoom change lays the highlight out again
    // even when the row has not moved.
    const std::array<int32_t, 4> layout{index * s, view.width - SelectionWidthTrim, s, UguiDraw::Zoom()};
    if (layout != appliedSelection) {
      appliedSelection = layout;
      UguiDraw::SetClientIconStretched(selection, SelectionIconId, 0, SelectionX, index * s,
                                       view.width - SelectionWidthTrim, s);
    }
  }
  if (!sourceApplied || source != appliedSource) {
    sourceApplied = true;
    appliedSource = source;
    labelText = source != nullptr ? MenuOptionText::ShownPart(*source) : std::u16string();
  }
  // With itemSize 20, option 2 has its label at (0, 47), and at (1, 48) while pressed.
  const int32_t p = index == view.pressedIndex ? PressedOffset : 0;
  label->Set(labelText, p, index * s + OptionLabelY + p, UguiDraw::AlignLeft, WhiteColor);
}

void UguiNpcMenuView::OptionRow::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

UguiNpcMenuView::~UguiNpcMenuView() = default;

void UguiNpcMenuView::BuildContent(Node* content) {
  // The old labels hang under the previous prompt group, so RefreshPrompt must not reuse them for
  // the new one.
  promptLabels.clear();
  promptGroup = UguiDraw::Group(content, "prompt", 0, 0);
  optionArea = UguiScrollArea::Create(content, "options");
  Node* rows = optionArea->Content();
  optionRows = UguiShopsRowPool<OptionRow>([rows](int32_t) { return std::make_unique<OptionRow>(rows); },
                                           [](OptionRow& row, bool visible) { row.SetVisible(visible); });
}

void UguiNpcMenuView::RefreshFrame(NpcMenuWindow&) {
  SetFrame(u"", TitleCenter);
}

void UguiNpcMenuView::RefreshContent(NpcMenuWindow& window) {
  RefreshPrompt(window);
  RefreshOptions(window);
}

void UguiNpcMenuView::RefreshPrompt(const NpcMenuWindow& window) {
  const auto& lines = window.PromptLines();
  // The label list only grows here; a shorter prompt hides the surplus labels in the loop below.
  while (promptLabels.size() < lines.size()) {
    promptLabels.push_back(
        UguiRichText::Create(promptGroup, "line" + std::to_string(promptLabels.size()), GameFont::regular));
  }
  // With a content top of 40, the lines start at y 24 and 38 in the compact layout, and at 50 and
  // 64 otherwise.
  const int32_t top =
      window.GetContentTop() + (window.IsCompactLayout() ? CompactPromptOffsetY : PromptOffsetY);
  for (size_t i = 0; i < promptLabels.size(); ++i) {
    UguiRichText* label = promptLabels[i];
    const bool shown = i < lines.size();
    label->SetVisible(shown);
    if (shown)
      label->Set(lines[i], PromptX, top + PromptLineHeight * static_cast<int32_t>(i), UguiDraw::AlignLeft,
                 WhiteColor);
  }
}

void UguiNpcMenuView::RefreshOptions(const NpcMenuWindow& window) {
  const auto& list = window.OptionListView();
  optionArea->Refresh(list.get());
  // Begin and End run even without a list, so the pool also gets a pass in which no row is taken.
  optionRows.Begin();
  if (list) {
    const auto& texts = window.OptionTexts();
    for (size_t i = 0; i < texts.size(); ++i) {
      const auto index = static_cast<int32_t>(i);
      if (!list->IsItemVisible(index)) continue;
      optionRows.Take(index).Refresh(*list, &texts[i], index);
    }
  }
  optionRows.End();
}

}  // namespace Nuvero::Game
