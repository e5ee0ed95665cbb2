#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/items/SkillInfoPopup.h"
#include "views/UguiControlWidget.h"
#include "views/UguiPopupChildButtons.h"

namespace Nuvero::Game {

class UguiPanelFrame;
class UguiRichText;
class UguiScrollArea;
class UguiScrollBar;

// The skill description popup of the character window: its frame, the lines its text view
// shows as rich text, the scroll bar and the buttons. Display only: taps reach the popup.
class UguiSkillInfoPopupWidget : public UguiControlWidget<SkillInfoPopup> {
 public:
  static constexpr int32_t FrameFillIconId = -11;
  static constexpr int32_t FrameCornerIconId = 55;
  static constexpr int32_t FrameEdgeIconId = 56;
  static constexpr int32_t LineX = 8;
  static constexpr int32_t LineOffsetY = 5;
  static constexpr int32_t LineColor = -1;
  static constexpr int32_t ScrollBarOffsetX = -21;
  static constexpr int32_t ScrollBarOffsetY = 0;

  explicit UguiSkillInfoPopupWidget(Node* parent);
  ~UguiSkillInfoPopupWidget() override;
  void Refresh(SkillInfoPopup& popup) override;
  using UguiControlWidget<SkillInfoPopup>::Refresh;
  void Unbind() override;
  // The pool of line elements grows to the number of lines; line k stands at
  // (8, 5 + k x lineHeight), the elements past the lines are hidden.
  void RefreshLines(const std::vector<std::u16string>& popupLines, int32_t lineHeight);
  void RefreshButtons(SkillInfoPopup& popup);

  Node* TextGroup() const { return textGroup; }
  const std::vector<UguiRichText*>& LineElements() const { return lines; }
  UguiPopupChildButtons& Buttons() { return buttons; }
  UguiScrollBar& ScrollBar() const { return *scrollBar; }

 private:
  std::unique_ptr<UguiPanelFrame> frame;
  Node* textGroup;
  std::unique_ptr<UguiScrollArea> textArea;
  std::vector<UguiRichText*> lines;
  std::unique_ptr<UguiScrollBar> scrollBar;
  UguiPopupChildButtons buttons;
};

}  // namespace Nuvero::Game
