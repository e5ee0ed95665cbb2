#pragma once

#include "platform/Vector.h"

namespace Nuvero::Game {

// The immediate-mode drawing context every painter receives.
class Graphics {
 public:
  using Vector2 = Engine::Platform::Vector2;

  // When true nothing is drawn and the frame loop skips its paint pass.
  static bool renderingDisabled;
  static bool IsRenderingDisabled() { return renderingDisabled; }

  // Builds the game fonts for the current zoom.
  static void CreateFont();

  void BeginFrame(Vector2 worldSize, Vector2 viewOrigin, Vector2 viewScale);
  void EndFrame();
  // Renders what was drawn so far; later drawing lies above whatever renders next.
  void FlushLayer();
  void Clean();
  void ResetClip();
};

}  // namespace Nuvero::Game
