/*
 * Declares the page together with its cache of node texts and the values that cache was built
 * from. The vectors for groups, texts and widths share the node's index, while the visible names
 * live in a separate pool keyed by that index.
 */
#pragma once

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/quests/MapWindow.h"
#include "features/quests/views/UguiMapWindowPicture.h"
#include "features/shops/views/UguiShopsRowPool.h"
#include "views/UguiTabbedWindowView.h"

namespace Nuvero::Game {

class MapTemplate;
class UguiLabel;
class UguiScrollArea;
class WorldMapNode;

// The world map's tab: the world picture, a marker on every map's node, the name of the selected
// node and the blinking name of the player's map.
class UguiMapWorldPage : public UguiTabPage<MapWindow> {
 public:
  static constexpr int32_t WorldMapTab = 1;
  static constexpr int32_t HintBottomInset = 11;
  static constexpr int32_t HintColor = static_cast<int32_t>(0xFFFFE6A8u);
  // Shifts the marker up and left of its node: a node at (50, 80) gets its group at (48, 78).
  static constexpr int32_t NodeImageOffset = 2;
  // How far outside the visible picture a node may lie and still have its name shown, here
  // sideways and below in height.
  static constexpr int32_t LabelMarginX = 50;
  static constexpr int32_t LabelMarginY = 14;
  // Space kept between a name and either end of the allowed width.
  static constexpr int32_t LabelEdge = 2;
  static constexpr int32_t LabelOffsetY = -1;
  // Wins over CurrentColor when the selected node is also on the player's map.
  static constexpr int32_t SelectedColor = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t CurrentColor = static_cast<int32_t>(0xFF00FFFFu);
  static constexpr int32_t BlinkPeriod = 20;
  static constexpr int32_t BlinkVisibleTicks = 8;

  // A pooled node name.
  struct NodeLabel {
    // Set when the pool makes the row; a plain pointer that the row doesn't delete.
    UguiLabel* label = nullptr;
  };

  UguiMapWorldPage();
  ~UguiMapWorldPage() override;

  void Build(Node* page) override;
  void Refresh(MapWindow& window) override;

  UguiMapWindowPicture* Picture() const { return picture.get(); }
  UguiLabel* Hint() const { return hint; }
  UguiScrollArea* NodeArea() const { return nodeArea.get(); }
  const std::vector<Node*>& NodeGroups() const { return nodeGroups; }
  const std::vector<std::optional<std::u16string>>& NodeLabelTexts() const { return nodeLabels; }
  const std::vector<int32_t>& NodeLabelWidths() const { return nodeLabelWidths; }
  // The shown label of node i, or none.
  UguiLabel* ShownLabel(int32_t node) const;
  // Counts the passes that really rebuilt the nodes. Refreshes served from the cache leave it
  // unchanged, and Build doesn't reset it.
  int32_t Builds() const { return builds; }

 private:
  void RefreshNodes(const MapWindow& window, const ScrollView2D& view);
  // Cheap to call on each refresh: it returns at once if nothing it was built from has changed.
  void EnsureNodes(const std::vector<std::shared_ptr<WorldMapNode>>& nodes,
                   const std::vector<std::shared_ptr<MapTemplate>>& templates, int32_t zoom);

  std::unique_ptr<UguiMapWindowPicture> picture;
  UguiLabel* hint = nullptr;
  std::unique_ptr<UguiScrollArea> nodeArea;
  Node* nodeImageGroup = nullptr;
  Node* labelGroup = nullptr;
  UguiShopsRowPool<NodeLabel> labels;
  // Can be longer than the node list, as surplus groups are hidden and not removed.
  std::vector<Node*> nodeGroups;
  // An empty optional marks a missing node or one with a map id out of range; an empty string is a
  // valid node without a name.
  std::vector<std::optional<std::u16string>> nodeLabels;
  // Measured once per rebuild, so that placing a name doesn't need to measure it on each refresh.
  std::vector<int32_t> nodeLabelWidths;
  // What the node groups and label texts were made from.
  const std::shared_ptr<WorldMapNode>* builtNodes = nullptr;
  size_t builtNodeCount = 0;
  const std::shared_ptr<MapTemplate>* builtTemplates = nullptr;
  size_t builtTemplateCount = 0;
  // Part of the comparison because the prefix is written into the texts, which go stale when the
  // caption changes.
  std::u16string builtLevelPrefix;
  // INT_MIN stands for nothing built yet.
  int32_t builtZoom = INT_MIN;
  int32_t builds = 0;
};

}  // namespace Nuvero::Game
