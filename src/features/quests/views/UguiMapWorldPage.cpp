/*
 * Draws a marker per world node and names for only the few that matter at the moment. Markers,
 * name texts and their widths are prepared in EnsureNodes and kept until the source lists, the
 * level prefix or the zoom change. Each Refresh then picks the names to show and takes pooled
 * labels for them. The picture is refreshed first, because its visible rectangle decides which
 * names are in reach.
 */
#include "features/quests/views/UguiMapWorldPage.h"

#include <algorithm>

#include "core/DecimalParser.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/MapTemplate.h"
#include "data/WorldMapNode.h"
#include "game/GameScreen.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"
#include "views/UguiScrollArea.h"

namespace Nuvero::Game {

using Localization::Caption;

UguiMapWorldPage::UguiMapWorldPage() : UguiTabPage<MapWindow>("worldMap", WorldMapTab) {}

UguiMapWorldPage::~UguiMapWorldPage() = default;

// Besides creating the widgets, this forgets everything remembered about earlier nodes, so that
// the next refresh with data fills the new page.
void UguiMapWorldPage::Build(Node* page) {
  picture = std::make_unique<UguiMapWindowPicture>(page);
  hint = UguiDraw::Text(page, "hint", *GameFont::regular, Caption::doubleTapMapToAutoFind, 0, 0,
                        UguiDraw::AlignCenter, HintColor);
  nodeArea = UguiScrollArea::Create(page, "nodes");
  nodeImageGroup = UguiDraw::Group(nodeArea->Content(), "images", 0, 0);
  labelGroup = UguiDraw::Group(nodeArea->Content(), "labels", 0, 0);
  // The factory reads labelGroup when a row is made, so that group has to exist before the first
  // label is taken.
  labels = UguiShopsRowPool<NodeLabel>(
      [this](int32_t) {
        auto row = std::make_unique<NodeLabel>();
        row->label = UguiDraw::Text(labelGroup, "label", *GameFont::regular, u"", 0, 0, UguiDraw::AlignCenter,
                                    SelectedColor);
        return row;
      },
      [](NodeLabel& row, bool visible) { UguiDraw::SetVisible(row.label->Node(), visible); });
  // These point to groups under the previous page and can't be used again.
  nodeGroups.clear();
  nodeLabels.clear();
  nodeLabelWidths.clear();
  builtNodes = nullptr;
  builtNodeCount = 0;
  builtTemplates = nullptr;
  builtTemplateCount = 0;
  builtLevelPrefix.clear();
  builtZoom = INT_MIN;
}

void UguiMapWorldPage::Refresh(MapWindow& window) {
  const auto view = window.MapViewAt(WorldMapTab);
  // Has to come before RefreshNodes, which reads the source rectangle set here.
  picture->Refresh(view.get());
  hint->SetText(Caption::doubleTapMapToAutoFind);
  hint->SetPosition(window.width / 2, window.height - HintBottomInset);
  nodeArea->Refresh(view.get());
  // The pass is opened and closed even without a view; no label is taken in it then.
  labels.Begin();
  if (view) RefreshNodes(window, *view);
  labels.End();
}

// A pooled row found for the node counts only while its label is active, since a hidden row may
// still be in the pool.
UguiLabel* UguiMapWorldPage::ShownLabel(int32_t node) const {
  const NodeLabel* row = labels.Find(node);
  return row != nullptr && row->label->Node()->ActiveSelf() ? row->label : nullptr;
}

void UguiMapWorldPage::RefreshNodes(const MapWindow& window, const ScrollView2D& view) {
  const auto& data = DataCenter::GetInstance();
  if (data.worldMapNodes.empty() || data.mapTemplates.empty()) return;
  EnsureNodes(data.worldMapNodes, data.mapTemplates, UguiDraw::Zoom());
  const auto game = GameScreen::GetInstanceOrNull();
  const bool blinkShows = MapWindow::CurrentMapLabelShows(data.gameTick);
  for (size_t i = 0; i < data.worldMapNodes.size() && i < nodeLabels.size(); ++i) {
    const auto& node = data.worldMapNodes[i];
    if (!node || !nodeLabels[i]) continue;
    // The margins keep names whose node lies just outside the visible part, as the text reaches
    // beyond its node. With a left edge of 200, a node at x 150 still passes and one at 149
    // doesn't.
    if (node->x < picture->SourceLeft() - LabelMarginX || node->x > picture->SourceRight() + LabelMarginX ||
        node->y < picture->SourceTop() - LabelMarginY || node->y > picture->SourceBottom() + LabelMarginY)
      continue;
    int32_t color = SelectedColor;
    // The selected node shows its name steadily. Another node shows one only if it is on the
    // player's map and the blink is in its visible phase, so a node that is both keeps the
    // selected colour and doesn't blink.
    if (static_cast<int32_t>(i) != window.selectedWorldNode) {
      if (!game || node->mapId != game->mapID || !blinkShows) continue;
      color = CurrentColor;
    }
    const int32_t w = nodeLabelWidths[i];
    // Keeps half the name plus 2 free at both ends: with w 61 and a view 240 wide, x stays within
    // 32 and 208. The upper limit is applied last and wins if the name is too wide for both.
    const int32_t x = std::min(std::max<int32_t>(node->x, w / 2 + LabelEdge), view.width - w / 2 - LabelEdge);
    // Keyed by node index, the same key that ShownLabel looks up.
    UguiLabel* label = labels.Take(static_cast<int32_t>(i)).label;
    label->SetText(*nodeLabels[i]);
    label->SetColor(color);
    label->SetPosition(x, node->y + LabelOffsetY);
  }
}

// Lists are compared by address and size, not by content, so an edit inside an unchanged list
// doesn't cause a new pass. The zoom isn't used in any calculation here; a new value only makes
// the groups be placed again.
void UguiMapWorldPage::EnsureNodes(const std::vector<std::shared_ptr<WorldMapNode>>& nodes,
                                   const std::vector<std::shared_ptr<MapTemplate>>& templates, int32_t zoom) {
  if (builtNodes == nodes.data() && builtNodeCount == nodes.size() && builtTemplates == templates.data() &&
      builtTemplateCount == templates.size() && builtLevelPrefix == Caption::levelPrefix && builtZoom == zoom)
    return;
  ++builds;
  builtNodes = nodes.data();
  builtNodeCount = nodes.size();
  builtTemplates = templates.data();
  builtTemplateCount = templates.size();
  builtLevelPrefix = Caption::levelPrefix;
  builtZoom = zoom;
  nodeLabels.clear();
  nodeLabelWidths.clear();
  const int32_t templateCount = static_cast<int32_t>(templates.size());
  for (size_t i = 0; i < nodes.size(); ++i) {
    // Marker groups are reused between passes, and only missing ones are created.
    if (i >= nodeGroups.size()) {
      Node* group = UguiDraw::Group(nodeImageGroup, "node" + std::to_string(i), 0, 0);
      UguiDraw::Image(
          group, "image", []() -> std::shared_ptr<GameImage> { return MapWindow::WorldNodeImage(); }, 0, 0,
          0);
      nodeGroups.push_back(group);
    }
    const auto& node = nodes[i];
    // The map id is used as an index into the templates, so it must lie from 0 to templateCount -
    // 1.
    const bool valid = node && node->mapId >= 0 && node->mapId < templateCount;
    UguiDraw::SetVisible(nodeGroups[i], valid);
    if (node) UguiDraw::MoveGroup(nodeGroups[i], node->x - NodeImageOffset, node->y - NodeImageOffset);
    if (!valid) {
      // An invalid node still gets an empty text and a zero width, so that index i means the same
      // node in every vector.
      nodeLabels.emplace_back();
      nodeLabelWidths.push_back(0);
      continue;
    }
    const auto& templ = templates[static_cast<size_t>(node->mapId)];
    // A missing template gives an empty name, and the level is added only above 0: name "Cave",
    // prefix "Lv" and level 12 give "Cave (Lv12)".
    std::u16string text = templ ? templ->name : u"";
    if (const int32_t level = MapWindow::MapLevelOf(node->mapId); level > 0)
      text += u" (" + Caption::levelPrefix + DecimalParser::ToText(level) + u")";
    // Measured before the next line moves the text away.
    nodeLabelWidths.push_back(GameFont::GetWidth(GameFont::regular, text));
    nodeLabels.emplace_back(std::move(text));
  }
  // After a change from 10 nodes to 7, groups 7 to 9 are hidden and kept.
  for (size_t i = nodes.size(); i < nodeGroups.size(); ++i) UguiDraw::SetVisible(nodeGroups[i], false);
}

}  // namespace Nuvero::Game
