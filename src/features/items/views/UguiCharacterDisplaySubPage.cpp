#include "features/items/views/UguiCharacterDisplaySubPage.h"

#include "data/Caption.h"
#include "render/GameFont.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"
#include "views/UguiScrollArea.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

// ---- Option row ---------------------------------------------------------------------------------

UguiCharacterDisplaySubPage::OptionRow::OptionRow(Node* parent, const std::string& rowName)
    : group(UguiDraw::Group(parent, rowName, 0, 0)),
      highlight(group, "highlight"),
      box(group, "box"),
      check(group, "check"),
      label(UguiDraw::Text(group, "label", *GameFont::regular, u"", TextX, 0, UguiDraw::AlignLeft,
                           TextColor)) {}

void UguiCharacterDisplaySubPage::OptionRow::SetVisible(bool visible) {
  UguiDraw::SetVisible(group, visible);
}

void UguiCharacterDisplaySubPage::OptionRow::Show(int32_t rowY, int32_t listWidth, int32_t itemSize,
                                                  bool selected, bool hidden, const std::u16string& text) {
  UguiDraw::MoveGroup(group, 0, rowY);
  highlightShown = selected;
  highlight.SetVisible(selected);
  if (selected) highlight.FillRgb(HighlightRgb, 0, 0, listWidth - HighlightWidthTrim, itemSize);
  box.Natural(BoxIconId, 0, BoxX, BoxY, UguiDraw::AnchorTopLeft);
  checkShown = hidden;
  check.SetVisible(hidden);
  if (hidden) check.Natural(CheckIconId, 0, CheckX, CheckY, UguiDraw::AnchorTopLeft);
  label->SetText(text);
  label->SetPosition(TextX, itemSize / 2);
}

// ---- Sub-page -----------------------------------------------------------------------------------

UguiCharacterDisplaySubPage::UguiCharacterDisplaySubPage() : UguiCharacterSubPage("display", DisplayTab) {}
UguiCharacterDisplaySubPage::~UguiCharacterDisplaySubPage() = default;

void UguiCharacterDisplaySubPage::Build(Node* root) {
  pedestal = std::make_unique<UguiCharacterIcon>(root, "pedestal");
  preview = std::make_unique<UguiCharacterBodyPreview>(Island(root, "preview"));
  listArea = UguiScrollArea::Create(root, "options");
  rows = std::make_unique<RowPool>(
      [this](int32_t index) {
        return std::make_unique<OptionRow>(listArea->Content(), "option" + std::to_string(index));
      },
      [](std::unique_ptr<OptionRow>& row, bool visible) { row->SetVisible(visible); });
  rowOptions.reserve(Caption::hideOptions.size());
}

int32_t UguiCharacterDisplaySubPage::RowOption(int32_t row) const {
  return row >= 0 && row < rows->Count() && static_cast<size_t>(row) < rowOptions.size()
             ? rowOptions[static_cast<size_t>(row)]
             : -1;
}

void UguiCharacterDisplaySubPage::Refresh(CharacterWindow& window) {
  pedestal->Natural(PedestalIconId, 0, PreviewCenterX, PedestalY, PedestalAnchor);
  const auto& lists = window.GetListViews(DisplayTab);
  const ScrollView* list =
      DisplayListIndex < static_cast<int32_t>(lists.size()) ? lists[DisplayListIndex].get() : nullptr;
  listArea->Refresh(list);
  rows->Begin();
  rowOptions.clear();
  if (list != nullptr && window.character) {
    const int32_t mask = window.DisplayHiddenMask();
    const auto& options = Caption::hideOptions;
    for (size_t r = 0; r < options.size(); ++r) {
      const auto option = static_cast<int32_t>(r);
      const int32_t y = list->itemSize * option;
      if (!list->IsPixelVisible(y)) continue;
      rowOptions.push_back(option);
      rows->Next()->Show(y, list->width, list->itemSize, option == list->selectedIndex,
                         (mask & CharacterWindow::DisplayOptionMask(option)) != 0, options[r]);
    }
  }
  rows->End();
}

void UguiCharacterDisplaySubPage::PaintIslands(CharacterWindow& window) {
  static const CharacterWindow::ItemArray none;
  preview->Paint(window, window.character ? window.character->arrItemBody : none, PreviewCenterX);
}

}  // namespace Nuvero::Game
