#pragma once

#include "platform/GuiEvent.h"

namespace Nuvero::Engine::Platform {

// The one object a host drives. Every call comes on the host's main thread.
class RootObject {
 public:
  virtual ~RootObject() = default;
  // Once at application load, before the scene starts.
  virtual void OnLoad() {}
  virtual void OnStart() = 0;
  // Each fixed step of the player options' fixed delta.
  virtual void OnFixedStep() = 0;
  // Once per rendered frame, after the fixed steps of that frame.
  virtual void OnFrame() = 0;
  // Each GUI event of the frame (input events, then layout and repaint).
  virtual void OnGuiEvent(GuiEvent& event) = 0;
  virtual void OnFocus(bool hasFocus) = 0;
  virtual void OnPause(bool paused) = 0;
  virtual void OnQuit() = 0;
  virtual void OnDestroy() = 0;
};

}  // namespace Nuvero::Engine::Platform
