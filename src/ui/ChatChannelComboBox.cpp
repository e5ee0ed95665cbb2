/*
 * Draws and operates a chat channel selector that is a single icon when collapsed and a scrolling
 * list of icon and label rows when expanded. The constructor sizes the list and collapses the
 * control; taps then switch between Expand and Collapse. Paint and the tap handling work from the
 * same option list and scroll view: Expand copies the chosen index into the view, and Paint draws
 * the list only while the control is expanded and the view exists.
 */
#include <algorithm>
#include <exception>
#include <string>

#include "audio/SoundManager.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "ui/ComboBox.h"
#include "ui/MainScreen.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t LabelBorder = static_cast<int32_t>(0xFF555555u);
// Collapsed, the icon stands at the field's right edge (anchor top right).
constexpr int32_t TopRight = 24;
constexpr int32_t Centred = 3;
constexpr int32_t RightCentred = 10;

// Yields 0 for a negative index or one past the values, so a label without a matching value still
// gets a row.
int32_t IconOf(const OptionList& options, int32_t option) {
  return option >= 0 && static_cast<size_t>(option) < options.values.size()
             ? options.values[static_cast<size_t>(option)]
             : 0;
}

}  // namespace

ChatChannelComboBox::ChatChannelComboBox(int32_t x, int32_t y, int32_t, int32_t, int32_t rows,
                                         std::shared_ptr<OptionList> list, UiContainer* owner, bool)
    : ComboBox(x, y, CollapsedSize, rows, std::move(list), owner, 1, true) {
  // The width, height and flag arguments are ignored. The list height needs the row count and row
  // height that the base constructor has set up, so it is computed here.
  listWidth = ListWidth;
  listHeight = visibleRows * rowHeight;
  Collapse();
}

void ChatChannelComboBox::Paint(Graphics& g) {
  if (isHidden) return;
  const int32_t count = static_cast<int32_t>(options->labels.size());
  // An index outside the labels falls back to 0 in the shared option list itself, so its other
  // holders see the change too. With no labels it is also 0, and IconOf copes with that.
  if (options->selectedIndex < 0 || options->selectedIndex >= count) options->selectedIndex = 0;
  const bool held = IsRegionPressed(0);
  if (held) g.BeginDarken(30);
  IconManager::DrawClientIcon(g, IconOf(*options, options->selectedIndex), 0, GetCollapsedWidth() - 1, 2,
                              TopRight);
  if (held) g.EndDarken();
  if (!isExpanded || !listView) return;
  try {
    PaintList(g);
  } catch (const std::exception&) {
    Utils::Println("loiiii: " + std::to_string(count) + " " + std::to_string(options->values.size()));
    // An exception inside the row loop skips PaintList's own EndScrollView, so the view is closed
    // here to keep begin and end paired.
    EndScrollView(g);
  }
}

void ChatChannelComboBox::PaintList(Graphics& g) {
  ResourceUtils::DrawClientIconStretched(g, -16, 0, listView->cx, listView->cy, listView->width,
                                         listView->height);
  BeginScrollView(g, *listView);
  const int32_t h = listView->itemSize;
  for (int32_t i = 0; i < static_cast<int32_t>(options->labels.size()); ++i) {
    if (!listView->IsItemVisible(i)) continue;
    // Vertical middle of the row in list coordinates: with 16-pixel rows, row 2 gives 32 + 8 = 40.
    const int32_t mid = i * h + h / 2;
    if (i == listView->selectedIndex)
      ResourceUtils::DrawClientIconStretched(g, -7, 0, 0, i * h, listWidth, h);
    const std::u16string& label = options->labels[static_cast<size_t>(i)];
    // A pressed row draws its icon and label one pixel further right and down, which makes it look
    // pushed in.
    if (i == listView->pressedIndex) {
      IconManager::DrawClientIcon(g, IconOf(*options, i), 0, 11, mid + 1, Centred);
      if (GameFont::regular)
        GameFont::DrawString(GameFont::regular, g, label, 26, mid, 0, White, LabelBorder);
    } else {
      IconManager::DrawClientIcon(g, IconOf(*options, i), 0, 10, mid, Centred);
      if (GameFont::regular)
        GameFont::DrawString(GameFont::regular, g, label, 25, mid - 1, 0, White, LabelBorder);
    }
    if (i == LoudspeakerOption) {
      // Each frame lasts ten ticks and four frames repeat every forty: tick 37 gives frame 3, tick
      // 40 frame 0 again.
      const int32_t frame = (DataCenter::GetInstance().gameTick / 10) % 4;
      IconManager::DrawClientIcon(g, LoudspeakerIconId + frame, 0, listWidth - 3, mid - 1, RightCentred);
    }
  }
  EndScrollView(g);
}

void ChatChannelComboBox::Expand() {
  isExpanded = true;
  // Must come before the view is built, whose position and size are taken from the expanded
  // control.
  SizedEntity::SetSize(listWidth, listHeight);
  const int32_t count = static_cast<int32_t>(options->labels.size());
  if (!listView) {
    const int32_t y = dropDirection == 1 ? 21 - height : 21;
    listView = std::make_shared<ScrollView>(1, 0, y, width, height - rowHeight, rowHeight, count);
  }
  const int32_t chosen = options->selectedIndex;
  const int32_t reach = visibleRows / 2 + 1;
  const int32_t scroll = listView->scrollIndex;
  // Keeps the old scroll position while it is near the choice. With 5 visible rows the reach is 3,
  // so for choice 6 of 9 positions 3 to 8 stay and others jump to the choice.
  if (scroll < 0 || scroll >= count || scroll > chosen + reach || scroll < chosen - reach)
    listView->ScrollTo(chosen);
  listView->selectedIndex = chosen;
}

void ChatChannelComboBox::OnClick(const TouchRegion& region, int32_t, int32_t) {
  // Taps are ignored while the delay from an earlier row tap is still running.
  if (selectDelay >= 1) return;
  try {
    switch (region.actionId) {
      case ListAction: {
        if (!listView || listView->selectedIndex < 0) break;
        selectDelay = SelectDelayTicks;
        const auto screen = DataCenter::GetInstance().currentScreen;
        if (!screen) break;
        // Only these two rows announce a price; the tap does not write the choice to the option
        // list here.
        if (listView->selectedIndex == CrossServerOption)
          screen->ShowMessage(Caption::crossServerChatCostsSevenGold, CrossServerToastColor);
        else if (listView->selectedIndex == LoudspeakerOption)
          screen->ShowMessage(Caption::worldChatCostsTwoGold, LoudspeakerToastColor);
        break;
      }
      case FieldOpenAction:
        Collapse();
        break;
      case FieldClosedAction:
        Expand();
        break;
      default:
        break;
    }
  } catch (...) {
    // The selector stays as it was.
  }
}

}  // namespace Nuvero::Game
