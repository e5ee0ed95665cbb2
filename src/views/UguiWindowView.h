/*
 * Fixes the skeleton of a window view and leaves the contents to virtual hooks. BuildView creates
 * the layers once, Refresh copies window state into them, and PaintIslands runs the frame logic
 * and then the island painting. The frame shows only if a RefreshFrame override calls one of the
 * frame setters, which record the request in a flag that Refresh reads. BuildView must come before
 * Refresh, because Refresh uses the frame without a check.
 */
#pragma once

#include <memory>
#include <string>

#include "ui/UiWindow.h"
#include "views/UguiIsland.h"
#include "views/UguiView.h"
#include "views/UguiWindowFrame.h"

namespace Nuvero::Game {

// A window view: frame, content, the legacy controls and an overlay, stacked in
// that order and laid out in window-relative legacy pixels.
template <typename TWindow>
class UguiWindowView : public UguiView<TWindow> {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t TitleLeft = 0;
  static constexpr int32_t TitleCenter = 2;
  static constexpr int32_t TitleNone = 20;

  TWindow* Window() const { return this->Controller(); }
  UguiWindowFrame* Frame() const { return frame.get(); }
  Node* FrameLayer() const { return frameLayer; }
  Node* ContentLayer() const { return contentLayer; }
  Node* OverlayLayer() const { return overlayLayer; }

  void BuildView() override {
    frameLayer = this->Layer("frame");
    frame = UguiWindowFrame::Create(frameLayer, "window");
    // Stays hidden until a refresh asks for it, so a view that never sets a frame shows none.
    frame->SetVisible(false);
    BuildFrame(frameLayer);
    contentLayer = this->Layer("content");
    BuildContent(contentLayer);
    // Must sit between the content and overlay steps, since the order in which the layers are made
    // is their stacking order.
    this->MirrorControls("controls");
    overlayLayer = this->Layer("overlay");
    BuildOverlay(overlayLayer);
  }

  void Refresh() override {
    TWindow* window = Window();
    if (window == nullptr) return;
    // Cleared before the hook runs, so a frame requested in an earlier refresh does not linger: if
    // RefreshFrame sets none this time, the frame is hidden below.
    frameRequested = false;
    RefreshFrame(*window);
    frame->SetVisible(frameRequested);
    RefreshContent(*window);
    RefreshOverlay(*window);
  }

  void PaintIslands() override {
    TWindow* window = Window();
    if (window == nullptr) return;
    // Runs before both painting hooks, so they see the state this logic leaves behind.
    RunFrameLogic(*window);
    PaintContentIslands(*window);
    PaintOverlayIslands(*window);
  }

  void OnBind() override { Refresh(); }

  void SetFrame(const std::u16string& title, int32_t titleAlign) {
    TWindow* w = Window();
    frame->Set(0, 0, w->width, w->height, title, titleAlign);
    frameRequested = true;
  }
  // x, y in legacy screen coordinates.
  void SetFrame(int32_t x, int32_t y, int32_t width, int32_t height, const std::u16string& title,
                int32_t titleAlign) {
    TWindow* w = Window();
    // Turns screen coordinates into window-relative ones: x = 110 in a window whose screen x is
    // 100 gives 10.
    frame->Set(x - w->GetScreenX(), y - w->GetScreenY(), width, height, title, titleAlign);
    frameRequested = true;
  }
  void SetStyledFrame(const std::u16string& title) {
    TWindow* w = Window();
    frame->Set(0, 0, w->width, w->height, title, TitleCenter, w->frameStyle);
    frameRequested = true;
  }
  std::unique_ptr<UguiWindowIsland> WindowIsland(Node* parent, const std::string& name) {
    auto island = std::make_unique<UguiWindowIsland>(this->Surface(), parent, name);
    island->AlignToSurface();
    return island;
  }

 protected:
  virtual void BuildFrame(Node*) {}
  // The one hook a subclass must supply; the others default to doing nothing.
  virtual void BuildContent(Node* content) = 0;
  virtual void BuildOverlay(Node*) {}
  virtual void RefreshFrame(TWindow&) {}
  virtual void RefreshContent(TWindow&) {}
  virtual void RefreshOverlay(TWindow&) {}
  virtual void RunFrameLogic(TWindow&) {}
  virtual void PaintContentIslands(TWindow&) {}
  virtual void PaintOverlayIslands(TWindow&) {}

 private:
  std::unique_ptr<UguiWindowFrame> frame;
  Node* frameLayer = nullptr;
  Node* contentLayer = nullptr;
  Node* overlayLayer = nullptr;
  bool frameRequested = false;
};

}  // namespace Nuvero::Game
