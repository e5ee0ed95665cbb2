/*
 * Shows the chosen label in a 20-pixel field and unfolds a ScrollView of all labels on a tap. The
 * highlighted row lives in listView->selectedIndex and the committed choice in
 * options->selectedIndex; a row tap starts a countdown, and Update copies the first to the second
 * when it ends. The touch regions depend on isExpanded, which OnClick, Collapse and SetOptions
 * change.
 */
#include "ui/ComboBox.h"

#include "audio/SoundManager.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "ui/CheckBox.h"
#include "ui/UiContainer.h"

namespace Nuvero::Game {

ComboBox::ComboBox(int32_t x, int32_t y, int32_t maxW, int32_t rows, std::shared_ptr<OptionList> list,
                   UiContainer* owner, int32_t drop, bool notify)
    : UiControl(x, y, 0, 0, owner), notifyOnSelect(notify), maxWidth(maxW), dropDirection(drop) {
  // A null list becomes an empty one because the other methods read options without a null test.
  SetOptions(list ? std::move(list) : std::make_shared<OptionList>(), rows);
}

void ComboBox::SetOptions(std::shared_ptr<OptionList> newOptions, int32_t visibleRowCount) {
  options = std::move(newOptions);
  visibleRows = visibleRowCount;
  // One row is added for the field, plus one pixel: 5 rows of 20 give 121, from which
  // BuildListView takes 21 to leave 100 for the rows.
  listHeight = rowHeight * (visibleRows + 1) + 1;
  displayLabels.clear();
  for (const auto& label : options->labels) {
    const int32_t w = LabelWidth(label);
    listWidth = std::max(listWidth, w + 30);
    // Only the field's copy is cut; the open list draws options->labels whole. With maxWidth 100,
    // an 80-pixel label is wrapped at 70, keeps its first line and gets the dots.
    if (w > maxWidth - 30 && GameFont::regular) {
      const auto lines = GameFont::WrapText(GameFont::regular, label, maxWidth - 30);
      displayLabels.push_back((lines.empty() ? std::u16string() : lines.front()) + u"...");
    } else {
      displayLabels.push_back(label);
    }
  }
  listWidth = std::max(listWidth, maxWidth);
  isExpanded = false;
  SizedEntity::SetSize(GetCollapsedWidth(), 20);
  if (!listView) return;
  // BuildListView replaces the view, so the highlighted row is read first, then written to both
  // the new options and the new view.
  const int32_t kept = listView->selectedIndex;
  SizedEntity::SetSize(listWidth, listHeight);
  BuildListView();
  options->selectedIndex = kept;
  listView->ScrollTo(kept);
  listView->selectedIndex = options->selectedIndex;
}

void ComboBox::BuildListView() {
  if (dropDirection != 0 && dropDirection != 1) return;
  // An upward list ends at the field's top edge: a listHeight of 121 gives y = -100 for 100 pixels
  // of rows.
  const int32_t y = dropDirection == 0 ? 21 : 21 - listHeight;
  listView = std::make_shared<ScrollView>(1, 0, y, listWidth, listHeight - rowHeight - 1, rowHeight,
                                          static_cast<int32_t>(options->labels.size()));
}

void ComboBox::Collapse() {
  isExpanded = false;
  SizedEntity::SetSize(GetCollapsedWidth(), 20);
}

void ComboBox::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  if (isDisabled || isHidden) return;
  const int32_t c = GetCollapsedWidth();
  if (!isExpanded || !listView) {
    regions.emplace_back(FieldClosedAction, 0, 0, c, 20, nullptr, this);
    return;
  }
  regions.emplace_back(FieldOpenAction, 0, 0, c, 20, nullptr, this);
  regions.push_back(listView->CreateRegion(ListAction, this));
}

void ComboBox::OnClick(const TouchRegion& region, int32_t, int32_t) {
  // Taps are dropped during the countdown, so a second tap cannot restart it or fold the list.
  if (isDisabled || isHidden || selectDelay >= 1) return;
  try {
    switch (region.actionId) {
      case ListAction:
        if (listView && listView->selectedIndex >= 0) selectDelay = SelectDelayTicks;
        SoundManager::GetInstance().PlayClickSound();
        break;
      case FieldOpenAction:
        Collapse();
        break;
      case FieldClosedAction: {
        isExpanded = true;
        SizedEntity::SetSize(listWidth, listHeight);
        if (!listView) BuildListView();
        if (!listView) break;
        const int32_t count = static_cast<int32_t>(options->labels.size());
        const int32_t chosen = options->selectedIndex;
        // The list scrolls only when its position is out of range or more than reach rows from the
        // choice: 5 visible rows give 3, so for choice 10 positions 7 to 13 stay.
        const int32_t reach = visibleRows / 2 + 1;
        if (listView->scrollIndex < 0 || listView->scrollIndex >= count ||
            listView->scrollIndex > chosen + reach || listView->scrollIndex < chosen - reach) {
          listView->ScrollTo(chosen);
        }
        listView->selectedIndex = chosen;
        SoundManager::GetInstance().PlayClickSound();
        break;
      }
      default:
        break;
    }
  } catch (const std::exception&) {
    // The box stays as it was.
  }
}

void ComboBox::Update() {
  if (isDisabled) return;
  if (isExpanded && listView) listView->UpdateScroll();
  if (selectDelay < 1) return;
  // A tap sets 4, so the fourth call commits the row; a disabled box returns above and its
  // countdown stands still.
  --selectDelay;
  if (selectDelay != 0 || !listView || listView->selectedIndex < 0) return;
  options->selectedIndex = listView->selectedIndex;
  Collapse();
  // The index is set and the list folded before the parent is told. The payload is the
  // shared_ptr<OptionList>, the type a handler must any_cast to.
  if (notifyOnSelect && parent != nullptr) parent->DispatchAction(options->actionId, std::any(options), this);
}

void ComboBox::Paint(Graphics& g) {
  if (isHidden) return;
  const int32_t c = GetCollapsedWidth();
  const int32_t white = static_cast<int32_t>(0xFFFFFFFFu);
  IconManager::DrawStretchBar(&g, 14, 67, 0, 0, c - 18, 20);
  const bool fieldHeld = IsRegionPressed(0);
  if (fieldHeld) g.BeginDarken(30);
  IconManager::DrawClientIcon(g, arrowImageId, dropDirection == 1 ? 180 : 0, c, 2, 24);
  if (fieldHeld) g.EndDarken();
  if (!GameFont::regular) return;
  const int32_t chosen = options->selectedIndex;
  if (chosen >= 0 && chosen < static_cast<int32_t>(displayLabels.size())) {
    GameFont::DrawString(GameFont::regular, g, displayLabels[static_cast<size_t>(chosen)], 5, 9, 0,
                         isDisabled ? static_cast<int32_t>(0xFFD0D9DEu) : white);
  }
  if (!isExpanded || !listView) return;
  ResourceUtils::DrawClientIconStretched(g, -16, 0, listView->cx, listView->cy, listView->width,
                                         listView->height);
  // Rows are placed from the list's own origin, row 3 at y = 60, so they belong between this call
  // and EndScrollView.
  BeginScrollView(g, *listView);
  for (int32_t i = 0; i < static_cast<int32_t>(options->labels.size()); ++i) {
    if (!listView->IsItemVisible(i)) continue;
    if (i == listView->selectedIndex) {
      ResourceUtils::DrawClientIconStretched(g, -7, 0, 0, rowHeight * i, listView->width, rowHeight);
    }
    const int32_t p = i == listView->pressedIndex ? 1 : 0;
    GameFont::DrawString(GameFont::regular, g, options->labels[static_cast<size_t>(i)], 5 + p,
                         rowHeight * i + rowHeight / 2 + p, 0, white);
  }
  if (dropDirection == 0) listView->PaintScrollBar(g, -15, listView->scrollOffset - 30);
  EndScrollView(g);
}

}  // namespace Nuvero::Game
