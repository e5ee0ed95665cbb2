#include "features/items/views/UguiCharacterBodyPreview.h"

#include <exception>
#include <utility>

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/PartLayer.h"

namespace Nuvero::Game {

UguiCharacterBodyPreview::UguiCharacterBodyPreview(std::unique_ptr<UguiWindowIsland> previewIsland)
    : island(std::move(previewIsland)) {}

void UguiCharacterBodyPreview::Paint(CharacterWindow& window, const CharacterWindow::ItemArray& set,
                                     int32_t x) {
  paintedSet = nullptr;
  if (!island) return;
  Graphics& g = island->Begin(window);
  if (window.character) {
    poseFrame = CharacterWindow::BodyPoseFrame(DataCenter::GetInstance().gameTick);
    paintedSet = &set;
    try {
      window.PaintBodyPreview(g, x, set, layers, poseFrame);
    } catch (const std::exception& error) {
      Utils::Println(error, "UguiCharacterBodyPreview.Paint");
    }
  }
  island->End();
}

}  // namespace Nuvero::Game
