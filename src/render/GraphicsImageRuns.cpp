// Graphics: copies of one image along a line, as the HUD's bars and frame edges draw them.
#include <cstdint>
#include <vector>

#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/ImmediateDrawTarget.h"

namespace Nuvero::Game {

void Graphics::DrawImagePixelsRun(const Image& img, int32_t transform, int32_t pixelX, int32_t pixelY,
                                  int32_t stepX, int32_t stepY, int32_t count) {
  if (count <= 0 || !img || (img->width <= 1 && img->height <= 1) || !CanDraw()) {
    return;
  }
  const auto w = static_cast<float>(img->width);
  const auto h = static_cast<float>(img->height);
  // Placed at the origin, the copy's centre is the offset of every copy's centre from its corner,
  // and the sprite, size, turn and flips are those of every copy.
  SpritePlacement origin;
  if (!TryPlaceTexture(img, 0, 0, 0, 0, w, h, static_cast<float>(transform), 0, 0, w, h, transform < 0, true,
                       origin)) {
    return;
  }
  const Vector2 offset = origin.Center();
  const float left = PixelX(0);
  const float top = PixelY(0);
  // Kept for the next run: the HUD draws its runs every frame.
  thread_local std::vector<Vector2> centers;
  centers.clear();
  for (int32_t i = 0; i < count; ++i) {
    const auto x = static_cast<int32_t>(pixelX + static_cast<int64_t>(i) * stepX);
    const auto y = static_cast<int32_t>(pixelY + static_cast<int64_t>(i) * stepY);
    float px = left + static_cast<float>(x);
    float py = top + static_cast<float>(y);
    if (transform == 90 || transform == -270) {
      px += h;
    } else if (transform == 180 || transform == -180) {
      px += w;
      py += h;
    } else if (transform == 270 || transform == -90) {
      py += w;
    }
    centers.push_back({px + offset.x, py + offset.y});
  }
  immediate->DrawSpriteCopies(origin.Sprite(), ShadingMaterial(), Modulate({1, 1, 1, 1}), centers,
                              origin.Size(), origin.ClockwiseDegrees(), origin.FlipX(), origin.FlipY());
}

}  // namespace Nuvero::Game
