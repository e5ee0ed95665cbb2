// ActivityWindow: painting of the four tabs.
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/events/ActivityWindow.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFF600u);
constexpr int32_t Cream = static_cast<int32_t>(0xFFFFE6A8u);

}  // namespace

void ActivityWindow::Paint(Graphics& g) {
  // The base window is painted first, so the tab's content lands on top of it.
  TabbedWindow::Paint(g);
  switch (GetSelectedTab()) {
    case 0:
      PaintTimetable(g);
      break;
    case 1:
      notice.Paint(g, *this, 9, GetContentTop() + 5, width - 18, GetContentHeight() - 10);
      break;
    case HandbookTab:
    case StrongerTab:
      PaintGuideTab(g, GetSelectedTab());
      break;
    default:
      break;
  }
}

void ActivityWindow::PaintTimetable(Graphics& g) {
  if (const auto strip = TabView(0, 0)) {
    // Until EndScrollView, coordinates are relative to the view and move with its scrolling, so
    // each Begin needs its End.
    BeginScrollView(g, *strip);
    const int32_t lineHeight = GameFont::GetLineHeight(GameFont::regular);
    for (int32_t i = 0; i < 7; ++i) {
      const bool selected = i == selectedDay;
      PaintFrame(g, dayWidth * i + 2, 0, dayWidth - 4, 18, selected ? -20 : -19, 84, 5, 1, 1);
      // A caption list shorter than seven leaves the day's name blank but still draws its tab.
      const std::u16string name = static_cast<size_t>(i) < Caption::weekdayNames.size()
                                      ? Caption::weekdayNames[static_cast<size_t>(i)]
                                      : u"";
      GameFont::DrawString(GameFont::regular, g, name, dayWidth * i + dayWidth / 2, lineHeight / 2 + 2, 2,
                           selected ? White : Cream);
    }
    EndScrollView(g);
  }
  const auto entries = GetActivitiesOfDay(selectedDay);
  // The day strip is already drawn by now, so a day without activities still shows its tabs.
  if (entries.empty() || !activityGrid) return;
  BeginScrollView(g, *activityGrid);
  for (int32_t k = 0; k < static_cast<int32_t>(entries.size()); ++k) {
    // Visibility is asked per row: cells 7 to 13 are all row 1.
    if (!activityGrid->IsItemVisible(k / 7)) continue;
    try {
      PaintGridCell(g, *entries[static_cast<size_t>(k)], k, activityGrid->cellSize);
    } catch (const std::exception&) {
      // One cell that cannot paint leaves the others.
    }
  }
  EndScrollView(g);
}

void ActivityWindow::PaintGridCell(Graphics& g, const ActivityScheduleEntry& entry, int32_t index,
                                   int32_t cell) {
  // Index 9 is row 1, column 2. With a cell size of 48 its frame starts at x 2 * 48 + 2 = 98 and y
  // 48 + 7 = 55. The 7 matches the column count given in RebuildActivityGrid.
  const int32_t row = index / 7;
  const int32_t column = index % 7;
  const bool running = ShowsAsRunning(entry);
  const int32_t color = running ? Yellow : Cream;
  PaintFrame(g, column * cell + 2, row * cell + 7, dayWidth - 6, cellHeight + 5, running ? -21 : -14, 84, 5,
             1, 1);
  const auto font = Graphics::ScaledTtfFont(0.75f);
  const int32_t lineHeight = GameFont::GetLineHeight(GameFont::small);
  const int32_t x = column * cell + dayWidth / 2 - 1;
  int32_t line = 0;
  // Uses the lines wrapped by the constructor. The counter runs on after the loop, so the time
  // range lands right below the name: on the third line for a name of two lines.
  for (const auto& text : entry.nameLines) {
    GameFont::DrawStringCentered(font, g, text, x, row * cell + 15 + line * lineHeight, 2, color, 0);
    ++line;
  }
  GameFont::DrawStringCentered(
      font, g, Utils::FormatTimeOfDay(entry.startTime) + u" - " + Utils::FormatTimeOfDay(entry.endTime), x,
      row * cell + 15 + line * lineHeight, 2, color, 0);
  // The outline starts one pixel left of and above the cell's frame, so it surrounds the frame
  // instead of covering it.
  if (activityGrid && activityGrid->selectedIndex == index) {
    g.SetColor(White);
    g.DrawRect(column * cell + 1, row * cell + 6, dayWidth - 5, cellHeight + 6);
  }
}

void ActivityWindow::PaintGuideTab(Graphics& g, int32_t tab) {
  PaintFrame(g, 7, GetContentTop() + 5, width - 14, GetContentHeight() - 10, 4, 55, 56, 3, 3);
  // Each guide tab has its own flag, so an open guide stays open while the other tab is viewed.
  const bool detail = tab == HandbookTab ? isHandbookDetailOpen : isStrongerDetailOpen;
  if (detail)
    PaintGuideDetail(g, tab);
  else
    PaintGuideList(g, tab);
}

void ActivityWindow::PaintGuideList(Graphics& g, int32_t tab) {
  const auto list = TabView(tab, 0);
  if (!list) return;
  const auto& titles = tab == HandbookTab ? handbookEntries[0] : strongerEntries[0];
  BeginScrollView(g, *list);
  for (int32_t i = 0; i < static_cast<int32_t>(titles.size()); ++i) {
    if (!list->IsItemVisible(i)) continue;
    // Rows are 27 apart, the row height CreateGuideViews gives the list; the frame is 26 high,
    // which leaves a gap of one.
    const int32_t r = i * 27;
    PaintFrame(g, 0, r, list->width, 26, -17, 84, 5, 1, 1);
    IconManager::DrawClientIcon(g, 395, 0, 6, r + 8, 20);
    // A pressed row's title drops by one pixel as feedback.
    GameFont::DrawPlainString(g, titles[static_cast<size_t>(i)], 22, r + (list->pressedIndex == i ? 13 : 12),
                              0, White);
    // The guide to getting stronger has no rewards, and a handbook entry beyond the reward table
    // is drawn with its title alone.
    if (tab != HandbookTab || static_cast<size_t>(i) >= handbookRewards.size()) continue;
    const auto& rewards = handbookRewards[static_cast<size_t>(i)];
    const auto count = static_cast<int32_t>(rewards.size());
    for (int32_t k = 0; k < count; ++k) {
      const auto& item = rewards[static_cast<size_t>(k)];
      if (!item) continue;
      // Right-aligned in steps of 25: three rewards start at 75, 50 and 25 from the right edge. A
      // null item is skipped but keeps its place.
      const int32_t x = list->width - 25 * count + 25 * k;
      ResourceUtils::DrawClientIconStretched(g, 53, 0, x, r + 2, 22, 22);
      if (const auto templ = item->GetItemTemplate())
        IconManager::DrawClientIconScaled(&g, templ->idIcon, 0, x + 12, r + 13, 95, 3);
      // CreateHandbookRewards clears isLock for rewards that show unbound, so those get no such
      // icon.
      if (item->isLock) IconManager::DrawClientIconScaled(&g, 44, 0, x + 2, r + 4, 80, 20);
    }
  }
  EndScrollView(g);
  // The bar stands beside the list, in the window's own coordinates: it is placed from the list's
  // position itself.
  list->PaintScrollBar(g, -4, -10);
}

void ActivityWindow::PaintGuideDetail(Graphics& g, int32_t tab) {
  const bool handbook = tab == HandbookTab;
  const auto& titles = handbook ? handbookEntries[0] : strongerEntries[0];
  const int32_t entry = handbook ? selectedHandbookEntry : selectedStrongerEntry;
  // An entry out of range gives an empty title instead of reading past the list.
  const std::u16string title =
      entry >= 0 && entry < static_cast<int32_t>(titles.size()) ? titles[static_cast<size_t>(entry)] : u"";
  if (const auto header = TabView(tab, 2)) {
    BeginScrollView(g, *header);
    PaintFrame(g, 0, 0, header->width, 26, -17, 84, 5, 1, 1);
    // The header has a single row, so pressedIndex 0 means it is held down. The icon then moves
    // one pixel right and down and is drawn darkened.
    if (header->pressedIndex != 0) {
      GameFont::DrawPlainString(g, title, 22, 12, 0, White);
      IconManager::DrawClientIcon(g, 398, 0, header->width - 22, 4, 20);
    } else {
      GameFont::DrawPlainString(g, title, 22, 13, 0, White);
      // Must be paired with EndDarken, or what is painted next would be darkened too.
      g.BeginDarken(30);
      IconManager::DrawClientIcon(g, 398, 0, header->width - 21, 5, 20);
      g.EndDarken();
    }
    IconManager::DrawClientIcon(g, 396, 0, 6, 8, 20);
    EndScrollView(g);
  }
  if (const auto text = TabView(tab, 1)) {
    const auto& lines = handbook ? handbookLines : strongerLines;
    BeginScrollView(g, *text);
    for (int32_t l = 0; l < static_cast<int32_t>(lines.size()); ++l) {
      if (!text->IsItemVisible(l)) continue;
      // The step of 15 is the row height OpenGuideEntry gives the text view; if they differ, lines
      // and visibility checks drift apart.
      GameFont::DrawRichString(GameFont::regular, g, lines[static_cast<size_t>(l)], 2, l * 15 + 6, 0, White,
                               0);
    }
    EndScrollView(g);
    // Painted after EndScrollView for the same reason as the list's bar.
    text->PaintScrollBar(g, -12, -10);
  }
  // Rewards belong to the handbook; the other guide ends here.
  if (!handbook || entry < 0 || entry >= static_cast<int32_t>(handbookRewards.size())) return;
  const auto& rewards = handbookRewards[static_cast<size_t>(entry)];
  if (rewards.empty()) return;
  const int32_t top = GetContentTop() + height;
  GameFont::DrawPlainString(g, Caption::topUpSpinRewardPrefix, 16, top - 52, 0, White);
  for (size_t k = 0; k < rewards.size(); ++k) {
    if (!rewards[k]) continue;
    // Drawn in window coordinates, outside a scroll view. The 75 + 35 * k must agree with the tap
    // views made in CreateHandbookRewards, or taps would hit the wrong reward.
    SizedEntity::PaintItemSlotAlt(g, 75 + 35 * static_cast<int32_t>(k), top - 72, rewards[k],
                                  IsSelectedRewardItem(rewards[k]));
  }
}

}  // namespace Nuvero::Game
