/*
 * Lays out, scrolls and paints two kinds of tab row, one horizontal and one vertical, and swaps
 * controls in and out of the owning container as the selection changes. Controls are first stored
 * per tab; SelectTab then detaches those of all tabs and attaches the chosen tab's. The scroll
 * strip gives the visible items and the pressed one, while the intro animator gives each label's
 * or icon's offset. Painting works in screen coordinates taken from the owner's position, and
 * afterwards puts the caller's translation back.
 */
#include "ui/TabBar.h"

#include <algorithm>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "ui/Button.h"
#include "ui/ChatTabWindow.h"
#include "ui/RadioButton.h"
#include "ui/TabbedWindow.h"
#include "ui/TextBox.h"
#include "ui/UiContainer.h"

namespace Nuvero::Game {

namespace {
// Goes through the lists of all tabs, so the caller need not know which tab was attached.
void DetachFrom(UiContainer* owner, const TabControlLists& lists) {
  if (owner == nullptr) return;
  for (const auto& list : lists) {
    for (const auto& control : list) owner->RemoveControl(control.get());
  }
}

// An index outside the lists attaches nothing, so after a detach the owner is left with no tab
// controls.
void Attach(UiContainer* owner, const TabControlLists& lists, int32_t tabIndex) {
  if (owner == nullptr || tabIndex < 0 || tabIndex >= static_cast<int32_t>(lists.size())) return;
  for (const auto& control : lists[static_cast<size_t>(tabIndex)]) owner->controls.push_back(control);
}

void HideControls(const TabControlLists& lists, bool hidden, bool radioButtonsToo) {
  for (const auto& list : lists) {
    for (const auto& control : list) {
      // Radio buttons are included only on request: the vertical bar asks for them, the horizontal
      // one does not. Controls of kinds not tested here keep their state.
      if (dynamic_cast<Button*>(control.get()) != nullptr ||
          (radioButtonsToo && dynamic_cast<RadioButton*>(control.get()) != nullptr)) {
        control->SetHidden(hidden);
      } else if (dynamic_cast<TextBox*>(control.get()) != nullptr) {
        control->SetDisabled(hidden);  // text boxes grey out instead
      }
    }
  }
}

std::u16string Trim(const std::u16string& s) {
  const size_t first = s.find_first_not_of(u' ');
  // Text of spaces alone ends here, since substr would throw if it were given npos as its start.
  if (first == std::u16string::npos) return u"";
  return s.substr(first, s.find_last_not_of(u' ') - first + 1);
}

// Joins the words from `from` up to but not including `to`; the caller must keep `to` within the
// list.
std::u16string Join(const std::vector<std::u16string>& words, size_t from, size_t to) {
  std::u16string out;
  for (size_t i = from; i < to; ++i) {
    if (i > from) out += u' ';
    out += words[i];
  }
  return out;
}
}  // namespace

// ---- TabBar ----------------------------------------------------------------------

TabBar::TabBar(std::shared_ptr<OptionList> tabList, int32_t x, int32_t y, int32_t w, int32_t,
               int32_t tabWidth, UiContainer* ownerContainer) {
  Init(std::move(tabList), x, y, w, 23, tabWidth, ownerContainer, false);
}

TabBar::TabBar(std::shared_ptr<OptionList> tabList, int32_t x, int32_t y, int32_t w, int32_t,
               int32_t tabWidth, UiContainer* ownerContainer, bool) {
  Init(std::move(tabList), x, y, w, 23, tabWidth, ownerContainer, false);
}

int32_t TabBar::StripLength(int32_t count, int32_t tabWidth, int32_t w) {
  // The minimum of 1 keeps the division below from dividing by zero.
  const int32_t t = std::max(1, tabWidth);
  const int32_t length = count * t;
  // A strip that is too long is cut to whole tabs: 5 tabs of 60 in a bar 250 wide need 300 but
  // have 246, so the result is 240, or 4 tabs. The rest is reached by scrolling.
  return length > w - 4 ? (w - 4) / t * t : length;
}

void TabBar::Init(std::shared_ptr<OptionList> tabList, int32_t x, int32_t y, int32_t w, int32_t h,
                  int32_t tabWidth, UiContainer* ownerContainer, bool offsetIntro) {
  SetXY(x, y);
  SizedEntity::SetSize(w, h);
  owner = ownerContainer;
  // A null list becomes an empty one, so the other methods can read `tabs` without a check.
  tabs = tabList ? std::move(tabList) : std::make_shared<OptionList>();
  const auto n = static_cast<int32_t>(tabs->labels.size());
  tabStrip = std::make_shared<ScrollView>(0, 2, 2, StripLength(n, tabWidth, w), h - 3, tabWidth, n);
  introAnimator = std::make_unique<SlideInAnimator>(0, 0, offsetIntro ? 25 : 0, 2, 7, n);
  // The control lists and the animator's slots are sized by the labels present now; labels added
  // later would have neither.
  tabControls.assign(static_cast<size_t>(n), {});
}

void TabBar::Update() {
  tabStrip->UpdateScroll();
  introAnimator->Update();
}

TouchRegion TabBar::CreateTouchRegion() {
  return tabStrip->CreateRegion(tabs->actionId, cx, cy, owner);
}

void TabBar::SelectTab(int32_t tabIndex) {
  tabs->selectedIndex = tabIndex;
  // Detaching comes first so that selecting the shown tab again does not list its controls twice.
  DetachFrom(owner, tabControls);
  Attach(owner, tabControls, tabIndex);
}

void TabBar::AddTabControl(std::shared_ptr<UiControl> control, int32_t tabIndex) {
  // Only stores the control; it reaches the owner at the next SelectTab for this tab. An index
  // outside the tabs makes at() throw.
  tabControls.at(static_cast<size_t>(tabIndex)).push_back(std::move(control));
}

void TabBar::AddControlsToFirstTab(const std::vector<std::shared_ptr<UiControl>>& list, int32_t) {
  auto& first = tabControls.at(0);
  first.insert(first.end(), list.begin(), list.end());
}

void TabBar::CollectTabControls(std::vector<std::shared_ptr<UiControl>>& result) const {
  for (const auto& list : tabControls) result.insert(result.end(), list.begin(), list.end());
}

void TabBar::DetachAllTabControls() {
  DetachFrom(owner, tabControls);
}

void TabBar::SetTabControlsHidden(bool hidden) {
  HideControls(tabControls, hidden, false);
}

bool TabBar::TabsFit() const {
  // The 4 is the strip's inset of 2 on both sides, as in StripLength: 5 tabs of 60 fit from a
  // width of 304 up.
  return width - 4 >= tabStrip->itemSize * static_cast<int32_t>(tabs->labels.size());
}

void TabBar::Paint(Graphics& g) {
  if (owner == nullptr) return;
  const int32_t savedX = g.translateX, savedY = g.translateY;
  const int32_t t = tabStrip->itemSize;
  const auto n = static_cast<int32_t>(tabs->labels.size());
  const bool fits = TabsFit();
  // Translate adds to the current offset, so the old one is undone first and the next call then
  // sets an absolute position.
  g.Translate(-g.translateX, -g.translateY);
  g.Translate(owner->cx + cx, owner->cy + cy);
  // When all tabs fit, the highlight is drawn in the bar's own coordinates, hence the extra 2.
  // Otherwise it is drawn after BeginPaint, in the strip's coordinates, to move with the scrolled
  // tabs.
  if (fits) {
    ResourceUtils::DrawClientIconStrip(g, 24, 0, t * tabs->selectedIndex + 2, 2, t, 20, 0, 0);
    ResourceUtils::DrawClientIconStrip(g, 60, 0, 2, 2, width - 4, 20, 0, 0);
  }
  Utils::DrawDoubleBorder(g, width, height);
  const bool intro = introAnimator->isRunning;
  if (!intro && fits) {
    g.Translate(tabStrip->cx, tabStrip->cy);
  } else {
    tabStrip->BeginPaint(g, owner->cx + cx, owner->cy + cy, tabStrip->width, tabStrip->height);
    if (!fits) {
      ResourceUtils::DrawClientIconStrip(g, 24, 0, t * tabs->selectedIndex, 0, t, 20, 0, 0);
      ResourceUtils::DrawClientIconStrip(g, 60, 0, 0, 0, t * n, 20, 0, 0);
    }
  }
  for (int32_t i = 0; i < n; ++i) {
    if (!tabStrip->IsItemVisible(i)) continue;
    const std::u16string label = ShownLabel(i);
    const int32_t slotY = introAnimator->GetSlotY(i);
    if (i == tabs->selectedIndex) {
      GameFont::DrawString(GameFont::large, g, label, t * i + t / 2, slotY + 9, 2,
                           static_cast<int32_t>(0xFFFFF600u));
    } else {
      // A pressed tab's label shifts by 1 both ways. The selected tab, handled above, has no
      // pressed look.
      const int32_t p = i == tabStrip->pressedIndex ? 1 : 0;
      GameFont::DrawString(GameFont::large, g, label, t * i + t / 2 + p, slotY + 9 + p, 2,
                           static_cast<int32_t>(0xFFFFFFFFu));
    }
  }
  // The same condition as the BeginPaint branch above, so the clip is reset only where the strip's
  // painting was begun.
  if (intro || !fits) {
    g.Translate(-g.translateX, -g.translateY);
    g.ResetClip();
  }
  g.Translate(savedX - g.translateX, savedY - g.translateY);
}

bool TabBar::ShowsUnreadCounts(const UiContainer* owner) {
  return dynamic_cast<const ChatTabWindow*>(owner) != nullptr;
}

std::u16string TabBar::ShownLabel(int32_t tabIndex) const {
  const auto i = static_cast<size_t>(tabIndex);
  std::u16string label = tabs && i < tabs->labels.size() ? tabs->labels[i] : std::u16string();
  // `values` may be shorter than the labels; a tab without a value shows its plain label.
  if (ShowsUnreadCounts(owner) && i < tabs->values.size() && tabs->values[i] > 0) {
    const std::string digits = std::to_string(tabs->values[i]);
    label += u" (";
    label.append(digits.begin(), digits.end());
    label += u")";
  }
  return label;
}

// ---- VerticalTabBar ----------------------------------------------------------------

std::vector<std::u16string> VerticalTabBar::LabelLines(const std::u16string& label) {
  const std::u16string trimmed = Trim(label);
  auto words = TextExtensions::SplitWithoutTrailingEmpty(trimmed, u" ");
  // Labels of one or two words, or with a line break of their own, are wrapped by width. Longer
  // ones are split by word count: "A B C" gives "A" and "B C", while "A B C D E" gives "A B" and
  // "C D E".
  if (words.size() < 3 || label.find(u'\n') != std::u16string::npos) {
    return GameFont::WrapTextToArray(GameFont::large, label, 77);
  }
  if (words.size() == 3) return {words[0], Trim(Join(words, 1, 3))};
  return {Join(words, 0, 2), Trim(Join(words, 2, words.size()))};
}

VerticalTabBar::VerticalTabBar(std::shared_ptr<OptionList> tabList, int32_t windowWidth, int32_t, int32_t y,
                               int32_t, int32_t h, int32_t, UiContainer* ownerContainer)
    : tabs(tabList ? std::move(tabList) : std::make_shared<OptionList>()) {
  SetXY(1, y);
  SizedEntity::SetSize(87, h);
  ownerWidth = windowWidth;
  owner = ownerContainer;
  const auto n = static_cast<int32_t>(tabs->labels.size());
  int32_t stripHeight = n * TabSize;
  // Rounded down to whole tabs: with h 200, 7 tabs need 231 but have 180, so the strip is 165 high
  // and shows 5.
  if (stripHeight > h - 20) stripHeight = (h - 20) / TabSize * TabSize;
  tabStrip = std::make_shared<ScrollView>(1, 10, 10, 69, stripHeight, TabSize, n);
  introAnimator = std::make_unique<SlideInAnimator>(0, 0, 0, 16, 0, n);
  tabControls.assign(static_cast<size_t>(n), {});
  tabBadges.assign(static_cast<size_t>(n), false);
  hiddenTabs.assign(static_cast<size_t>(n), false);
  // The lines are worked out once here, so a label changed later needs its entry rebuilt to show.
  for (const auto& label : tabs->labels) tabLabelLines.push_back(LabelLines(label));
}

void VerticalTabBar::Update() {
  tabStrip->UpdateScroll();
  introAnimator->Update();
}

TouchRegion VerticalTabBar::CreateTouchRegion() {
  return tabStrip->CreateRegion(tabs->actionId, cx, cy, owner);
}

void VerticalTabBar::DetachAllTabControls() {
  DetachFrom(owner, tabControls);
}

void VerticalTabBar::SelectTab(int32_t tabIndex) {
  // A hidden tab cannot be selected, and the current one then stays. An index out of range passes
  // this test and leaves no tab's controls attached.
  if (tabIndex >= 0 && tabIndex < static_cast<int32_t>(hiddenTabs.size()) &&
      hiddenTabs[static_cast<size_t>(tabIndex)]) {
    return;
  }
  tabs->selectedIndex = tabIndex;
  DetachFrom(owner, tabControls);
  Attach(owner, tabControls, tabIndex);
}

void VerticalTabBar::AddTabControl(std::shared_ptr<UiControl> control, int32_t tabIndex) {
  tabControls.at(static_cast<size_t>(tabIndex)).push_back(std::move(control));
}

void VerticalTabBar::AddTabControls(const std::vector<std::shared_ptr<UiControl>>& list, int32_t tabIndex) {
  auto& tab = tabControls.at(static_cast<size_t>(tabIndex));
  tab.insert(tab.end(), list.begin(), list.end());
}

void VerticalTabBar::SetTabControlsHidden(bool hidden) {
  HideControls(tabControls, hidden, true);
}

void VerticalTabBar::Paint(Graphics& g, int32_t panelImageId) {
  if (owner == nullptr) return;
  const int32_t savedX = g.translateX, savedY = g.translateY;
  const int32_t s = TabSize;
  const auto n = static_cast<int32_t>(tabs->labels.size());
  const bool fits = height - 20 >= s * n;
  g.Translate(-g.translateX, -g.translateY);
  g.Translate(owner->cx + cx, owner->cy + cy);
  // The content panel is painted before the strip begins, so the strip's clip does not cut it. An
  // owner 300 wide gives it x 88 and width 205.
  PaintFrame(g, width + 1, 6, ownerWidth - width - 8, height - 12, panelImageId, 55, 56);
  const bool clipped = introAnimator->isRunning || !fits;
  if (clipped) {
    tabStrip->BeginPaint(g, owner->cx + cx, owner->cy + cy, tabStrip->width + 6, tabStrip->height);
  } else {
    tabStrip->BeginPaintUnclipped(g, owner->cx + cx, owner->cy + cy, tabStrip->width, tabStrip->height);
  }
  for (int32_t i = 0; i < n; ++i) {
    // Positions come from the index, so a hidden tab leaves a gap and the tabs below it do not
    // move up.
    if (!tabStrip->IsItemVisible(i) || hiddenTabs[static_cast<size_t>(i)]) continue;
    const int32_t slotX = introAnimator->GetSlotX(i);
    const bool selected = i == tabs->selectedIndex;
    if (selected) g.SetTint(static_cast<int32_t>(0xFFD3A029u));
    IconManager::DrawClientIcon(g, tabImageId, 0, slotX + tabStrip->width / 2 + 1, s * i + s / 2, 3);
    if (selected) g.ClearTint();
    const auto& lines = tabLabelLines[static_cast<size_t>(i)];
    const int32_t p = !selected && i == tabStrip->pressedIndex ? 1 : 0;
    // Two lines start higher to stay around the middle: in tab 0 the middle is 16, so they are
    // drawn at 10 and 20, and a single line at 15.
    int32_t lineY = s * i + s / 2 - (lines.size() >= 2 ? 6 : 1);
    const int32_t color = selected ? static_cast<int32_t>(0xFF05564Du) : static_cast<int32_t>(0xFF562505u);
    for (const auto& line : lines) {
      GameFont::DrawText(GameFont::seagull, g, line, tabStrip->width / 2 + p, lineY + p, 2, color, 0);
      lineY += 10;
    }
    if (tabBadges[static_cast<size_t>(i)])
      IconManager::DrawClientIcon(g, TabbedWindow::BadgeIconId, 0, slotX + width - 28, s * i + 3, 0);
  }
  if (clipped) {
    g.Translate(-g.translateX, -g.translateY);
    g.ResetClip();
  }
  // Runs for both kinds of strip painting, since each may have moved the translation.
  g.Translate(savedX - g.translateX, savedY - g.translateY);
}

}  // namespace Nuvero::Game
