/*
 * Mirrors the tabs of a TabbedWindow as retained headers inside a scroll area. Each Refresh reads
 * the window afresh, adds headers until there is one per label, then places or hides each by its
 * index. The stretched image is set again only when its inputs change, while label and badge are
 * updated on every pass.
 */
#include "views/UguiWindowTabStrip.h"

#include "render/Graphics.h"
#include "ui/ScrollView.h"
#include "ui/TabbedWindow.h"
#include "views/UguiBadge.h"
#include "views/UguiDraw.h"
#include "views/UguiFontLabel.h"
#include "views/UguiIcon.h"
#include "views/UguiPanelDraw.h"
#include "views/UguiScrollArea.h"

namespace Nuvero::Game {

namespace {
std::shared_ptr<Engine::Rendering::ScaledFont> LabelFont() {
  return Graphics::GetSeagullFontScaled(UguiWindowTabStrip::LabelFontPercent);
}
}  // namespace

std::unique_ptr<UguiWindowTabStrip> UguiWindowTabStrip::Create(Node* parent, const std::string& name) {
  return std::make_unique<UguiWindowTabStrip>(parent, name);
}

UguiWindowTabStrip::UguiWindowTabStrip(Node* parent, const std::string& name)
    : root(UguiDraw::Group(parent, name, 0, 0)), area(UguiScrollArea::Create(root, "strip")) {}

UguiWindowTabStrip::~UguiWindowTabStrip() = default;

void UguiWindowTabStrip::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

// A missing list, or an index past its end, counts as not flagged, so the hidden and badge lists
// may be shorter than the labels.
bool UguiWindowTabStrip::IsFlagged(const std::vector<bool>* flags, int32_t index) {
  if (flags == nullptr || index < 0 || static_cast<size_t>(index) >= flags->size()) return false;
  return (*flags)[static_cast<size_t>(index)];
}

void UguiWindowTabStrip::Refresh(const TabbedWindow& window) {
  const ScrollView* strip = window.tabStrip.get();
  const OptionList* tabs = window.tabs.get();
  // Headers already built are kept for when tabs come back.
  if (strip == nullptr || tabs == nullptr || tabs->labels.empty()) {
    SetVisible(false);
    return;
  }
  SetVisible(true);
  area->Refresh(strip);
  const auto count = static_cast<int32_t>(tabs->labels.size());
  while (static_cast<int32_t>(headers.size()) < count) {
    Header header;
    header.Group = UguiDraw::Group(area->Content(), "tab" + std::to_string(headers.size()), 0, 0);
    header.Image = UguiPanelDraw::NewIcon(header.Group, "image");
    header.Label = UguiFontLabel::Create(header.Group, "label", LabelFont);
    header.Badge = UguiDraw::Badge(header.Group, "badge", 0, 0);
    headers.push_back(header);
  }
  const int32_t s = strip->itemSize;
  // itemSize is the step between tabs and the spacing is taken from the width. With 60 and 4, tab
  // 2 starts at x = 120, is 56 wide and has its label centred on 148.
  const int32_t w = s - window.tabSpacing;
  const int32_t z = UguiPanelDraw::Zoom();
  for (size_t n = 0; n < headers.size(); ++n) {
    Header& header = headers[n];
    const auto i = static_cast<int32_t>(n);
    // Testing the count first hides surplus headers and keeps labels[n] below in range. A hidden
    // tab still takes up its step, because x depends on the index alone.
    const bool visible = i < count && !IsFlagged(&window.hiddenTabs, i);
    UguiDraw::SetVisible(header.Group, visible);
    if (!visible) continue;
    const int32_t x = i * s;
    const int32_t image = i == tabs->selectedIndex ? SelectedTabImageId : TabImageId;
    const std::array<int32_t, 4> now{image, x, w, z};
    if (now != header.AppliedImage) {
      header.AppliedImage = now;
      UguiPanelDraw::SetStretched(header.Image, image, 0, x, HeaderY, w, HeaderHeight);
    }
    // A press shifts the label right and down; image and badge stay in place.
    const int32_t p = i == strip->pressedIndex ? PressedOffset : 0;
    header.Label->Set(tabs->labels[n], x + w / 2 + p, LabelY + p, 2, LabelColor);
    const bool badge = IsFlagged(&window.tabBadges, i);
    UguiDraw::SetVisible(header.Badge->Node(), badge);
    // Measured back from the tab's right edge, so the badge follows the tab's width.
    if (badge) header.Badge->SetPosition(x + w - BadgeInset, BadgeY);
  }
}

}  // namespace Nuvero::Game
