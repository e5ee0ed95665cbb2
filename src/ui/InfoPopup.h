#pragma once

#include <string>

#include "ui/Popup.h"

namespace Nuvero::Game {

// An information text with a title and a close button, centred on the screen.
class InfoPopup : public Popup {
 public:
  static constexpr int32_t TextActionId = 1000;
  static constexpr int32_t CloseActionId = 1001;

  InfoPopup(int32_t unusedX, int32_t unusedY, UiContainer* owner, const std::u16string& content,
            const std::u16string& popupTitle);
  // The content's lines are its "\r\n" pieces.
  void SetContent(const std::u16string& content);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  const std::shared_ptr<ScrollView>& TextView() const { return textView; }
  const std::vector<std::u16string>& Lines() const { return lines; }
  const std::shared_ptr<Button>& CloseButton() const { return closeButton; }
  const std::u16string& Title() const { return title; }

  std::shared_ptr<ScrollView> textView;
  std::shared_ptr<ScrollView> closeButtonView;
  std::vector<std::u16string> lines;
  std::shared_ptr<Button> closeButton;
  std::u16string title;
};

}  // namespace Nuvero::Game
