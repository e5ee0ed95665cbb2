#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class Button;
class UguiButtonWidget;

// The buttons a popup paints itself, shown by button widgets under one group.
class UguiSocialPopupButtons {
 public:
  using Node = Engine::Platform::RetainedNode;

  UguiSocialPopupButtons(Node* parent, const std::string& name);
  ~UguiSocialPopupButtons();

  // Widget i follows button i; a widget without a button is hidden and let go of its button.
  void Refresh(const std::vector<std::shared_ptr<Button>>& buttons);
  Node* Container() const { return container; }
  const std::vector<std::unique_ptr<UguiButtonWidget>>& Widgets() const { return widgets; }

 private:
  Node* container;
  std::vector<std::unique_ptr<UguiButtonWidget>> widgets;
};

}  // namespace Nuvero::Game
