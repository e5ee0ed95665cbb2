#include "platform/Host.h"

#include "platform/RetainedBehaviour.h"
#include "platform/RetainedDamage.h"
#include "platform/RetainedEventSystem.h"
#include "platform/RetainedRenderer.h"
#include "platform/SoftwareFill.h"
#include "platform/TargetSurface.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Nuvero::Engine::Platform {

namespace {
// A step is due when the accumulator is within this much of it, so that frames of
// exactly 1/60 s give one tick each although the fixed step is a float slightly
// above 1/60.
constexpr double StepTolerance = 1e-6;

uint8_t ToByte(float channel) {
  return static_cast<uint8_t>(std::clamp(std::lround(channel * 255.0f), 0L, 255L));
}
}  // namespace

namespace {
// Forwards to the current retained renderer, so that a renderer replaced in a
// test is still the one drawn.
class RetainedLayer : public FrameRenderer {
 public:
  void Render(SDL_Renderer* renderer, int width, int height) override {
    RetainedRenderer::GetInstance().Render(renderer, width, height);
  }
  bool CoversTarget(SDL_Renderer* renderer, int width, int height) override {
    return RetainedRenderer::GetInstance().CoversTarget(renderer, width, height);
  }
};
}  // namespace

Host::Host() : retainedLayer_(std::make_unique<RetainedLayer>()) {
  AddFrameRenderer(retainedLayer_.get(), 0);
}

Host::~Host() = default;

void Host::AddFrameRenderer(FrameRenderer* renderer, int32_t order) {
  if (renderer == nullptr) return;
  RemoveFrameRenderer(renderer);
  auto at = std::upper_bound(renderers_.begin(), renderers_.end(), order,
                             [](int32_t o, const Entry& e) { return o < e.order; });
  renderers_.insert(at, Entry{renderer, order});
}

void Host::RemoveFrameRenderer(FrameRenderer* renderer) {
  std::erase_if(renderers_, [renderer](const Entry& e) { return e.renderer == renderer; });
}

void Host::StartRoot(RootObject& root) {
  root_ = &root;
  ended_ = false;
  root.OnLoad();
  root.OnStart();
}

void Host::RunFrame(double deltaSeconds) {
  if (root_ == nullptr || ended_ || paused_) return;
  double delta = std::clamp(deltaSeconds, 0.0, static_cast<double>(options_.maximumDeltaTime));
  const double step = options_.fixedDeltaTime;
  accumulator_ += delta;
  elapsed_ += delta;
  if (step > 0) {
    while (accumulator_ + StepTolerance >= step) {
      accumulator_ -= step;
      ++fixedSteps_;
      root_->OnFixedStep();
    }
  }
  ++frames_;
  root_->OnFrame();
  // The late per-frame phase: the retained elements apply their changes.
  RetainedBehaviour::RunLatePhase();

  std::deque<GuiEvent> events;
  events.swap(events_);
  for (auto& event : events) {
    // While an event is handled, the pointer is where that event happened.
    if (event.type == GuiEventType::MouseDown || event.type == GuiEventType::MouseUp ||
        event.type == GuiEventType::MouseMove || event.type == GuiEventType::MouseDrag) {
      pointer_ =
          Vector2{event.mousePosition.x, static_cast<float>(ScreenHeight() - 1) - event.mousePosition.y};
      RetainedEventSystem::SetPointer(event.mousePosition);
    }
    root_->OnGuiEvent(event);
  }
  GuiEvent layout;
  layout.type = GuiEventType::Layout;
  root_->OnGuiEvent(layout);
  GuiEvent repaint;
  repaint.type = GuiEventType::Repaint;
  root_->OnGuiEvent(repaint);
  RenderFrame();
}

void Host::RenderFrame() {
  SDL_Renderer* renderer = Renderer();
  bool intactAfter = false;
  if (renderer != nullptr) {
    // Copy: a renderer may remove itself while drawing.
    frameRenderers_.assign(renderers_.begin(), renderers_.end());
    const int32_t width = ScreenWidth(), height = ScreenHeight();
    const bool software = IsSoftwareRenderer(renderer);
    Color clear = camera_.solidColorClear ? camera_.background : Color{0, 0, 0, 1};
    const uint8_t r = ToByte(clear.r), g = ToByte(clear.g), b = ToByte(clear.b), a = ToByte(clear.a);
    const uint32_t clearBytes =
        static_cast<uint32_t>(r) << 24 | static_cast<uint32_t>(g) << 16 | static_cast<uint32_t>(b) << 8 | a;
    // Where the retained layer alone draws into a target that keeps its pixels,
    // it draws only what differs from the frame the target still shows.
    const bool tracked = software && TargetKeepsPixels() &&
                         std::all_of(frameRenderers_.begin(), frameRenderers_.end(), [this](const Entry& e) {
                           return e.renderer == retainedLayer_.get() || e.renderer->LeavesTargetUntouched();
                         });
    RetainedDamage::Plan plan;
    if (tracked) {
      const bool intact = targetIntact_ && lastTarget_ == renderer && lastWidth_ == width &&
                          lastHeight_ == height && lastClear_ == clearBytes;
      plan = RetainedRenderer::GetInstance().PlanRedraw(renderer, width, height, intact);
    }
    intactAfter = tracked;
    lastTarget_ = renderer;
    lastWidth_ = width;
    lastHeight_ = height;
    lastClear_ = clearBytes;
    // Clearing a software target costs a full write of it: skipped when a
    // picture drawn on top overwrites every pixel anyway. (A GPU clears for
    // nothing, and a tiled one would otherwise load the old frame.)
    bool covered = plan.redraw == RetainedDamage::Redraw::Nothing;
    if (software) {
      for (const auto& entry : frameRenderers_)
        covered = covered || entry.renderer->CoversTarget(renderer, width, height);
    }
    if (!covered) {
      SDL_SetRenderDrawColor(renderer, r, g, b, a);
      const bool region = plan.redraw == RetainedDamage::Redraw::Region;
      const SDL_Rect area{plan.region.x, plan.region.y, plan.region.w, plan.region.h};
      // The clear's own pixels, over the damaged region only where there is one.
      if (region) SDL_RenderSetClipRect(renderer, nullptr);
      // Written straight into a software target's pixels where that can be
      // done: they then stay in the caches for the frame's draws.
      const bool direct = software && ClearTarget(renderer, {r, g, b, a}, region ? &area : nullptr);
      if (!direct && region) {
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        SDL_GetRenderDrawBlendMode(renderer, &mode);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, &area);
        SDL_SetRenderDrawBlendMode(renderer, mode);
      } else if (!direct) {
        SDL_RenderClear(renderer);
      }
    }
    for (const auto& entry : frameRenderers_) entry.renderer->Render(renderer, width, height);
  }
  // Before the present: a window's back buffer is undefined after it.
  std::vector<std::function<void()>> steps;
  steps.swap(endOfFrameSteps_);
  for (auto& step : steps) step();
  // A step may draw into the target too.
  targetIntact_ = intactAfter && steps.empty();
  if (renderer != nullptr) Present();
}

void Host::RunAtEndOfFrame(std::function<void()> step) {
  if (step) endOfFrameSteps_.push_back(std::move(step));
}

bool Host::ReadScreen(int32_t& width, int32_t& height, std::vector<uint8_t>& rgba) {
  SDL_Renderer* renderer = Renderer();
  if (renderer == nullptr) return false;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w < 1 || h < 1) return false;
  rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) != 0) return false;
  width = w;
  height = h;
  return true;
}

void Host::SetPointer(Vector2 bottomLeftOrigin) {
  pointer_ = bottomLeftOrigin;
  RetainedEventSystem::SetPointer(
      {bottomLeftOrigin.x, static_cast<float>(ScreenHeight() - 1) - bottomLeftOrigin.y});
}

void Host::ReportFocus(bool hasFocus) {
  if (root_ != nullptr && !ended_) root_->OnFocus(hasFocus);
}

void Host::ReportPause(bool paused) {
  paused_ = paused;
  if (root_ != nullptr && !ended_) root_->OnPause(paused);
}

void Host::EndRoot() {
  if (root_ == nullptr || ended_) return;
  ended_ = true;
  root_->OnQuit();
  root_->OnDestroy();
}

}  // namespace Nuvero::Engine::Platform
