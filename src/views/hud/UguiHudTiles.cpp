#include "views/hud/UguiHudTiles.h"

#include "render/GameImage.h"
#include "render/IconManager.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/hud/UguiHudColors.h"
#include "views/hud/UguiHudSprite.h"

namespace Nuvero::Game {

UguiHudTiles::UguiHudTiles(Node* parent, const std::string& name)
    : UguiHudElement(UguiDraw::Group(parent, name, 0, 0)), list(Root()->AddGraphic<TileList>()) {
  list->SetRaycastTarget(false);
  // Each tile as an icon's node under the run's node would stand: anchored at its top-left corner,
  // placed by its middle.
  list->SetPlacement(UguiDraw::TopLeft, UguiDraw::Middle);
}

void UguiHudTiles::Draw(int32_t iconId, int32_t transform, int32_t pixelX, int32_t pixelY, int32_t pixelWidth,
                        int32_t pixelHeight) {
  const auto& image = IconManager::GetClientIcon(iconId);
  if (!image || (image->width <= 1 && image->height <= 1)) return;
  Use();
  const Run run{iconId, transform, pixelX, pixelY, pixelWidth, pixelHeight, image->width, image->height};
  if (LaidAsBefore(image, run)) {
    // Seen this frame: the texture is kept, as each tile's own icon would keep it.
    if (Drawn() != 0) image->source->MarkUsed();
    return;
  }
  Lay(image, run);
}

bool UguiHudTiles::LaidAsBefore(const std::shared_ptr<GameImage>& image, const Run& run) const {
  if (image != lastImage || !(run == lastRun) || !image->HasContent()) return false;
  // A dead sprite lost its texture (released after a while unseen, or the sprite cache was dropped):
  // the tiles are placed anew, or they would stay empty.
  const Engine::Platform::RetainedSprite* checked = nullptr;
  for (size_t i = 0; i < Drawn(); ++i) {
    const auto& sprite = list->Quads()[i].Sprite;
    if (sprite.get() == checked) continue;
    if (!sprite || !sprite->IsAlive()) return false;
    checked = sprite.get();
  }
  return true;
}

void UguiHudTiles::Lay(const std::shared_ptr<GameImage>& image, const Run& run) {
  // Kept before the texture is taken: taking it may load pictures, and so change the icon map.
  const std::shared_ptr<GameImage> held = image;
  lastImage = held;
  lastRun = run;
  size_t count = 0;
  const int32_t transform = run.transform;
  const bool turned = transform == 90 || transform == 270 || transform == -90 || transform == -270;
  if (held->HasContent()) {
    held->GetTexture();
    if (run.pixelWidth != 0) {
      const int32_t extent = turned ? held->height : held->width;
      if (extent >= 1 && run.pixelWidth > 0) {
        const int64_t end = static_cast<int64_t>(run.pixelX) + run.pixelWidth;
        int64_t c = run.pixelX;
        for (; c + extent < end; c += extent) Tile(held, transform, static_cast<int32_t>(c), run.pixelY, count);
        Tile(held, transform, static_cast<int32_t>(end - extent), run.pixelY, count);
      }
    } else {
      const int32_t extent = turned ? held->width : held->height;
      if (extent >= 1 && run.pixelHeight > 0) {
        const int64_t end = static_cast<int64_t>(run.pixelY) + run.pixelHeight;
        int64_t c = run.pixelY;
        for (; c + extent < end; c += extent) Tile(held, transform, run.pixelX, static_cast<int32_t>(c), count);
        Tile(held, transform, run.pixelX, static_cast<int32_t>(end - extent), count);
      }
    }
  }
  if (count != list->Count()) list->SetCount(count);
}

void UguiHudTiles::Tile(const std::shared_ptr<GameImage>& image, int32_t transform, int32_t pixelX,
                        int32_t pixelY, size_t& count) {
  if (!UguiHudSprite::PlacePixels(image, transform, pixelX, pixelY, placement)) return;
  if (count == list->Quads().size()) list->Keep();
  TileList::Quad& tile = list->Edit(count++);
  const UguiIcon::Placed placed = UguiIcon::PlacedAs(placement);
  bool changed = false;
  const auto set = [&changed](auto& field, const auto& value) {
    if (field == value) return;
    field = value;
    changed = true;
  };
  set(tile.Sprite, placement.Sprite());
  set(tile.Position, placed.position);
  set(tile.Size, placed.size);
  set(tile.Rotation, placed.rotation);
  set(tile.Scale, placed.scale);
  if (!UguiMath::SameColor(tile.Color, UguiHudColors::Untinted)) {
    tile.SetColor(UguiHudColors::Untinted);
    changed = true;
  }
  if (changed) list->QuadsChanged();
}

}  // namespace Nuvero::Game
