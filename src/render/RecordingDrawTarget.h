#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render/ImmediateDrawTarget.h"

namespace Nuvero::Game {

// A drawing surface that renders nothing: it counts the sprites and text runs
// that survive clipping and, when asked, keeps one line per draw call. For
// benchmarks of painting code and for tests that compare draw calls.
class RecordingDrawTarget : public ImmediateDrawTarget {
 public:
  explicit RecordingDrawTarget(bool keepLog) : keepLog(keepLog) {}

  UguiImmediateLayer* CurrentLayer() override { return nullptr; }
  void BeginFrame(Vector2 size, Vector2 origin, Vector2 scale) override;
  void EndFrame() override { isFrameOpen = false; }

  // Draw calls of the open or last frame.
  int64_t Sprites() const { return sprites; }
  int64_t Texts() const { return texts; }
  int64_t DrawCalls() const { return sprites + texts; }
  // One line per call: "sprite w x h at (x, y) rot r [flip] rgba" or "text 'run' at (x, y) rgba".
  const std::vector<std::string>& Log() const { return log; }

 protected:
  void SubmitSprite(const Sprite& sprite, const Material& material, const Color& color, Vector2 center,
                    Vector2 size, float clockwiseDegrees, bool flipX, bool flipY) override;
  void SubmitSpriteCopies(const Sprite& sprite, const Material& material, const Color& color,
                          std::span<const Vector2> centers, Vector2 size, float clockwiseDegrees, bool flipX,
                          bool flipY) override;
  void SubmitText(const std::shared_ptr<ScaledFont>& font, const std::u16string& text,
                  const TextRunLayout& layout, const Color& fill, const Material& material, bool outlined,
                  const Color& outlineColor) override;

 private:
  bool keepLog;
  int64_t sprites = 0;
  int64_t texts = 0;
  std::vector<std::string> log;
};

}  // namespace Nuvero::Game
