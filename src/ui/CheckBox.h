#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/OptionList.h"
#include "ui/UiControl.h"

namespace Nuvero::Game {

// Check boxes, radio buttons and combo boxes; their behaviour and look come
// with those widgets, for now they hold what their creators give them.
class CheckBox : public UiControl {
 public:
  CheckBox(int32_t x, int32_t y, std::u16string label, UiContainer* owner, int32_t action)
      : UiControl(x, y, 0, 0, owner), text(std::move(label)), actionId(action) {}
  std::u16string text;
  int32_t actionId;
  bool isChecked = false;
};

class RadioButton;

// The radio buttons of which one is chosen.
class RadioGroup {
 public:
  std::vector<RadioButton*> buttons;
};

class RadioButton : public UiControl {
 public:
  RadioButton(int32_t x, int32_t y, std::u16string label, UiContainer* owner,
              std::shared_ptr<RadioGroup> radioGroup)
      : UiControl(x, y, 0, 0, owner), text(std::move(label)), group(std::move(radioGroup)) {
    if (group) group->buttons.push_back(this);
  }
  ~RadioButton() override {
    if (group) std::erase(group->buttons, this);
  }
  std::u16string text;
  std::shared_ptr<RadioGroup> group;
};

class ComboBox : public UiControl {
 public:
  ComboBox(int32_t x, int32_t y, int32_t maxWidth, int32_t rows, std::shared_ptr<OptionList> list,
           UiContainer* owner, int32_t drop, bool notify)
      : UiControl(x, y, maxWidth, 20, owner),
        visibleRows(rows),
        options(std::move(list)),
        dropDirection(drop),
        notifyParent(notify) {}
  // Folds the list away.
  virtual void Collapse() { isExpanded = false; }

  int32_t visibleRows;
  std::shared_ptr<OptionList> options;
  int32_t dropDirection;
  bool notifyParent;
  bool isExpanded = false;
};

// The chat channel chooser of the chat windows.
class ChatChannelComboBox : public ComboBox {
 public:
  ChatChannelComboBox(int32_t x, int32_t y, int32_t w, int32_t h, int32_t rows,
                      std::shared_ptr<OptionList> list, UiContainer* owner, bool notify)
      : ComboBox(x, y, w, rows, std::move(list), owner, 0, notify) {
    height = static_cast<int16_t>(h);
  }
};

}  // namespace Nuvero::Game
