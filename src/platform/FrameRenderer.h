#pragma once

struct SDL_Renderer;

namespace Nuvero::Engine::Platform {

// Something that draws into the host's render target once per rendered frame,
// after the root object has handled the repaint event. The retained UI layer is
// one; the modal dialogs' immediate GUI is another (drawn last).
class FrameRenderer {
 public:
  virtual ~FrameRenderer() = default;
  // width and height are the render target's size in pixels.
  virtual void Render(SDL_Renderer* renderer, int width, int height) = 0;
  // Whether this frame's drawing writes every pixel of the target opaquely, so
  // that what lies beneath it (the host's clear) never shows.
  virtual bool CoversTarget(SDL_Renderer* /*renderer*/, int /*width*/, int /*height*/) { return false; }
  // Whether this frame's Render leaves the target's pixels as they are (it has
  // nothing to draw).
  virtual bool LeavesTargetUntouched() const { return false; }
};

}  // namespace Nuvero::Engine::Platform
