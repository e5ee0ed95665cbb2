#include "gamedata/SampleWorld.h"

namespace Nuvero::Tools {

namespace {

using World = GameDataDescription;

// Character icons of the effect frames (painted by the art maker).
constexpr int16_t SparkleFrames = 700;  // four frames
constexpr int16_t PuffFrames = 704;     // four frames
constexpr int16_t LeafImage = 708;
constexpr int16_t PetalImage = 709;
constexpr int16_t GlintImage = 710;
constexpr int16_t MarkerFrames = 711;  // two frames

// Each picture stays `hold` ticks.
World::Anim Frames(int16_t first, int count, int hold) {
  World::Anim anim;
  for (int k = 0; k < count; ++k)
    for (int t = 0; t < hold; ++t) anim.frames.push_back({static_cast<int16_t>(first + k), 0, 0, 0});
  return anim;
}

}  // namespace

void SampleWorld::AddEffectAnimations(GameDataDescription& w) {
  // Every template id up to the highest the client asks for has an animation: a sparkle unless
  // it is one of the kinds below.
  while (w.anims.size() <= static_cast<size_t>(LastEffectTemplate)) {
    const auto id = static_cast<int>(w.anims.size());
    World::Anim anim;
    switch (id) {
      case 143:  // a monster appears
      case 206:  // a character appears or falls
        anim = Frames(PuffFrames, 4, 4);
        break;
      case 184:  // the falling leaves, petals and glints of the village's weather
        anim = Frames(LeafImage, 1, 1);
        break;
      case 185:
        anim = Frames(PetalImage, 1, 1);
        break;
      case 186:
        anim = Frames(GlintImage, 1, 1);
        break;
      case 208:  // the mark over the chosen target
        anim = Frames(MarkerFrames, 2, 12);
        break;
      default:
        anim = Frames(SparkleFrames, 4, 3);
        break;
    }
    w.anims.push_back(std::move(anim));
  }
}

}  // namespace Nuvero::Tools
