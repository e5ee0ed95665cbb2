#pragma once

#include <memory>
#include <vector>

#include "platform/RetainedNode.h"

namespace Nuvero::Engine::Platform {
class RetainedImage;
}  // namespace Nuvero::Engine::Platform

namespace Nuvero::Game {

class Button;
class UguiButtonWidget;

// The retained mirror of a table window's button, which the window may show faded while the
// button is disabled. It follows whichever button the window holds now.
class UguiRankingDimmedButton {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr float DimmedAlpha = 0.45f;

  explicit UguiRankingDimmedButton(Node* parent);
  ~UguiRankingDimmedButton();
  UguiRankingDimmedButton(const UguiRankingDimmedButton&) = delete;
  UguiRankingDimmedButton& operator=(const UguiRankingDimmedButton&) = delete;

  Node* Root() const;
  UguiButtonWidget& Widget() const { return *widget; }
  // Whether the last refresh faded the pictures.
  bool Faded() const { return faded; }
  // Shown exactly when `shown` and a button is given; a dimmed one shows its pictures at 0.45,
  // except a pressed one on the standard batch, which its own painting darkens already.
  void Refresh(Button* button, bool shown, bool dimmed);

 private:
  void SetPictureAlpha(float from, float to);

  std::unique_ptr<UguiButtonWidget> widget;
  std::vector<Engine::Platform::RetainedImage*> images;
  bool faded = false;
};

}  // namespace Nuvero::Game
