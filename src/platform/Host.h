#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/FrameRenderer.h"
#include "platform/GuiEvent.h"
#include "platform/RetainedTypes.h"
#include "platform/RootObject.h"
#include "platform/Vector.h"

struct SDL_Renderer;

namespace Nuvero::Engine::Platform {

class AudioDevice;

// What the root object asks of the player at start-up. The host honours the frame
// rate, the fixed step and the frame-delta clamp; the phone-only entries are held
// so that tests can read them.
struct PlayerOptions {
  bool runInBackground = false;
  int32_t vSyncCount = 1;
  int32_t targetFrameRate = -1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 0.3333333f;
  bool simulateMouseWithTouches = false;
  bool imeCompositionOn = false;
  bool screenNeverSleeps = false;
  bool autorotateToPortrait = true;
  bool autorotateToPortraitUpsideDown = true;
  bool autorotateToLandscapeLeft = true;
  bool autorotateToLandscapeRight = true;
  bool orientationAutoRotation = false;
};

// The host's root camera: what a frame is cleared to and which layers it draws.
struct Camera {
  bool solidColorClear = false;
  Color background{0.19f, 0.30f, 0.47f, 0.0f};
  uint32_t cullingMask = 0xFFFFFFFFu;
};

// Owns the loop and drives one root object: scene start, fixed steps from an
// accumulator (frame delta clamped), one frame call, the GUI events of the frame
// ending with repaint, then the frame renderers over a frame cleared to the
// camera's colour.
class Host {
 public:
  // The retained UI layer is drawn first in every frame (order 0).
  Host();
  virtual ~Host();

  PlayerOptions& Options() { return options_; }
  const PlayerOptions& Options() const { return options_; }
  Camera* RootCamera() { return &camera_; }

  // Screen (render target) size in pixels.
  virtual int32_t ScreenWidth() const = 0;
  virtual int32_t ScreenHeight() const = 0;
  // The screen's pixel density in dots per inch; 0 when the platform does not report it.
  virtual float ScreenDpi() const { return 0; }
  // Resizes the window (a headless host resizes its surface).
  virtual void SetWindowSize(int32_t width, int32_t height, bool windowed) = 0;
  // Pointer position in screen pixels with the origin at the bottom left.
  Vector2 PointerPosition() const { return pointer_; }
  // Whether a mouse button (0 left, 1 right, 2 middle) is held down now.
  virtual bool IsMouseButtonHeld(int32_t button) const = 0;
  // Inside an editor host; never for our hosts.
  virtual bool IsEditor() const { return false; }
  // Asks the host to end the application after the current frame.
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  // Audio output hooks of a browser build.
  void SetAudioPaused(bool paused) { audioPaused_ = paused; }
  void SetMasterVolume(float volume) { masterVolume_ = volume; }
  bool AudioPaused() const { return audioPaused_; }
  float MasterVolume() const { return masterVolume_; }

  // Renderers run in ascending order after the repaint event; equal orders keep
  // the order they were added in. The host does not own them.
  void AddFrameRenderer(FrameRenderer* renderer, int32_t order = 0);
  void RemoveFrameRenderer(FrameRenderer* renderer);

  // The audio output: a window host opens the system's, a headless host has a
  // null device that still plays clips for their length.
  virtual std::shared_ptr<AudioDevice> AudioOutput() = 0;

  // Runs `step` once on this thread at the end of the current frame, when the
  // frame renderers have drawn it and before it is shown; a step queued while
  // the steps run waits for the next frame.
  void RunAtEndOfFrame(std::function<void()> step);
  // The pixels of what has been drawn of the current frame, as RGBA bytes row
  // by row from the top; false when there is no drawing target or it cannot be read.
  bool ReadScreen(int32_t& width, int32_t& height, std::vector<uint8_t>& rgba);

  // Real (or, headless, simulated) seconds of the frames run so far.
  double TimeSinceStart() const { return elapsed_; }
  // Fixed steps run since the host started.
  int64_t FixedStepCount() const { return fixedSteps_; }
  int64_t FrameCount() const { return frames_; }

 protected:
  // Calls OnLoad and OnStart of the root object.
  void StartRoot(RootObject& root);
  // One frame of `deltaSeconds` of real or simulated time; the queued events are
  // delivered in order. Does nothing while the host is paused (as a phone host
  // does) or without a root.
  void RunFrame(double deltaSeconds);
  void QueueEvent(const GuiEvent& event) { events_.push_back(event); }
  void ReportFocus(bool hasFocus);
  void ReportPause(bool paused);
  // Delivers quit and destruction once.
  void EndRoot();
  void SetPointer(Vector2 bottomLeftOrigin);
  bool Paused() const { return paused_; }
  RootObject* Root() const { return root_; }

  // The target the frame renderers draw into, and showing what they drew.
  virtual SDL_Renderer* Renderer() = 0;
  virtual void Present() = 0;
  // Whether the target's pixels persist from one frame to the next (a software
  // target in main memory, never a GPU's back buffer): then a frame that changes
  // nothing of the picture draws nothing, and one that changes a little draws
  // that little, over the last frame's pixels.
  virtual bool TargetKeepsPixels() const { return false; }
  // The target's pixels are no longer the last frame's (resized, exposed).
  void InvalidateTarget() { targetIntact_ = false; }

 private:
  std::unique_ptr<FrameRenderer> retainedLayer_;
  void RenderFrame();

  PlayerOptions options_;
  Camera camera_;
  RootObject* root_ = nullptr;
  bool ended_ = false;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool audioPaused_ = false;
  float masterVolume_ = 1;
  double accumulator_ = 0;
  double elapsed_ = 0;
  int64_t fixedSteps_ = 0;
  int64_t frames_ = 0;
  Vector2 pointer_;
  std::deque<GuiEvent> events_;
  std::vector<std::function<void()>> endOfFrameSteps_;
  struct Entry {
    FrameRenderer* renderer;
    int32_t order;
  };
  std::vector<Entry> renderers_;
  // The renderers of the frame being drawn (kept to reuse its room).
  std::vector<Entry> frameRenderers_;
  // Whether the target holds exactly what the retained layer alone drew into it
  // last frame, over the clear described here.
  bool targetIntact_ = false;
  SDL_Renderer* lastTarget_ = nullptr;
  int32_t lastWidth_ = 0;
  int32_t lastHeight_ = 0;
  uint32_t lastClear_ = 0;
};

}  // namespace Nuvero::Engine::Platform
