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
  g.DrawTextureRegion(background, x, y, 0, 0, static_cast<float>(data.coverWidth),
                      static_cast<float>(data.coverHeight), 0, 0, 0, static_cast<float>(background->width),
                      static_cast<float>(background->height), false, true);
}

}  // namespace Nuvero::Game
