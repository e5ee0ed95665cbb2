#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Popup.h"

namespace Nuvero::Game {

class ScrollView;

// The description of the skill selected on the character window's skill tab, in a scrolling
// text, with a close button and, for the player's own character, "Chọn" (choose the skill) and
// "Cộng" (add a skill point). Both act on the character window that opened the popup (its
// parent) and close the popup; a disabled one gets no touch region.
class SkillInfoPopup : public Popup {
 public:
  static constexpr int32_t CloseActionId = 2001;
  static constexpr int32_t ChooseActionId = 3000;
  static constexpr int32_t AddPointsActionId = 3001;
  static constexpr int32_t TextActionId = 2000;
  static constexpr int32_t BodyActionId = 1011;
  static constexpr int32_t LineHeight = 13;
  // Lines shown at a time; the rest scroll.
  static constexpr int32_t MaxShownLines = 10;
  static constexpr int32_t MinHeight = 100;
  // The row of the two action buttons at the bottom, left out for another player's skill.
  static constexpr int32_t ActionRowHeight = 26;
  static constexpr int32_t WrapMargin = 20;
  static constexpr int32_t CloseButtonStyle = 52;
  static constexpr int32_t ActionButtonStyle = 7;
  static constexpr int32_t ActionButtonWidth = 40;
  static constexpr int32_t ActionButtonHeight = 20;
  static constexpr int32_t LineX = 8;
  static constexpr int32_t LineY = 5;
  static constexpr int32_t ScrollBarOffsetX = -21;
  static constexpr int32_t ScrollBarOffsetY = 0;
  static constexpr int32_t FrameFillIconId = -11;
  static constexpr int32_t FrameCornerIconId = 55;
  static constexpr int32_t FrameEdgeIconId = 56;
  // Indexes into `buttons`.
  static constexpr size_t CloseButton = 0;
  static constexpr size_t AddPointsButton = 1;
  static constexpr size_t ChooseButton = 2;

  SkillInfoPopup(int32_t x, int32_t y, int32_t w, UiContainer* owner, const std::u16string& text,
                 bool chooseDisabled, bool addPointsDisabled, bool showActionButtons);

  // The frame, the visible lines as rich text, the scroll bar and the buttons.
  void Paint(Graphics& g) override;
  void Update() override;
  // The buttons that exist and are neither hidden nor disabled, the text (2000) and the body
  // (1011, scrolling the text).
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  const std::shared_ptr<ScrollView>& TextView() const { return textView; }
  const std::vector<std::u16string>& Lines() const { return lines; }
  // The length of `buttons`, missing buttons included.
  size_t ButtonCount() const { return buttons.size(); }
  // Null for a missing button or an index past the end.
  std::shared_ptr<Button> GetButton(size_t index) const;

  // 0 close, 1 add points, 2 choose; 1 and 2 are null for another player's skill.
  std::vector<std::shared_ptr<Button>> buttons;
  std::vector<std::shared_ptr<ScrollView>> buttonViews;
  std::shared_ptr<ScrollView> textView;
  std::vector<std::u16string> lines;

 private:
  // Whether the button exists and may be pressed.
  bool IsEnabled(size_t index) const;
};

}  // namespace Nuvero::Game
