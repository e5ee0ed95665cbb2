#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/items/SmallDialogWindow.h"
#include "ui/TextBox.h"

namespace Nuvero::Game {

// The small window of the server's text and number prompts: the prompt's lines, the answer box
// and, for the requests that ask for one, a quantity box. The agree button's action id says what
// the answer is sent as.
class InputPromptWindow : public SmallDialogWindow {
 public:
  static constexpr int32_t WindowWidth = 180;
  static constexpr int32_t WindowHeight = 130;
  // Agree actions.
  static constexpr int32_t InviteToArenaAction = 100;
  static constexpr int32_t PlaceArenaBetAction = 101;
  static constexpr int32_t JoinClanAction = 102;
  static constexpr int32_t SubmitServerInputAction = 300;
  // The server requests that ask for a quantity too.
  static constexpr int32_t QuantityRequestA = 835;
  static constexpr int32_t QuantityRequestB = 828;

  // A frame alone, for windows that set their own lines and boxes.
  explicit InputPromptWindow(MainScreen* ownerScreen)
      : SmallDialogWindow(ownerScreen, WindowWidth, WindowHeight) {}
  InputPromptWindow(MainScreen* ownerScreen, const std::u16string& prompt, int32_t inputType,
                    int32_t confirmActionId);

  void Paint(Graphics& g) override;
  void Update() override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  const std::shared_ptr<TextBox>& InputBox() const { return inputBox; }
  const std::shared_ptr<TextBox>& QuantityInput() const { return quantityInput; }
  const std::vector<std::u16string>& PromptLines() const { return promptLines; }

  std::shared_ptr<TextBox> inputBox;
  // Hidden unless the request asks for a quantity.
  std::shared_ptr<TextBox> quantityInput;
  std::vector<std::u16string> promptLines;
  // The server's request id, sent back with the answer.
  int32_t requestId = 0;
  // Close once the answer is sent.
  bool dongKhiGui = false;
};

}  // namespace Nuvero::Game
