/*
 * Holds the controls of a window and passes ticks, keys and pointer events on to them. The order
 * of the list matters: focusing a control moves it to the end, and pointer searches run from the
 * end, so it is found first. A press picks the control, a drag may then tie the gesture to one
 * scroll view, and the release turns it into a click or drops it. The three steps share the
 * pressed index in each region set as well as dragOwner and draggedView, which are cleared when a
 * gesture ends and again when a new one starts.
 */
#include "ui/UiContainer.h"

#include <algorithm>

#include "core/Utils.h"
#include "data/Caption.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/HudPanelLink.h"
#include "ui/MultiLineTextBox.h"
#include "ui/Popup.h"
#include "ui/RadioButton.h"
#include "ui/ScrollView.h"
#include "ui/TextBox.h"

namespace Nuvero::Game {

using Localization::Caption;

bool UiContainer::hideControls = false;

// A control already in the list is ignored, since a second entry would be updated twice in each
// tick.
void UiContainer::AddControl(std::shared_ptr<UiControl> control) {
  if (!control || std::find(controls.begin(), controls.end(), control) != controls.end()) return;
  // Controls name their parent when built; one built without gets this container.
  if (control->parent == nullptr) control->parent = this;
  controls.push_back(std::move(control));
}

void UiContainer::RemoveControl(const UiControl* control) {
  if (control == nullptr) return;
  // Erasing may destroy the control, so from here on the pointer is only compared, not followed.
  std::erase_if(controls, [control](const auto& c) { return c.get() == control; });
  if (popup.get() == control) popup.reset();
}

// Does not take the focus away from other controls; OnPointerPressed and FocusNextTextBox clear it
// before they call this.
void UiContainer::FocusControl(const std::shared_ptr<UiControl>& control) {
  if (!control) return;
  // The argument may refer to an element of the list, as controls.back() does in FocusNextTextBox,
  // and the erase below would change or destroy it. The copy also keeps the control alive
  // meanwhile.
  auto keep = control;
  // A control that is not in the list yet is added by this as well.
  auto moveToEnd = [this](const std::shared_ptr<UiControl>& c) {
    std::erase(controls, c);
    controls.push_back(c);
  };
  moveToEnd(keep);
  keep->hasFocus = true;
  if (keep->hudPanel != nullptr) {
    keep->hudPanel->BringToFront(keep.get());
    // The anchor goes last, behind the focused control: with A, B, C and anchor C, focusing A
    // gives B, C, A and then B, A, C.
    if (auto anchor = keep->hudPanel->GetAnchorControl()) moveToEnd(anchor);
  }
}

void UiContainer::FocusNextTextBox() {
  auto focused =
      std::find_if(controls.begin(), controls.end(), [](const auto& c) { return c && c->hasFocus; });
  if (focused == controls.end()) {
    // With no focus to start from, the last control gets it, whether or not it is a text box.
    if (!controls.empty()) FocusControl(controls.back());
    return;
  }
  auto current = *focused;
  current->hasFocus = false;
  // Focusing reorders the list, so it is put back into screen order before the next box is looked
  // for.
  SortControlsByPosition(controls);
  const size_t count = controls.size();
  const size_t at =
      static_cast<size_t>(std::find(controls.begin(), controls.end(), current) - controls.begin());
  for (size_t step = 1; step < count; ++step) {
    // The remainder wraps the search round: from index 3 of 4, the first step leads to index 0.
    auto& candidate = controls[(at + step) % count];
    if (dynamic_cast<TextBox*>(candidate.get()) != nullptr) {
      FocusControl(std::shared_ptr<UiControl>(candidate));
      return;
    }
  }
}

// Sorts from top to bottom, then from left to right at equal height: (50, 10), (0, 30), (10, 10)
// becomes (10, 10), (50, 10), (0, 30). Heights must match exactly to count as one row.
void UiContainer::SortControlsByPosition(std::vector<std::shared_ptr<UiControl>>& list) {
  for (size_t i = 0; i + 1 < list.size(); ++i) {
    for (size_t j = i + 1; j < list.size(); ++j) {
      if (!list[i] || !list[j]) return;
      const bool before =
          list[j]->cy < list[i]->cy || (list[j]->cy == list[i]->cy && list[j]->cx < list[i]->cx);
      if (before) std::swap(list[i], list[j]);
    }
  }
}

void UiContainer::CloseOpenComboBox() {
  if (!openComboBox) return;
  if (auto* combo = dynamic_cast<ComboBox*>(openComboBox.get())) combo->Collapse();
  openComboBox.reset();
}

void UiContainer::RebuildAllTouchRegions() {
  for (size_t i = 0; i < controls.size(); ++i) {
    if (auto control = controls[i]) control->RebuildTouchRegions();
  }
  RebuildTouchRegions();
}

void UiContainer::UpdateAll() {
  try {
    if (slideAnim && slideAnim->Update()) slideAnim.reset();
    // The size is read again in each round and the control is held by its own pointer, because an
    // update may add or remove controls; iterators would not survive that.
    for (size_t i = 0; i < controls.size(); ++i) {
      try {
        if (auto control = controls[i]) control->Update();
      } catch (const std::exception&) {
        // One failing control does not stop the others.
      }
    }
    Update();
  } catch (const std::exception&) {
    // The next tick runs normally.
  }
}

void UiContainer::UpdateAllKeys() {
  for (size_t i = 0; i < controls.size(); ++i) {
    try {
      if (auto control = controls[i]) {
        control->UpdateKey();
        // Advanced after UpdateKey, so the control sees its keys before the state moves on.
        control->keyState.Update();
      }
    } catch (const std::exception&) {
      // One failing control does not stop the others.
    }
  }
  UpdateKey();
  keyState.Update();
}

// Focus is cleared everywhere first, then the controls are tried from the last to the first. The
// container's own regions get the press only when no control took it.
void UiContainer::OnPointerPressed(int32_t x, int32_t y) {
  std::shared_ptr<UiControl> hit;
  try {
    if (touchRegions) touchRegions->lastPressPoint.SetXY(x, y);
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
      if (*it) (*it)->hasFocus = false;
    }
    for (size_t i = controls.size(); i-- > 0;) {
      auto control = controls[i];
      if (!control || !control->touchRegions) continue;
      // The regions already include the parent's position, so only the control's own offset is
      // subtracted.
      if (control->touchRegions->OnPointerPressed(x - control->cx, y - control->cy) >= 0) {
        hit = control;
        // This reorders the list that the loop is walking, so the search has to stop right after
        // it.
        FocusControl(hit);
        break;
      }
    }
    if (!hit && touchRegions) touchRegions->OnPointerPressed(x - cx, y - cy);
  } catch (const std::exception&) {
    // The search ends; the clean-up below still runs.
  }
  // A press outside the popup closes it, and the same holds for an open combo box below. A press
  // on either one leaves it to handle the touch itself.
  if (popup && popup != hit) RemoveControl(popup.get());
  if (openComboBox && openComboBox != hit) CloseOpenComboBox();
  if (draggedView) draggedView->CancelPress();
  // Dropped even when the open combo box was the one hit; OnPointerReleased stores it again if it
  // is still expanded then.
  openComboBox.reset();
  lastTouchedTextBox.reset();
  dragOwner = nullptr;
  draggedView.reset();
}

// dragOwner is a plain pointer, and its control may have been removed since the drag began. It is
// therefore looked up by address in the list before anyone follows it; the container itself needs
// no lookup.
UiComponent* UiContainer::LiveDragOwner() const {
  if (dragOwner == nullptr || dragOwner == this) return dragOwner;
  const bool present =
      std::any_of(controls.begin(), controls.end(), [this](const auto& c) { return c.get() == dragOwner; });
  return present ? dragOwner : nullptr;
}

void UiContainer::OnPointerDragged(int32_t x, int32_t y) {
  try {
    if (UiComponent* owner = LiveDragOwner()) {
      // Once a view is tied to the gesture, drags go straight to it, even when the pointer leaves
      // the region or comes back within the threshold.
      if (owner->touchRegions) owner->touchRegions->DragView(draggedView.get(), x - owner->cx, y - owner->cy);
      return;
    }
    for (size_t i = controls.size(); i-- > 0;) {
      auto control = controls[i];
      if (!control || !control->touchRegions || control->touchRegions->pressedIndex < 0) continue;
      TouchRegion* region = control->touchRegions->OnPointerDragged(x - control->cx, y - control->cy);
      // Below the threshold the region is null, so nothing is tied yet and the next drag event is
      // tested again.
      if (region != nullptr && region->scrollView) {
        dragOwner = control.get();
        draggedView = region->scrollView;
      }
      return;
    }
    if (touchRegions && touchRegions->pressedIndex >= 0) {
      TouchRegion* region = touchRegions->OnPointerDragged(x - cx, y - cy);
      if (region != nullptr && region->scrollView) {
        dragOwner = this;
        draggedView = region->scrollView;
      }
    }
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

bool UiContainer::IsClick(const TouchRegion* region) {
  // A gesture that scrolled the view is not a click, even if it ends inside the region where it
  // began.
  return region != nullptr && !(region->scrollView && region->scrollView->WasScrolled());
}

void UiContainer::OnPointerReleased(int32_t x, int32_t y) {
  try {
    if (touchRegions) touchRegions->lastReleasePoint.SetXY(x, y);
    keyState.isManualMoving = false;
    bool released = false;
    for (size_t i = controls.size(); i-- > 0;) {
      // Held here: the click may take the control out of the list.
      auto control = controls[i];
      if (!control || !control->touchRegions || control->touchRegions->pressedIndex < 0) continue;
      released = true;
      TouchRegion* region = control->touchRegions->OnPointerReleased(x - control->cx, y - control->cy);
      if (IsClick(region)) {
        // A copy, because the handler may refill the region list and leave the pointer dangling.
        const TouchRegion clicked = *region;
        // Here the handler gets a position relative to the control on the screen, unlike the
        // region test above, whose regions carry the parent's offset.
        control->OnClick(clicked, x - control->GetScreenX(), y - control->GetScreenY());
      }
      // Checked after the click, since that click may be what expanded or collapsed the box.
      if (auto* combo = dynamic_cast<ComboBox*>(control.get()); combo != nullptr && combo->isExpanded) {
        openComboBox = control;
      } else if (dynamic_cast<TextBox*>(control.get()) != nullptr) {
        lastTouchedTextBox = control;
      }
      control->OnRelease();
      break;
    }
    if (!released) {
      if (touchRegions && touchRegions->pressedIndex >= 0) {
        TouchRegion* region = touchRegions->OnPointerReleased(x - cx, y - cy);
        if (IsClick(region)) {
          const TouchRegion clicked = *region;
          OnClick(clicked, x - cx, y - cy);
        }
      } else {
        // Runs only when neither a control nor the container itself holds a press.
        OnRelease();
      }
    }
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
  // Stands outside the try block, so the drag ends even when a click handler throws.
  EndDrag();
}

void UiContainer::EndDrag() {
  if (draggedView) draggedView->CancelPress();
  dragOwner = nullptr;
  draggedView.reset();
}

namespace {
// The first control, in list order, that is a focused text box.
TextBox* FocusedTextBox(const std::vector<std::shared_ptr<UiControl>>& controls) {
  for (const auto& c : controls) {
    auto* box = dynamic_cast<TextBox*>(c.get());
    if (box != nullptr && box->hasFocus) return box;
  }
  return nullptr;
}
}  // namespace

// Only hands the character to the key state of the focused box; the box gets its turn to act on it
// in UpdateAllKeys. False means that no text box has the focus and the key was not taken.
bool UiContainer::OnKeyTyped(char16_t ch) {
  TextBox* box = FocusedTextBox(controls);
  if (box == nullptr) return false;
  box->keyState.OnKeyTyped(ch);
  return true;
}

bool UiContainer::OnKeyPressed(int32_t keyCode) {
  TextBox* box = FocusedTextBox(controls);
  if (box == nullptr) return false;
  box->keyState.OnKeyPressed(keyCode);
  return true;
}

bool UiContainer::OnKeyReleased(int32_t keyCode) {
  TextBox* box = FocusedTextBox(controls);
  if (box == nullptr) return false;
  box->keyState.OnKeyReleased(keyCode);
  return true;
}

// Directions 0 and 1 slide along x, 2 and 3 along y, and the odd ones start on the negative side.
// With cy at 40, direction 2 and startPos 1000, the tween is given 40 and cy jumps to 1000;
// direction 3 would start at -1000. Other directions do nothing.
void UiContainer::SlideIn(int32_t startPos, int8_t direction) {
  if (direction < 0 || direction > 3) return;
  const bool alongX = direction <= 1;
  const int32_t start = (direction == 1 || direction == 3) ? -startPos : startPos;
  // Read before the jump below overwrites it.
  const int32_t current = alongX ? cx : cy;
  slideAnim =
      std::make_unique<ValueTween>(this, alongX ? ValueTween::PropertyX : ValueTween::PropertyY, current);
  if (alongX) {
    // The start is cut to 16 bits, so startPos has to stay within 32767.
    cx = static_cast<int16_t>(start);
  } else {
    cy = static_cast<int16_t>(start);
  }
}

void UiContainer::SlideInFromBottom(int32_t) {
  // The argument is ignored; the slide starts at 1000 whatever is passed.
  SlideIn(1000, 2);
}

bool UiContainer::IsSliding() const {
  return slideAnim && slideAnim->IsRunning();
}

// The parent may be another container than the one whose list receives the control. AddControl
// fills in this container only when the parent is null, and the same goes for the other Add
// methods below.
std::shared_ptr<Button> UiContainer::AddButton(int32_t x, int32_t y, const std::u16string& text,
                                               UiContainer* parent, int32_t actionId, int32_t style) {
  auto button = std::make_shared<Button>(x, y, 0, 0, text, parent, actionId, style);
  AddControl(button);
  return button;
}

std::shared_ptr<TextBox> UiContainer::AddTextBox(int32_t x, int32_t y, int32_t width,
                                                 const std::u16string& hint, UiContainer* parent,
                                                 int32_t actionId, int32_t inputType) {
  auto box = std::make_shared<TextBox>(x, y, width, hint, parent, actionId, inputType);
  AddControl(box);
  return box;
}

std::shared_ptr<TextBox> UiContainer::AddTextBox(int32_t x, int32_t y, int32_t width,
                                                 const std::u16string& hint, UiContainer* parent,
                                                 int32_t inputType) {
  // Boxes made without an action id of their own get -11, as in AddMultiLineTextBox.
  return AddTextBox(x, y, width, hint, parent, -11, inputType);
}

std::shared_ptr<MultiLineTextBox> UiContainer::AddMultiLineTextBox(int32_t x, int32_t y, int32_t width,
                                                                   const std::u16string& hint,
                                                                   UiContainer* parent, int32_t lineCount) {
  auto box = std::make_shared<MultiLineTextBox>(x, y, width, hint, parent, -11, lineCount);
  AddControl(box);
  return box;
}

std::shared_ptr<CheckBox> UiContainer::AddCheckBox(int32_t x, int32_t y, const std::u16string& text,
                                                   UiContainer* parent, int32_t actionId) {
  auto box = std::make_shared<CheckBox>(x, y, text, parent, actionId);
  AddControl(box);
  return box;
}

std::shared_ptr<RadioButton> UiContainer::AddRadioButton(int32_t x, int32_t y, const std::u16string& text,
                                                         UiContainer* parent,
                                                         std::shared_ptr<RadioGroup> group) {
  auto button = std::make_shared<RadioButton>(x, y, text, parent, std::move(group));
  AddControl(button);
  return button;
}

std::shared_ptr<ComboBox> UiContainer::AddComboBox(int32_t x, int32_t y, int32_t maxWidth,
                                                   int32_t visibleRows, std::shared_ptr<OptionList> options,
                                                   UiContainer* parent, int32_t dropDirection) {
  auto combo = std::make_shared<ComboBox>(x, y, maxWidth, visibleRows, std::move(options), parent,
                                          dropDirection, true);
  AddControl(combo);
  return combo;
}

// Unlike the Add methods, this only builds the box; the caller has to put it into a container's
// list.
std::shared_ptr<ChatChannelComboBox> UiContainer::CreateChatChannelCombo(int32_t x, int32_t y,
                                                                         int32_t visibleRows,
                                                                         UiContainer* parent,
                                                                         int32_t actionId) {
  const auto& labels = Caption::chatChannelNames;
  std::vector<int32_t> icons;
  icons.reserve(labels.size());
  // One icon is pushed for each label, so both lists have the same length. Index 3 gives 496 + 3 =
  // 499, while 7 gives 881 and 8 gives 497, the same icon as index 1.
  for (size_t i = 0; i < labels.size(); ++i) {
    // Client icons of the channels: one per channel in order, but for the
    // seventh and eighth (index 7 and 8).
    icons.push_back(i == 7 ? 881 : i == 8 ? 497 : 496 + static_cast<int32_t>(i));
  }
  auto options = std::make_shared<OptionList>(actionId, labels, std::move(icons));
  return std::make_shared<ChatChannelComboBox>(x, y, 100, 20, visibleRows, std::move(options), parent, true);
}

}  // namespace Nuvero::Game
