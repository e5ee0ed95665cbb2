/*
 * Declares a popup that holds its text as separate lines, together with the scroll view for them
 * and its buttons, and has its own action ids for the text and for closing.
 */
#pragma once

#include <string>

#include "ui/Popup.h"

namespace Nuvero::Game {

// A wrapped text with a close button, at least 100 high, ten lines at a time.
class TextPopup : public Popup {
 public:
  static constexpr int32_t CloseActionId = 2001;
  static constexpr int32_t TextActionId = 2000;
  static constexpr int32_t LineHeight = 13;

  TextPopup(int32_t x, int32_t y, int32_t w, UiContainer* owner, const std::u16string& text);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  // These accessors return references to the popup's own members, so a caller copies whatever it
  // needs beyond the popup's life.
  const std::shared_ptr<ScrollView>& TextView() const { return textView; }
  const std::vector<std::u16string>& Lines() const { return lines; }
  const std::vector<std::shared_ptr<Button>>& Buttons() const { return buttons; }

  std::vector<std::shared_ptr<Button>> buttons;
  std::vector<std::shared_ptr<ScrollView>> buttonViews;
  std::shared_ptr<ScrollView> textView;
  std::vector<std::u16string> lines;
};

}  // namespace Nuvero::Game
