/*
 * Declares the retained tab bar, its reusable rows and the layout constants they share. The bar
 * owns its rows and panel frame through unique pointers and refers to its nodes by raw pointer.
 * Refresh is the entry point for new data, while RefreshRow and RefreshLines are static steps that
 * work only on the row and values passed in.
 */
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/RetainedNode.h"
#include "platform/RetainedTypes.h"

namespace Nuvero::Game {

class ScrollView;
class UguiBadge;
class UguiIcon;
class UguiLabel;
class UguiPanelFrame;
class VerticalTabBar;

// A legacy vertical tab bar with the content panel beside it: a column of
// tab images with one- or two-line labels and badges, clipped to the strip
// while the intro slides the tabs in or when they overflow.
class UguiVerticalTabBar {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t PanelCornerIconId = 55;
  static constexpr int32_t PanelEdgeIconId = 56;
  static constexpr int32_t PanelGap = 1;
  static constexpr int32_t PanelY = 6;
  // Taken off the owner width together with the tab width to size the panel.
  static constexpr int32_t PanelWidthTrim = 8;
  static constexpr int32_t PanelHeightTrim = 12;
  // Height held back when testing whether the tabs fit. It affects the decision to clip, not the
  // position of any tab.
  static constexpr int32_t ListMargin = 20;
  static constexpr int32_t ClipExtraWidth = 6;
  static constexpr int32_t LabelFontType = 2;
  // The literal is above the int32_t maximum, so it is written unsigned and cast, which gives a
  // negative value with the same bits.
  static constexpr int32_t SelectedLabelColor = static_cast<int32_t>(0xFF05564Du);
  static constexpr int32_t LabelColor = static_cast<int32_t>(0xFF562505u);
  static constexpr int32_t SelectedTint = static_cast<int32_t>(0xFFD3A029u);
  static constexpr int32_t LineSpacing = 10;
  // Half of LineSpacing, which keeps a two-line label centred on the one-line position. Change the
  // two together.
  static constexpr int32_t TwoLineLift = 5;
  // Added to both x and y of the label lines while an unselected tab is pressed.
  static constexpr int32_t PressedOffset = 1;
  static constexpr int32_t BadgeRightInset = 28;
  static constexpr int32_t BadgeY = 3;

  // The nodes of one tab plus a record of the icon state last applied. RefreshRow and RefreshLines
  // change that state through the references returned by Lines and AppliedImage.
  class TabRow {
   public:
    TabRow(Node* parent, int32_t index);
    Node* Group() const { return group; }
    UguiIcon* Image() const { return image; }
    Node* LineGroup() const { return lineGroup; }
    std::vector<UguiLabel*>& Lines() { return lines; }
    UguiBadge* Badge() const { return badge; }
    std::array<int32_t, 4>& AppliedImage() { return appliedImage; }

   private:
    // Must stay declared before the other nodes, because their initializers use it as parent.
    Node* group;
    UguiIcon* image;
    Node* lineGroup;
    std::vector<UguiLabel*> lines;
    UguiBadge* badge;
    // The key is image id, x, y and zoom. The minimum value stands for nothing applied yet, so the
    // first visible refresh sets the icon for any other image id.
    std::array<int32_t, 4> appliedImage{std::numeric_limits<int32_t>::min(), 0, 0, 0};
  };

  static std::unique_ptr<UguiVerticalTabBar> Create(Node* parent, const std::string& name);
  UguiVerticalTabBar(Node* parent, const std::string& name);
  ~UguiVerticalTabBar();

  Node* Root() const { return root; }
  UguiPanelFrame* Panel() const { return panel.get(); }
  void SetVisible(bool visible);
  void Refresh(const VerticalTabBar* bar, int32_t panelImageId);
  static void RefreshRow(const VerticalTabBar& bar, const ScrollView& strip, TabRow& row, int32_t index,
                         int32_t count);
  static void RefreshLines(TabRow& row, const std::vector<std::u16string>* lines, int32_t textY,
                           int32_t centerX, bool selected, bool pressed);
  static bool IsHidden(const VerticalTabBar& bar, int32_t index);
  std::vector<std::unique_ptr<TabRow>>& Rows() { return rows; }
  Node* Viewport() const { return viewport; }

 private:
  // Declaration order matters from here to content: the panel and viewport are built under root,
  // and content under viewport.
  Node* root;
  std::unique_ptr<UguiPanelFrame> panel;
  Node* viewport;
  Node* content;
  // The position in this vector is the tab index. The pool grows to the largest tab count seen and
  // does not shrink.
  std::vector<std::unique_ptr<TabRow>> rows;
};

}  // namespace Nuvero::Game
