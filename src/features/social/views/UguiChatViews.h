#pragma once

#include <cstdint>
#include <string>

#include "features/social/ChatFilterWindow.h"
#include "features/social/ChatWindow.h"
#include "features/social/views/UguiChatTabWindowView.h"
#include "features/social/views/UguiSocialPanelWindowView.h"

namespace Nuvero::Game {

// The plain chat window.
class UguiChatWindowView : public UguiChatTabWindowView<ChatWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Chat"; }
};

// The chat filter window: its panel and two headings; the check boxes and the button come
// through the mirror of its controls.
class UguiChatFilterWindowView : public UguiSocialPanelWindowView<ChatFilterWindow> {
 public:
  static constexpr int32_t LabelX = 15;
  static constexpr int32_t ChannelsY = 15;
  static constexpr int32_t OptimalY = 105;

  std::string ViewName() const override { return "Nuvero Chat Filter"; }
  UguiLabel* ChannelsLabel() const { return channelsLabel; }
  UguiLabel* OptimalLabel() const { return optimalLabel; }

 protected:
  void BuildContent(Node* content) override;
  void RefreshContent(ChatFilterWindow& window) override;

 private:
  UguiLabel* channelsLabel = nullptr;
  UguiLabel* optimalLabel = nullptr;
};

}  // namespace Nuvero::Game
