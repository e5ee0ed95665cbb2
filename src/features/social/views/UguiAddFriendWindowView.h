#pragma once

#include <cstdint>
#include <string>

#include "data/Caption.h"
#include "features/social/AddFriendWindow.h"
#include "features/social/views/UguiSocialPanelWindowView.h"

namespace Nuvero::Game {

// The add-friend dialog: its panel and prompt; the name box and the buttons come through the
// mirror of its controls.
class UguiAddFriendWindowView : public UguiSocialPanelWindowView<AddFriendWindow> {
 public:
  static constexpr int32_t PromptX = 10;
  static constexpr int32_t PromptY = 25;

  std::string ViewName() const override { return "Nuvero Add Friend"; }
  UguiLabel* Prompt() const { return prompt; }

 protected:
  void BuildContent(Node* content) override {
    prompt = WhiteText(content, "prompt", PromptX, PromptY, UguiDraw::AlignLeft);
  }
  void RefreshContent(AddFriendWindow&) override {
    prompt->SetText(Localization::Caption::enterFriendNameToAdd);
  }

 private:
  UguiLabel* prompt = nullptr;
};

}  // namespace Nuvero::Game
