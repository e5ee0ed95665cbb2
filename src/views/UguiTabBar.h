/*
 * Keeps the nodes of a tab bar next to the values last applied to them, which lets a refresh skip
 * work that would change nothing. Refresh takes the bar anew on each call and no pointer to it is
 * stored here. The accessors expose the inner nodes and pieces to callers, while creating and
 * growing them stays inside the class.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class ScrollView;
class TabBar;
class UiContainer;
class UguiDoubleBorder;
class UguiIcon;
class UguiLabel;

// A legacy horizontal tab bar in the retained layer: a highlight and a strip
// (fixed when the tabs fit, scrolling with the tabs when they overflow), a
// double border and one label per tab.
class UguiTabBar {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t HighlightIconId = 24;
  static constexpr int32_t StripIconId = 60;
  static constexpr int32_t StripHeight = 20;
  static constexpr int32_t StripInset = 2;
  static constexpr int32_t FitMargin = 4;
  static constexpr int32_t LabelFontType = 1;
  static constexpr int32_t SelectedLabelColor = -2560;
  static constexpr int32_t LabelColor = -1;
  static constexpr int32_t LabelY = 9;
  static constexpr int32_t PressedOffset = 1;

  // Whether a bar's owner shows unread counts (the tab list's values) after
  // its labels; installed by the chat.
  static std::function<bool(const UiContainer* owner)> showsUnreadCounts;

  // A highlight and strip pair sharing one y. Each half has its own visibility and its own applied
  // key, so a moved highlight does not stretch the strip again.
  class StripPieces {
   public:
    explicit StripPieces(Node* parent);
    void Refresh(bool shown, int32_t highlightX, int32_t stripX, int32_t y, int32_t tabWidth,
                 int32_t stripWidth);
    UguiIcon* Highlight() const { return highlight; }
    UguiIcon* Strip() const { return strip; }

   private:
    UguiIcon* highlight;
    UguiIcon* strip;
    // Holds x, y, width and zoom. The minimum integer as x is a value no ordinary layout produces,
    // so the first shown refresh applies the icon.
    std::array<int32_t, 4> appliedHighlight{std::numeric_limits<int32_t>::min(), 0, 0, 0};
    std::array<int32_t, 4> appliedStrip{std::numeric_limits<int32_t>::min(), 0, 0, 0};
  };

  class TabLabel {
   public:
    explicit TabLabel(UguiLabel* labelValue) : label(labelValue) {}
    UguiLabel* Label() const { return label; }
    void SetText(const std::u16string& text, int32_t count);

   private:
    UguiLabel* label;
    // Compared by address only and never dereferenced, so it may outlast the string it pointed to.
    const std::u16string* baseText = nullptr;
    std::u16string baseCopy;
    int32_t counter = 0;
    std::u16string shown;
  };

  static std::unique_ptr<UguiTabBar> Create(Node* parent, const std::string& name);
  UguiTabBar(Node* parent, const std::string& name);
  // Defined in the source file because UguiDoubleBorder is only forward declared here, and
  // destroying the unique_ptr needs its full type.
  ~UguiTabBar();

  Node* Root() const { return root; }
  void SetVisible(bool visible);
  void Refresh(const TabBar* bar);
  static bool IsTabVisible(const ScrollView& strip, int32_t index);
  static int32_t SlotY(const TabBar& bar, int32_t index);

  StripPieces& FitPieces() { return fitPieces; }
  StripPieces& ScrollPieces() { return *scrollPieces; }
  Node* Viewport() const { return viewport; }
  Node* Content() const { return content; }
  const std::vector<TabLabel>& Labels() const { return labels; }

 private:
  void RefreshLabels(const TabBar& bar, const ScrollView& strip, const std::vector<std::u16string>& tabLabels,
                     int32_t tabWidth, int32_t selected);

  // Declaration order is construction order: root must precede the pieces and nodes built under
  // it, viewport must precede content, and content must precede scrollPieces.
  Node* root;
  StripPieces fitPieces;
  std::unique_ptr<UguiDoubleBorder> border;
  Node* viewport;
  Node* content;
  std::unique_ptr<StripPieces> scrollPieces;
  std::vector<TabLabel> labels;
};

}  // namespace Nuvero::Game
