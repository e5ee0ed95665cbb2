/*
 * Draws the server list from the window's current state, keeping one retained row per server
 * index. RefreshContent updates the tabs and the scroll area, then shows and fills the rows that
 * meet the viewport and hides the others. Rows are created when first needed and stay until
 * BuildContent clears them, each caching the texts it last used. BuildContent has to run first,
 * because RefreshContent dereferences the tab bar and scroll area it creates.
 */
#include "views/UguiServerListView.h"

#include <algorithm>
#include <iterator>

#include "data/Caption.h"
#include "data/Server.h"
#include "render/GameFont.h"
#include "ui/ScrollView.h"
#include "views/UguiLabel.h"
#include "views/UguiRichText.h"

namespace Nuvero::Game {

using Localization::Caption;

UguiServerListView::ServerRow::ServerRow(Node* content, int32_t index)
    : UguiListRow(content, "server" + std::to_string(index)),
      Tag(UguiRichText::Create(Group, "tag", GameFont::regular)) {}

void UguiServerListView::BuildContent(Node* content) {
  rows.clear();
  groupTabs = UguiVerticalTabBar::Create(content, "groups");
  serverArea = UguiScrollArea::Create(content, "servers");
}

void UguiServerListView::RefreshFrame(ServerListWindow&) {
  SetFrame(Caption::server, TitleCenter);
}

void UguiServerListView::RefreshContent(ServerListWindow& window) {
  groupTabs->Refresh(window.tabBar.get(), TabPanelImage);
  const auto view = window.SelectedListView();
  serverArea->Refresh(view.get());
  const auto* servers = window.SelectedServers();
  // A missing view or server list counts as 0 rows, and taking the smaller count keeps the index
  // inside the vector.
  const int32_t n = view && servers ? std::min(view->itemCount, static_cast<int32_t>(servers->size())) : 0;
  for (int32_t i = 0; i < n; ++i) {
    const auto& server = (*servers)[static_cast<size_t>(i)];
    if (server && IntersectsViewport(*view, i * view->itemSize, view->itemSize)) {
      // Position in the pool equals server index, so gaps are filled with hidden rows: if server 5
      // is the first one visible, rows 0 to 5 are created and just row 5 is shown.
      while (static_cast<int32_t>(rows.size()) <= i) {
        rows.push_back(std::make_unique<ServerRow>(serverArea->Content(), static_cast<int32_t>(rows.size())));
        rows.back()->SetVisible(false);
      }
      rows[static_cast<size_t>(i)]->SetVisible(true);
      RefreshRow(*rows[static_cast<size_t>(i)], *server, *view, i);
    } else if (i < static_cast<int32_t>(rows.size())) {
      rows[static_cast<size_t>(i)]->SetVisible(false);
    }
  }
  for (size_t i = static_cast<size_t>(std::max(n, 0)); i < rows.size(); ++i) rows[i]->SetVisible(false);
}

bool UguiServerListView::IntersectsViewport(const ScrollView& view, int32_t rowTop, int32_t rowHeight) {
  // Both tests are strict, so a row merely touching an edge is out: at offset 40, a row of height
  // 20 at top 20 gives 20 + 20 - 40 = 0.
  return rowTop + rowHeight - view.scrollOffset > 0 && rowTop - view.scrollOffset < view.height;
}

void UguiServerListView::RefreshRow(ServerRow& row, const Server& server, const ScrollView& view, int32_t i) {
  const int32_t size = view.itemSize;
  const int32_t top = i * size;
  row.SetFrame(0, top, view.width, size - 1, i == view.selectedIndex ? SelectedFill : RowFill);
  // NameShown forces the first write, since an empty name and status would equal the initial
  // cached strings.
  if (!row.NameShown || server.name != row.NameSource || server.STR_STATUS != row.StatusSource) {
    row.NameShown = true;
    row.NameSource = server.name;
    row.StatusSource = server.STR_STATUS;
    row.Name->SetText(server.GetName());
  }
  const int32_t p = i == view.pressedIndex ? 1 : 0;
  row.Name->SetPosition(NameX + p, top + p + size / 2);
  const int32_t tag = TagIndexOf(row, server);
  row.Tag->SetVisible(tag >= 0);
  if (tag >= 0)
    row.Tag->Set(server.TEXT, view.width - TagInset, top + size / 2, UguiDraw::AlignRight, TagColor(tag));
}

int32_t UguiServerListView::TagIndexOf(ServerRow& row, const Server& server) {
  // TagKnown lets a cached negative index, meaning no tag to show, count as a hit too.
  if (row.TagKnown && row.TagCaptions == &Caption::serverTags && row.TagSource == server.TEXT)
    return row.TagIndex;
  row.TagKnown = true;
  row.TagSource = server.TEXT;
  row.TagCaptions = &Caption::serverTags;
  row.TagIndex = ServerListWindow::TagIndex(server);
  return row.TagIndex;
}

int32_t UguiServerListView::TagColor(int32_t index) {
  return index >= 0 && index < static_cast<int32_t>(std::size(TagColors)) ? TagColors[index] : -1;
}

}  // namespace Nuvero::Game
