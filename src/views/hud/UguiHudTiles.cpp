#include "views/hud/UguiHudTiles.h"

#include "render/GameImage.h"
#include "render/IconManager.h"
#include "views/UguiDraw.h"
#include "views/hud/UguiHudColors.h"

namespace Nuvero::Game {

UguiHudTiles::UguiHudTiles(Node* parent, const std::string& name)
    : UguiHudElement(UguiDraw::Group(parent, name, 0, 0)) {}

void UguiHudTiles::BeginFrame() {
  UguiHudElement::BeginFrame();
  for (const auto& tile : tiles) tile->BeginFrame();
}

void UguiHudTiles::EndFrame() {
  for (const auto& tile : tiles) tile->EndFrame();
  UguiHudElement::EndFrame();
}

void UguiHudTiles::Draw(int32_t iconId, int32_t transform, int32_t pixelX, int32_t pixelY, int32_t pixelWidth,
                        int32_t pixelHeight) {
  const auto image = IconManager::GetClientIcon(iconId);
  if (!image || (image->width <= 1 && image->height <= 1)) return;
  Use();
  const Run run{iconId, transform, pixelX, pixelY, pixelWidth, pixelHeight, image->width, image->height};
  if (image == lastImage && run == lastRun && UseLastTiles()) return;
  lastImage = image;
  lastRun = run;
  drawn = 0;
  const bool turned = transform == 90 || transform == 270 || transform == -90 || transform == -270;
  if (pixelWidth != 0) {
    const int32_t extent = turned ? image->height : image->width;
    if (extent < 1 || pixelWidth <= 0) return;
    const int64_t end = static_cast<int64_t>(pixelX) + pixelWidth;
    int64_t c = pixelX;
    for (; c + extent < end; c += extent) Tile(iconId, transform, static_cast<int32_t>(c), pixelY);
    Tile(iconId, transform, static_cast<int32_t>(end - extent), pixelY);
  } else {
    const int32_t extent = turned ? image->width : image->height;
    if (extent < 1 || pixelHeight <= 0) return;
    const int64_t end = static_cast<int64_t>(pixelY) + pixelHeight;
    int64_t c = pixelY;
    for (; c + extent < end; c += extent) Tile(iconId, transform, pixelX, static_cast<int32_t>(c));
    Tile(iconId, transform, pixelX, static_cast<int32_t>(end - extent));
  }
}

bool UguiHudTiles::UseLastTiles() {
  // A tile hidden since would be configured again by its draw.
  for (size_t i = 0; i < drawn; ++i) {
    if (!tiles[i]->IsActive()) return false;
  }
  for (size_t i = 0; i < drawn; ++i) tiles[i]->Use();
  return true;
}

void UguiHudTiles::Tile(int32_t iconId, int32_t transform, int32_t pixelX, int32_t pixelY) {
  while (tiles.size() <= drawn) {
    tiles.push_back(std::make_unique<UguiHudSprite>(Root(), "tile" + std::to_string(tiles.size())));
  }
  tiles[drawn++]->Pixels(iconId, transform, pixelX, pixelY, UguiHudColors::Untinted);
}

}  // namespace Nuvero::Game
