/*
 * Build creates the widgets once, and each Refresh then moves window and game state into them.
 * Positions and captions are set every time, while row texts are composed again only when their
 * source values differ from a remembered copy. The territory rows are fixed in number, one per map
 * id, and the clan rows grow with the list and are hidden when spare. Both lists come from the
 * current GameScreen, so without one the territories show as unowned and the clan list is left
 * out.
 */
#include "features/quests/views/UguiMapTerritoryPage.h"

#include "data/Caption.h"
#include "game/GameScreen.h"
#include "render/GameFont.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiRichText.h"
#include "views/UguiScrollArea.h"
#include "views/UguiScrollBar.h"
#include "views/UguiShapes.h"

namespace Nuvero::Game {

using Localization::Caption;

// The built flag covers a first call with no owner: appliedOwner is already empty then, so the
// comparison alone would see no change and text would stay blank. The map id is not compared, so a
// line has to be given the same map on every call.
void UguiMapTerritoryPage::TerritoryLine::Refresh(int32_t mapId, const std::u16string* owner, int32_t x,
                                                  int32_t y) {
  // An empty optional differs from every string, so going from no owner to a clan with an empty
  // name still counts as a change.
  const bool ownerChanged = owner == nullptr ? appliedOwner.has_value() : appliedOwner != *owner;
  if (!built || ownerChanged) {
    built = true;
    if (owner != nullptr) {
      appliedOwner = *owner;
    } else {
      appliedOwner.reset();
    }
    text = MapWindow::TerritoryText(mapId, owner);
  }
  label->Set(&text, x, y, UguiDraw::AlignLeft, owner != nullptr ? OwnedColor : NeutralColor);
}

UguiMapTerritoryPage::UguiMapTerritoryPage() : UguiTabPage<MapWindow>("territory", TerritoryTab) {}

// Defined here because the header only forward-declares the widget types, and unique_ptr needs the
// complete types to delete them.
UguiMapTerritoryPage::~UguiMapTerritoryPage() = default;

// Must run before Refresh, which uses these widgets without null checks. The row vectors are
// cleared because they hold raw pointers to labels under the previous page.
void UguiMapTerritoryPage::Build(Node* page) {
  territoryArea = UguiScrollArea::Create(page, "territories");
  territoryLines.clear();
  for (size_t i = 0; i < TerritoryMapIds().size(); ++i) {
    TerritoryLine line;
    line.label =
        UguiRichText::Create(territoryArea->Content(), "territory" + std::to_string(i), GameFont::small);
    territoryLines.push_back(std::move(line));
  }
  territoryScrollBar = UguiScrollBar::Create(page, "territoryScrollBar");
  statisticsPanel = UguiPanelFrame::Create(page, "statisticsPanel");
  statistics = UguiRichText::Create(page, "statistics", GameFont::small);
  clanArea = UguiScrollArea::Create(page, "clans");
  clanLines.clear();
  // Cleared together with clanLines, since both are read with the same index.
  appliedClanLines.clear();
  clanScrollBar = UguiScrollBar::Create(page, "clanScrollBar");
  guide =
      UguiDraw::Text(page, "guide", *GameFont::small, Caption::guide, 0, 0, UguiDraw::AlignLeft, GuideColor);
  // Has no length yet; Refresh sets the ends once the caption is measured.
  guideUnderline = UguiLine::Create(page, "guideUnderline", GuideColor, 0, 0, 0, 0);
}

void UguiMapTerritoryPage::Refresh(MapWindow& window) {
  const int32_t w = window.width;
  const int32_t top = window.GetContentTop();
  const int32_t ch = window.GetContentHeight();
  const auto& views = window.TerritoryViews();
  territoryArea->Refresh(views[TerritoryListIndex].get());
  RefreshTerritoryLines();
  territoryScrollBar->Refresh(views[TerritoryListIndex].get(), TerritoryScrollBarOffsetX, ScrollBarOffsetY);

  // With a window 300 wide the panel starts at 300 - 93 - 4 = 203 and ends at 295. Its bottom is
  // top + 11 + ch - 27, which is 16 above the end of the content.
  statisticsPanel->Set(w - PanelRightInset - PanelMargin, top + PanelTopOffset, PanelWidth,
                       ch - PanelHeightTrim, PanelFillIconId, PanelCornerIconId, PanelEdgeIconId, PanelInset,
                       PanelInset);
  const auto& stats = views[ClanListIndex];
  statistics->SetVisible(stats != nullptr);
  if (stats) {
    // Centred on the clan list's own width, not on the panel.
    statistics->Set(&Caption::statistics, stats->cx + stats->width / 2, top + StatisticsOffsetY,
                    UguiDraw::AlignCenter, StatisticsColor);
  }
  const auto game = GameScreen::GetInstanceOrNull();
  // The list needs a game, at least one count and a view; the title above depends on the view
  // alone.
  if (!game || game->clanTerritoryCounts.empty() || !stats) {
    clanArea->Refresh(nullptr);
    clanScrollBar->SetVisible(false);
  } else {
    clanArea->Refresh(stats.get());
    RefreshClanLines(game->clanTerritoryCounts);
    clanScrollBar->Refresh(stats.get(), ClanScrollBarOffsetX, ScrollBarOffsetY);
  }

  const int32_t guideX = w - GuideRightInset - PanelMargin;
  const int32_t guideY = top + ch - GuideBottomInset;
  // Set again on each refresh, so that the text and the underline measured below follow the same
  // caption.
  guide->SetText(Caption::guide);
  guide->SetPosition(guideX, guideY);
  const int32_t underlineY = guideY + GuideUnderlineOffsetY;
  guideUnderline->Set(guideX, underlineY, guideX + GameFont::GetWidth(GameFont::small, Caption::guide),
                      underlineY);
}

void UguiMapTerritoryPage::RefreshTerritoryLines() {
  const auto game = GameScreen::GetInstanceOrNull();
  const auto& ids = TerritoryMapIds();
  for (size_t i = 0; i < territoryLines.size() && i < ids.size(); ++i) {
    const std::u16string* owner = nullptr;
    if (game) {
      // The search doesn't stop at a match, so the last entry for a map wins. Here mapIdOrCount is
      // a map id, and owner points into the entry; the line keeps its own copy of the name.
      for (const auto& entry : game->territoryOwners)
        if (entry && entry->mapIdOrCount == ids[i]) owner = &entry->clanName;
    }
    territoryLines[i].Refresh(ids[i], owner, LineX, LineY + LineHeight * static_cast<int32_t>(i));
  }
}

// Rows and their applied records are added in pairs before the loop, so the reference taken into
// appliedClanLines stays valid while rows are filled.
void UguiMapTerritoryPage::RefreshClanLines(const std::vector<std::shared_ptr<ClanTerritory>>& counts) {
  while (clanLines.size() < counts.size()) {
    clanLines.push_back(UguiRichText::Create(clanArea->Content(), "clan" + std::to_string(clanLines.size()),
                                             GameFont::small));
    appliedClanLines.emplace_back();
  }
  size_t j = 0;
  for (const auto& entry : counts) {
    // A null entry takes no row, so the rows stay without gaps: for A, null, B the clan B gets row
    // 1 at y 6 + 13 = 19. The index j can't pass the number of entries.
    if (!entry) continue;
    AppliedClanLine& applied = appliedClanLines[j];
    // Here mapIdOrCount is the number of territories. The name and count are compared as well as
    // the address, because an entry can change in place or a new one can reuse an old address.
    if (applied.entry != entry.get() || applied.clanName != entry->clanName ||
        applied.count != entry->mapIdOrCount) {
      applied.entry = entry.get();
      applied.clanName = entry->clanName;
      applied.count = entry->mapIdOrCount;
      applied.text = MapWindow::ClanTerritoryText(entry->clanName, entry->mapIdOrCount);
    }
    clanLines[j]->SetVisible(true);
    clanLines[j]->Set(&applied.text, ClanLineX, ClanLineY + LineHeight * static_cast<int32_t>(j),
                      UguiDraw::AlignLeft, ClanColor);
    ++j;
  }
  // Rows left from a longer list are hidden and kept for later use.
  for (; j < clanLines.size(); ++j) clanLines[j]->SetVisible(false);
}

}  // namespace Nuvero::Game
