#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/events/views/UguiRankingRow.h"
#include "features/events/views/UguiRankingRowPool.h"
#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class ScrollView;
class UguiLabel;
class UguiPanelFrame;
class UguiScrollArea;
class UguiScrollBar;

// One list of a ranking-style view: a framed header band of column titles above the window's
// scroll view, pooled rows of centred cells that scroll with it and an optional scroll bar. Each
// frame: Begin, then (with a list view) the Header calls in column order, one Row per visible
// item with its cells set and ShowScrollBar or HideScrollBar; then End, also without a list view.
class UguiRankingList {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t PanelFillIconId = -11;
  static constexpr int32_t HeaderColor = static_cast<int32_t>(0xFFFFE6A8u);
  static constexpr int32_t CornerIconId = 55;
  static constexpr int32_t EdgeIconId = 56;
  static constexpr int32_t HeaderHeight = 28;
  static constexpr int32_t HeaderTextY = -15;

  static std::unique_ptr<UguiRankingList> Create(Node* parent, const std::string& name);
  UguiRankingList(Node* parent, const std::string& name);
  ~UguiRankingList();

  Node* Root() const { return root; }
  Node* HeaderGroup() const { return header; }
  UguiPanelFrame& HeaderFrame() const { return *headerFrame; }
  const std::vector<UguiLabel*>& HeaderLabels() const { return headerLabels; }
  UguiScrollArea& Area() const { return *area; }
  UguiRankingRowPool<std::unique_ptr<UguiRankingRow>>& Rows() { return rows; }
  UguiScrollBar* ScrollBar() const { return scrollBar.get(); }

  // A null list view hides the whole list.
  void Begin(ScrollView* listView, int32_t headerFillIconId);
  void Header(const std::u16string& caption, int32_t x, int32_t argb);
  // The row of list item `index`, its selection bar over the whole list width.
  UguiRankingRow& Row(int32_t index, bool selected);
  UguiRankingRow& Row(int32_t index, bool selected, int32_t selectionX, int32_t selectionWidth);
  void ShowScrollBar(int32_t offsetX, int32_t offsetY);
  void HideScrollBar();
  void End();

 private:
  Node* root;
  Node* header;
  std::unique_ptr<UguiPanelFrame> headerFrame;
  std::vector<UguiLabel*> headerLabels;
  std::unique_ptr<UguiScrollArea> area;
  UguiRankingRowPool<std::unique_ptr<UguiRankingRow>> rows;
  std::unique_ptr<UguiScrollBar> scrollBar;
  ScrollView* view = nullptr;
  size_t usedHeaders = 0;
};

}  // namespace Nuvero::Game
