#include "views/UguiIcon.h"

#include <cmath>

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "platform/RetainedNode.h"
#include "render/GameImage.h"
#include "render/IconManager.h"
#include "views/UguiClientIconSource.h"
#include "views/UguiLayout.h"
#include "views/UguiMath.h"

namespace Nuvero::Game {

using Engine::Platform::Color;

namespace {
Color ArgbColor(int32_t argb) {
  const auto c = Utils::CreateColor(static_cast<uint32_t>(argb));
  return {c.r, c.g, c.b, c.a};
}
}  // namespace
using Engine::Platform::Vector2;

void UguiIcon::Bind() {
  rect = Node();
  if (rect != nullptr && image == nullptr) {
    image = dynamic_cast<Engine::Platform::RetainedImage*>(rect->Graphic());
  }
}

void UguiIcon::SourceChanged() {
  clientSource = source.target<UguiClientIconSource>();
}

void UguiIcon::Configure(Source sourceValue, Placer placerValue) {
  Bind();
  source = std::move(sourceValue);
  SourceChanged();
  placer = std::move(placerValue);
  appliedImage.reset();
  appliedSprite.reset();
  MarkDirty();
  Refresh();
}

void UguiIcon::ConfigureSolid(int32_t argb, float left, float top, float width, float height) {
  ConfigureSolid(ArgbColor(argb), left, top, width, height);
}

void UguiIcon::ConfigureSolid(const Color& color, float left, float top, float width, float height) {
  Bind();
  source = nullptr;
  SourceChanged();
  placer = nullptr;
  appliedImage.reset();
  appliedSprite.reset();
  if (image == nullptr || rect == nullptr) return;
  if (image->Sprite()) image->SetSprite(nullptr);
  if (!UguiMath::SameColor(image->GetColor(), color)) image->SetColor(color);
  UguiMath::SetPosition(*rect, {left + width / 2, -(top + height / 2)});
  UguiMath::SetSize(*rect, {width, height});
  if (rect->Rotation() != 0) rect->SetRotation(0);
  UguiMath::SetScale(*rect, {1, 1});
  Show(color.a > 0);
}

void UguiIcon::SetTint(int32_t argb) {
  SetTint(ArgbColor(argb));
}

void UguiIcon::SetTint(const Color& color) {
  if (!source || image == nullptr) return;
  if (!UguiMath::SameColor(image->GetColor(), color)) image->SetColor(color);
}

void UguiIcon::SetSource(Source value) {
  source = std::move(value);
  SourceChanged();
  MarkDirty();
}

void UguiIcon::SetPlacer(Placer value) {
  placer = std::move(value);
  MarkDirty();
}

void UguiIcon::MarkDirty() {
  dirty = true;
  EnqueueOnce();
}

void UguiIcon::ApplyPending() {
  ClearQueued();
  Refresh();
}

void UguiIcon::Refresh() {
  if (!source || !placer) return;
  Image img;
  // A client icon's image is read in the icon map in place (the entry itself, or the shared
  // empty image), held only when it is placed: no copy while it stays applied.
  const UguiClientIconSource* client = clientSource;
  const Image& current = client != nullptr ? IconManager::GetClientIcon(client->iconId) : (img = source());
  bool visible = false;
  if (current && current->HasContent() && (current->width > 1 || current->height > 1)) {
    const int32_t zoom = DataCenter::GetInstance().zoomLevel();
    const int32_t layout = UguiLayout::CurrentVersion();
    const bool unchanged =
        !dirty && current == appliedImage && appliedSprite && zoom == appliedZoom && layout == appliedLayout;
    // A live sprite of the image means its texture is decoded: the use is noted without taking it.
    if (unchanged && appliedSprite->IsAlive()) {
      current->source->MarkUsed();
      return;
    }
    // Taking the texture may load pictures, and so change the icon map.
    if (client != nullptr) img = current;
    // A dead sprite lost its texture (released after a while unseen, or the sprite cache was
    // dropped): the texture is taken again and the icon placed anew, or it would stay empty.
    img->GetTexture();
    if (placer(img, zoom, placement)) {
      Apply(placement);
      appliedImage = img;
      appliedSprite = placement.Sprite();
      appliedZoom = zoom;
      appliedLayout = layout;
      dirty = false;
      visible = true;
    }
  }
  Show(visible);
}

void UguiIcon::Apply(const SpritePlacement& p) {
  if (rect == nullptr) Bind();
  if (image == nullptr || rect == nullptr) return;
  if (image->Sprite() != p.Sprite()) image->SetSprite(p.Sprite());
  const Placed placed = PlacedAs(p);
  UguiMath::SetPosition(*rect, placed.position);
  UguiMath::SetSize(*rect, placed.size);
  if (rect->Rotation() != placed.rotation) rect->SetRotation(placed.rotation);
  UguiMath::SetScale(*rect, placed.scale);
}

UguiIcon::Placed UguiIcon::PlacedAs(const SpritePlacement& p) {
  const float sx = ((p.Size().x < 0) != p.FlipX()) ? -1.0f : 1.0f;
  const float sy = ((p.Size().y < 0) != p.FlipY()) ? -1.0f : 1.0f;
  return {{p.Center().x, -p.Center().y},
          {std::fabs(p.Size().x), std::fabs(p.Size().y)},
          -p.ClockwiseDegrees(),
          {sx, sy}};
}

void UguiIcon::Show(bool visible) {
  if (image != nullptr && image->Enabled() != visible) image->SetEnabled(visible);
}

}  // namespace Nuvero::Game
