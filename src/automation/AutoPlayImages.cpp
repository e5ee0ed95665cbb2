/*
 * Answers three image requests, passing one on to LoginBackground and meeting the other two with a
 * 1 x 1 image.
 */
#include "automation/AutoPlay.h"
#include "render/GameImage.h"
#include "render/LoginBackground.h"

namespace Nuvero::Game {

std::shared_ptr<GameImage> AutoPlay::GetIconTool3() {
  return LoginBackground::Get();
}

std::shared_ptr<GameImage> AutoPlay::GetIconTool() {
  return GameImage::CreateImage(1, 1);
}

std::shared_ptr<GameImage> AutoPlay::GetIconTool2() {
  return GameImage::CreateImage(1, 1);
}

}  // namespace Nuvero::Game
