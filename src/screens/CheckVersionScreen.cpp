#include "screens/CheckVersionScreen.h"

#include "automation/AutoPlay.h"
#include "data/DataCenter.h"
#include "render/GameImage.h"
#include "render/Graphics.h"

namespace Nuvero::Game {

void CheckVersionScreen::Paint(Graphics& g) {
  auto background = AutoPlay::GetIconTool3();
  if (!background) return;
  // The picture covers the screen, centred, as the pre-game screens show it.
  const auto& data = DataCenter::GetInstance();
  const int32_t surfaceWidth = data.widthScreen * data.zoomLevel();
  const int32_t surfaceHeight = data.heightScreen * data.zoomLevel();
  const float x = static_cast<float>((surfaceWidth - data.coverWidth) / 2);
  const float y = static_cast<float>((surfaceHeight - data.coverHeight) / 2);
  // Drawn as a grid of tiles: the software renderer fails on very large
  // textured triangles.
  constexpr int Tiles = 4;
  const float tileWidth = static_cast<float>(data.coverWidth) / Tiles;
  const float tileHeight = static_cast<float>(data.coverHeight) / Tiles;
  const float srcWidth = static_cast<float>(background->width) / Tiles;
  const float srcHeight = static_cast<float>(background->height) / Tiles;
  for (int row = 0; row < Tiles; ++row) {
    for (int column = 0; column < Tiles; ++column) {
      g.DrawTextureRegion(background, x + tileWidth * column, y + tileHeight * row, 0, 0, tileWidth,
                          tileHeight, 0, srcWidth * column, srcHeight * row, srcWidth, srcHeight, false,
                          true);
    }
  }
}

}  // namespace Nuvero::Game
