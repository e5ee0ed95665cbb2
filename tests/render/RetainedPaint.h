#pragma once

#include <cstdint>
#include <vector>

#include "platform/OffscreenRenderer.h"
#include "platform/RetainedRenderer.h"
#include "render/Graphics.h"

namespace Nuvero::Game::Testing {

// The picture that draw(g) paints through Graphics (a frame at `origin` and
// `scale`) and the retained renderer into a w x h software target cleared to
// `background`, the upright quads issued as copies or, as a GPU renderer takes
// them, as geometry.
template <typename Draw>
std::vector<uint8_t> PaintRetained(int w, int h, bool copies, Graphics::Vector2 origin,
                                   Graphics::Vector2 scale, Engine::Platform::Color32 background,
                                   Draw&& draw) {
  using Engine::Platform::RetainedRenderer;
  Engine::Platform::OffscreenRenderer target(w, h);
  RetainedRenderer::GetInstance().SetTargetSize(w, h);
  RetainedRenderer::GetInstance().SetDirectCopies(copies);
  Graphics g;
  g.BeginFrame({static_cast<float>(w), static_cast<float>(h)}, origin, scale);
  g.Clean();
  g.ResetClip();
  draw(g);
  g.EndFrame();
  target.Clear(background);
  RetainedRenderer::GetInstance().Render(target.Renderer(), w, h);
  RetainedRenderer::GetInstance().SetDirectCopies(true);
  return target.ReadPixels();
}

}  // namespace Nuvero::Game::Testing
