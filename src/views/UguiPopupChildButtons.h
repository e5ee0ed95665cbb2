#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class Button;
class UguiButtonWidget;

// The buttons a popup paints itself, mirrored by a pool of button widgets
// under one group: each refresh binds the pool in list order and hides (and
// unbinds) the widgets left over.
class UguiPopupChildButtons {
 public:
  using Node = Engine::Platform::RetainedNode;

  UguiPopupChildButtons(Node* parent, const std::string& name);
  ~UguiPopupChildButtons();
  UguiPopupChildButtons(const UguiPopupChildButtons&) = delete;
  UguiPopupChildButtons& operator=(const UguiPopupChildButtons&) = delete;

  // Null entries are skipped.
  void Refresh(const std::vector<std::shared_ptr<Button>>& buttons);
  void Refresh(const std::shared_ptr<Button>& button);
  void Hide();

  Node* Root() const { return root; }
  const std::vector<std::unique_ptr<UguiButtonWidget>>& Widgets() const { return widgets; }
  int32_t Used() const { return used; }

 private:
  void Show(Button& button);
  void HideUnused();

  Node* root;
  std::vector<std::unique_ptr<UguiButtonWidget>> widgets;
  int32_t used = 0;
};

}  // namespace Nuvero::Game
