#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "ui/UiControl.h"
#include "ui/ValueTween.h"

namespace Nuvero::Game {

class Button;
class TextBox;
class MultiLineTextBox;
class CheckBox;
class RadioButton;
class RadioGroup;
class ComboBox;
class ChatChannelComboBox;
class OptionList;
class Popup;

// A component holding an ordered list of controls: it routes pointer and key
// input to them and receives their actions. Screens and windows derive from it.
class UiContainer : public UiComponent {
 public:
  using UiComponent::UiComponent;

  // While set the frame loop paints no controls (a map is loading).
  static bool hideControls;

  // ---- Controls ------------------------------------------------------------
  void AddControl(std::shared_ptr<UiControl> control);
  void RemoveControl(const UiControl* control);
  void RemoveControl(const std::shared_ptr<UiControl>& control) { RemoveControl(control.get()); }
  // Moves the control to the end (painted last, offered input first) and focuses it.
  void FocusControl(const std::shared_ptr<UiControl>& control);
  void FocusNextTextBox();
  // By y, then x, ascending (an exchange sort in place).
  static void SortControlsByPosition(std::vector<std::shared_ptr<UiControl>>& list);
  void CloseOpenComboBox();

  // ---- Per tick, in this order -----------------------------------------------
  virtual void RebuildAllTouchRegions();
  virtual void UpdateAll();
  virtual void UpdateAllKeys();

  // ---- Input in screen coordinates (game units) --------------------------------
  virtual void OnPointerPressed(int32_t x, int32_t y);
  virtual void OnPointerDragged(int32_t x, int32_t y);
  virtual void OnPointerReleased(int32_t x, int32_t y);
  // True when a focused text box took the key; otherwise the window's own key state does.
  virtual bool OnKeyTyped(char16_t ch);
  virtual bool OnKeyPressed(int32_t keyCode);
  virtual bool OnKeyReleased(int32_t keyCode);

  // ---- Actions ---------------------------------------------------------------
  virtual void DispatchAction(int32_t, std::any, UiComponent*) {}
  virtual void DispatchActionHold(int32_t, std::any) {}
  virtual void OnAction(int32_t, std::any, UiComponent*) {}
  virtual void OnActionHold(int32_t, std::any) {}

  // ---- Slide-in ----------------------------------------------------------------
  // Direction 0 slides x in from startPos, 1 from -startPos, 2 y from startPos,
  // 3 from -startPos; any other direction does nothing.
  void SlideIn(int32_t startPos, int8_t direction);
  void SlideInFromBottom(int32_t unused);
  bool IsSliding() const;

  // ---- Control factories: add the widget here and return it ----------------------
  std::shared_ptr<Button> AddButton(int32_t x, int32_t y, const std::u16string& text, UiContainer* parent,
                                    int32_t actionId, int32_t style);
  std::shared_ptr<TextBox> AddTextBox(int32_t x, int32_t y, int32_t width, const std::u16string& hint,
                                      UiContainer* parent, int32_t actionId, int32_t inputType);
  // With action -11: submitting moves the focus to the next text box.
  std::shared_ptr<TextBox> AddTextBox(int32_t x, int32_t y, int32_t width, const std::u16string& hint,
                                      UiContainer* parent, int32_t inputType);
  std::shared_ptr<MultiLineTextBox> AddMultiLineTextBox(int32_t x, int32_t y, int32_t width,
                                                        const std::u16string& hint, UiContainer* parent,
                                                        int32_t lineCount);
  std::shared_ptr<CheckBox> AddCheckBox(int32_t x, int32_t y, const std::u16string& text, UiContainer* parent,
                                        int32_t actionId);
  std::shared_ptr<RadioButton> AddRadioButton(int32_t x, int32_t y, const std::u16string& text,
                                              UiContainer* parent, std::shared_ptr<RadioGroup> group);
  std::shared_ptr<ComboBox> AddComboBox(int32_t x, int32_t y, int32_t maxWidth, int32_t visibleRows,
                                        std::shared_ptr<OptionList> options, UiContainer* parent,
                                        int32_t dropDirection);
  // The chat channel chooser; added nowhere.
  static std::shared_ptr<ChatChannelComboBox> CreateChatChannelCombo(int32_t x, int32_t y,
                                                                     int32_t visibleRows, UiContainer* parent,
                                                                     int32_t actionId);

  // Stacking layer: 0 the screen, 1 feature windows, 2 secondary windows, 3
  // ordinary windows, 4 dialogs and the loading indicator, 5 the virtual keyboard.
  int8_t layer = 0;
  std::vector<std::shared_ptr<UiControl>> controls;
  // The control (or this container) whose region started the scroll-view drag.
  UiComponent* dragOwner = nullptr;
  std::shared_ptr<UiControl> openComboBox;
  std::shared_ptr<UiControl> lastTouchedTextBox;
  std::shared_ptr<ScrollView> draggedView;
  // The current popup; it is also in `controls`.
  std::shared_ptr<Popup> popup;
  std::unique_ptr<ValueTween> slideAnim;

 private:
  // The drag owner when it is still this container or one of its controls.
  UiComponent* LiveDragOwner() const;
  // Clicks a released region unless its view reports a scroll.
  static bool IsClick(const TouchRegion* region);
  void EndDrag();
};

}  // namespace Nuvero::Game
