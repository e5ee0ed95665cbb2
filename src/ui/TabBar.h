#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/SizedEntity.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/SlideInAnimator.h"

namespace Nuvero::Game {

class Graphics;
class UiContainer;
class UiControl;

using TabControlLists = std::vector<std::vector<std::shared_ptr<UiControl>>>;

// A horizontal row of equal text tabs, 23 high. Each tab owns the controls
// shown while it is selected; only those are in the owner's control list.
class TabBar : public SizedEntity {
 public:
  TabBar(std::shared_ptr<OptionList> tabList, int32_t x, int32_t y, int32_t width, int32_t unusedHeight,
         int32_t tabWidth, UiContainer* ownerContainer);
  TabBar(std::shared_ptr<OptionList> tabList, int32_t x, int32_t y, int32_t width, int32_t unusedHeight,
         int32_t tabWidth, UiContainer* ownerContainer, bool unusedFlag);

  void Init(std::shared_ptr<OptionList> tabList, int32_t x, int32_t y, int32_t width, int32_t height,
            int32_t tabWidth, UiContainer* ownerContainer, bool offsetIntro);
  UiContainer* Owner() const { return owner; }
  void Update();
  TouchRegion CreateTouchRegion();
  void SelectTab(int32_t tabIndex);
  void AddTabControl(std::shared_ptr<UiControl> control, int32_t tabIndex);
  void AddControlsToFirstTab(const std::vector<std::shared_ptr<UiControl>>& list, int32_t unusedTab);
  void CollectTabControls(std::vector<std::shared_ptr<UiControl>>& result) const;
  void DetachAllTabControls();
  void SetTabControlsHidden(bool hidden);
  int32_t GetBottom() const { return cy + height; }
  void Paint(Graphics& g);
  // The length of a strip of `count` tabs of `tabWidth` in a bar `width` wide.
  static int32_t StripLength(int32_t count, int32_t tabWidth, int32_t width);
  bool TabsFit() const;
  // The chat windows' tabs show their unread count after the label: "Thế giới (3)".
  static bool ShowsUnreadCounts(const UiContainer* owner);
  // The label as painted: with " (n)" for a count above 0 where the owner shows counts.
  std::u16string ShownLabel(int32_t tabIndex) const;

  std::shared_ptr<ScrollView> tabStrip;
  std::shared_ptr<OptionList> tabs;
  std::unique_ptr<SlideInAnimator> introAnimator;
  TabControlLists tabControls;
  UiContainer* owner = nullptr;
};

// A column of icon tabs with one- or two-line labels down a window's left
// side; it also paints the content panel beside it.
class VerticalTabBar : public SizedEntity {
 public:
  static constexpr int32_t TabSize = 33;

  VerticalTabBar(std::shared_ptr<OptionList> tabList, int32_t windowWidth, int32_t unusedX, int32_t y,
                 int32_t unusedWidth, int32_t height, int32_t listHeight, UiContainer* ownerContainer);

  int32_t OwnerWidth() const { return ownerWidth; }
  int16_t TabImageId() const { return tabImageId; }
  bool IsIntroRunning() const { return introAnimator && introAnimator->isRunning; }
  int32_t GetTabSlotX(int32_t tabIndex) const { return introAnimator->GetSlotX(tabIndex); }
  const std::vector<std::u16string>& GetTabLabelLines(int32_t tabIndex) const {
    return tabLabelLines[static_cast<size_t>(tabIndex)];
  }
  void Update();
  TouchRegion CreateTouchRegion();
  void DetachAllTabControls();
  void SelectTab(int32_t tabIndex);
  void AddTabControl(std::shared_ptr<UiControl> control, int32_t tabIndex);
  void AddTabControls(const std::vector<std::shared_ptr<UiControl>>& list, int32_t tabIndex);
  void SetTabControlsHidden(bool hidden);
  int32_t GetRight() const { return cx + width; }
  void Paint(Graphics& g, int32_t panelImageId);
  // A label as the tab shows it: wrapped, or split into two lines by its words.
  static std::vector<std::u16string> LabelLines(const std::u16string& label);

  std::shared_ptr<ScrollView> tabStrip;
  std::shared_ptr<OptionList> tabs;
  std::unique_ptr<SlideInAnimator> introAnimator;
  TabControlLists tabControls;
  UiContainer* owner = nullptr;
  int16_t tabImageId = 307;
  int32_t ownerWidth = 0;
  std::vector<std::vector<std::u16string>> tabLabelLines;
  std::vector<bool> tabBadges;
  std::vector<bool> hiddenTabs;
};

}  // namespace Nuvero::Game
