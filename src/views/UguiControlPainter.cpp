/*
 * Turns a sequence of immediate-style draw calls into retained nodes that are reused from pass to
 * pass. Begin resets a cursor, each draw call takes the element at the cursor if its kind matches
 * or replaces it if not, and End hides whatever the pass didn't reach. Elements remember what was
 * last applied, so repeating a call with equal values costs little. Tint and alpha are state
 * shared by the calls of a pass, and draw calls belong between Begin and End. Callers keep slots
 * stable by passing visible as false instead of leaving a call out.
 */
#include "views/UguiControlPainter.h"

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "views/UguiBadge.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiLabel.h"
#include "views/UguiMath.h"

namespace Nuvero::Game {

namespace {

using Color = UguiControlPainter::Color;

// The neutral colour for image icons: after Modulate it carries just the tint, or just the alpha.
constexpr Color White{1, 1, 1, 1};

Color ColorOf(int32_t argb) {
  // The cast keeps the bits of a negative value, so -1 reads as 0xFFFFFFFF, opaque white.
  const auto c = Utils::CreateColor(static_cast<uint32_t>(argb));
  return {c.r, c.g, c.b, c.a};
}

bool IsNone(const Color& c) {
  // Four zeros mean "no tint". Opaque black is still a tint, as its alpha alone brings the sum to
  // 1.
  return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f;
}

}  // namespace

// Elements.

UguiControlPainter::Element::Element(Node* ownerNode, ElementKind elementKind)
    : owner(ownerNode), kind(elementKind), visible(ownerNode != nullptr && ownerNode->ActiveSelf()) {}

void UguiControlPainter::Element::SetVisible(bool shown) {
  // Compares with the remembered flag and not with the node, so code that toggles the node
  // directly would leave the two out of step.
  if (shown == visible) return;
  visible = shown;
  if (owner != nullptr) owner->SetActive(shown);
}

void UguiControlPainter::Element::Destroy() {
  if (owner != nullptr && owner->Parent() != nullptr) owner->Parent()->DestroyChild(owner);
  // Once the node is gone the element stays harmlessly inert: SetVisible and End both test for a
  // null owner.
  owner = nullptr;
}

UguiControlPainter::IconElement::IconElement(UguiIcon* iconValue)
    : Element(iconValue->Node(), ElementKind::Icon), icon(iconValue) {}

bool UguiControlPainter::IconElement::Changes(Placement kind, int32_t iconId, int32_t transform, int32_t x,
                                              int32_t y, int32_t width, int32_t height, int32_t anchor) {
  // The placement kind is part of the key, so a stretched icon never passes for a natural one with
  // the same numbers. On a difference all values are stored before returning true, so the caller
  // must then apply them.
  if (kind == placement && iconId == appliedIconId && transform == appliedTransform && x == appliedX &&
      y == appliedY && width == appliedWidth && height == appliedHeight && anchor == appliedAnchor) {
    return false;
  }
  placement = kind;
  appliedIconId = iconId;
  appliedTransform = transform;
  appliedX = x;
  appliedY = y;
  appliedWidth = width;
  appliedHeight = height;
  appliedAnchor = anchor;
  return true;
}

void UguiControlPainter::IconElement::Natural(int32_t iconId, int32_t transform, int32_t x, int32_t y,
                                              int32_t anchor, const Color& tint) {
  if (Changes(Placement::Natural, iconId, transform, x, y, 0, 0, anchor)) {
    UguiDraw::SetClientIcon(icon, iconId, transform, x, y, anchor);
  }
  // Tint isn't part of the comparison and is set on each call, which lets a colour change without
  // placing the icon again.
  icon->SetTint(tint);
}

void UguiControlPainter::IconElement::Stretched(int32_t iconId, int32_t transform, int32_t x, int32_t y,
                                                int32_t width, int32_t height, const Color& tint) {
  if (Changes(Placement::Stretched, iconId, transform, x, y, width, height, TopLeftAnchor)) {
    UguiDraw::SetClientIconStretched(icon, iconId, transform, x, y, width, height);
  }
  icon->SetTint(tint);
}

void UguiControlPainter::IconElement::Scaled(int32_t iconId, int32_t transform, int32_t x, int32_t y,
                                             int32_t percent, int32_t anchor, const Color& tint) {
  // The percentage travels in the width slot and height is 0; this can't clash with real sizes
  // because the placement kind differs.
  if (Changes(Placement::Scaled, iconId, transform, x, y, percent, 0, anchor)) {
    UguiDraw::SetClientIconScaled(icon, iconId, transform, x, y, percent, anchor);
  }
  icon->SetTint(tint);
}

void UguiControlPainter::IconElement::Solid(const Color& color, int32_t pixelLeft, int32_t pixelTop,
                                            int32_t pixelWidth, int32_t pixelHeight) {
  // Changes must run before the colour test, since it also stores the new rectangle. Coming back
  // from an image placement counts as moved, so the solid is configured again even in the same
  // colour.
  const bool moved = Changes(Placement::Solid, 0, 0, pixelLeft, pixelTop, pixelWidth, pixelHeight, 0);
  if (!moved && UguiMath::SameColor(color, appliedColor)) return;
  appliedColor = color;
  icon->ConfigureSolid(color, static_cast<float>(pixelLeft), static_cast<float>(pixelTop),
                       static_cast<float>(pixelWidth), static_cast<float>(pixelHeight));
}

UguiControlPainter::TextElement::TextElement(UguiLabel* labelValue)
    : Element(labelValue->Node(), ElementKind::Text), label(labelValue) {}

void UguiControlPainter::TextElement::Apply(int32_t fontType, const std::u16string& text, int32_t x,
                                            int32_t y, int32_t align, int32_t argb) {
  // Configuring a label is skipped unless something differs, which matters because most texts stay
  // the same from frame to frame.
  if (fontType == appliedFontType && text == appliedText && x == appliedX && y == appliedY &&
      align == appliedAlign && argb == appliedColor) {
    return;
  }
  Remember(fontType, text, x, y, align, argb);
  label->Configure(fontType, text, x, y, align, argb);
}

void UguiControlPainter::TextElement::Remember(int32_t fontType, const std::u16string& text, int32_t x,
                                               int32_t y, int32_t align, int32_t argb) {
  appliedFontType = fontType;
  appliedText = text;
  appliedX = x;
  appliedY = y;
  appliedAlign = align;
  appliedColor = argb;
}

UguiControlPainter::BadgeElement::BadgeElement(UguiBadge* badgeValue, int32_t x, int32_t y)
    : Element(badgeValue->Node(), ElementKind::Badge),
      badge(badgeValue),
      icon(badgeValue->Icon()),
      appliedX(x),
      appliedY(y) {}

void UguiControlPainter::BadgeElement::Apply(int32_t x, int32_t y, bool useTint, const Color& tint) {
  if (useTint) {
    // With a tint the pulse is applied by hand: the badge's own pulsing is off and the icon is
    // scaled about its centre to FullScale minus the current pulse. A pulse of 10 makes it 10
    // below full scale. The step repeats only when the pulse or position changes.
    const int32_t p = UguiBadge::CurrentPulse();
    if (!tinted || p != tintedPulse || x != appliedX || y != appliedY) {
      tinted = true;
      tintedPulse = p;
      appliedX = x;
      appliedY = y;
      badge->SetPulsing(false);
      UguiDraw::SetClientIconScaled(icon, BadgeIconId, 0, x + CenterOffset, y + CenterOffset, FullScale - p,
                                    UguiDraw::AnchorCenter);
    }
    icon->SetTint(tint);
    return;
  }
  // An untinted badge pulses by itself, so an unchanged position needs no work. Leaving the tinted
  // state always passes this test, which restores the pulsing and the normal placement.
  if (!tinted && x == appliedX && y == appliedY) return;
  tinted = false;
  appliedX = x;
  appliedY = y;
  badge->SetPulsing(true);
  badge->Configure(icon, x, y);
}

// The painter.

UguiControlPainter::UguiControlPainter(Node* containerNode) : container(containerNode) {}

int32_t UguiControlPainter::Zoom() {
  return DataCenter::GetInstance().zoomLevel();
}

bool UguiControlPainter::HasTint() const {
  return !IsNone(tint);
}

UguiControlPainter::Element* UguiControlPainter::Current(ElementKind kind) const {
  // Returns the element at the cursor only if it has the wanted kind, which is what makes the
  // static_casts in the callers valid. Null means the caller has to place a new one.
  if (cursor < static_cast<int32_t>(elements.size())) {
    Element* e = elements[static_cast<size_t>(cursor)].get();
    if (e->Kind() == kind) return e;
  }
  return nullptr;
}

template <typename T>
T* UguiControlPainter::Place(std::unique_ptr<T> created) {
  T* raw = created.get();
  if (cursor < static_cast<int32_t>(elements.size())) {
    // An element of another kind is destroyed and its slot taken over, so later slots keep their
    // positions.
    elements[static_cast<size_t>(cursor)]->Destroy();
    elements[static_cast<size_t>(cursor)] = std::move(created);
  } else {
    elements.push_back(std::move(created));
  }
  // The new node needn't sit at its slot's position among its siblings, so End has to renumber
  // them.
  orderDirty = true;
  return raw;
}

void UguiControlPainter::Advance(Element& element, bool visible) {
  // Hidden elements use up a slot too. Call this after Place, which writes to the slot at the
  // cursor.
  ++cursor;
  element.SetVisible(visible);
}

void UguiControlPainter::Begin() {
  // Tint and alpha left over from an earlier pass don't carry into this one.
  cursor = 0;
  tint = {};
  alpha = 1;
}

void UguiControlPainter::End() {
  // Surplus elements are hidden, not destroyed, so a pass that grows again can reuse them.
  for (size_t i = static_cast<size_t>(cursor); i < elements.size(); ++i) elements[i]->SetVisible(false);
  if (!orderDirty) return;
  orderDirty = false;
  for (size_t i = 0; i < elements.size(); ++i) {
    // Gives each node its slot number as sibling index, so stacking follows the order of the draw
    // calls.
    if (Node* owner = elements[i]->Owner()) owner->SetSiblingIndex(static_cast<int32_t>(i));
  }
}

void UguiControlPainter::Clear() {
  for (auto& e : elements) e->Destroy();
  elements.clear();
  cursor = 0;
  orderDirty = false;
}

void UguiControlPainter::BeginDarken() {
  if (DataCenter::GetInstance().UsesStandardBatch()) SetTint(DarkenTintArgb);
}

void UguiControlPainter::EndDarken() {
  // Clears any tint, including one set by SetTint before BeginDarken, so the two don't nest.
  if (DataCenter::GetInstance().UsesStandardBatch()) tint = {};
}

void UguiControlPainter::SetTint(int32_t argb) {
  tint = ColorOf(argb);
}

void UguiControlPainter::ClearTint() {
  tint = {};
}

void UguiControlPainter::SetAlpha(int32_t percent) {
  // Values above 100 count as full: 50 gives 0.5, and 150 gives 1.
  alpha = percent > 100 ? 1.0f : static_cast<float>(percent) / 100.0f;
}

void UguiControlPainter::ResetAlpha() {
  alpha = 1;
}

UguiControlPainter::Color UguiControlPainter::Modulate(const Color& c) const {
  // Alpha counts only without a tint. White at 50 percent becomes (1, 1, 1, 0.5); with a tint set,
  // the tint's own alpha is used and the SetAlpha value is ignored.
  if (IsNone(tint)) return {c.r, c.g, c.b, c.a * alpha};
  return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

UguiControlPainter::Color UguiControlPainter::ColorIconColor(int32_t iconId) {
  return ColorOf(Graphics::ColorIconArgb(iconId));
}

UguiControlPainter::Color UguiControlPainter::OpaqueColor(int32_t rgb) {
  return ColorOf(UguiDraw::OpaqueRgb(rgb));
}

UguiControlPainter::IconElement* UguiControlPainter::NextIcon(const char* name, bool visible) {
  auto* element = static_cast<IconElement*>(Current(ElementKind::Icon));
  if (element == nullptr) {
    // The 1 by 1 fill at the origin is a placeholder; the caller places the icon if it is visible.
    element = Place(std::make_unique<IconElement>(UguiDraw::Fill(container, name, 0, 0, 0, 1, 1)));
  }
  Advance(*element, visible);
  return element;
}

void UguiControlPainter::FillSolid(IconElement& element, const Color& color, int32_t x, int32_t y,
                                   int32_t pixelWidth, int32_t pixelHeight) {
  const int32_t z = Zoom();
  // Position is in logical units and gets zoomed here, while the size is already in pixels. A size
  // of 0 becomes 1 pixel, so callers that want nothing drawn must hide the element beforehand.
  element.Solid(Modulate(color), x * z, y * z, pixelWidth == 0 ? 1 : pixelWidth,
                pixelHeight == 0 ? 1 : pixelHeight);
}

void UguiControlPainter::ClientIcon(const char* name, int32_t iconId, int32_t transform, int32_t x, int32_t y,
                                    int32_t anchor, bool visible) {
  // A badge is another kind of element, so switching one slot between this id and others replaces
  // its node.
  if (iconId == BadgeIconId) {
    Badge(name, x, y, visible);
    return;
  }
  IconElement* element = NextIcon(name, visible);
  // The slot is taken but the placement isn't touched; the remembered values still describe the
  // node when it is shown again.
  if (!visible) return;
  const int32_t z = Zoom();
  if (IconManager::IsColorIcon(iconId)) {
    // Colour icons have no image. They become a fixed-size square with x and y as its top left, so
    // transform and anchor have no effect.
    element->Solid(Modulate(ColorIconColor(iconId)), x * z, y * z, ColorIconSize * z, ColorIconSize * z);
    return;
  }
  element->Natural(iconId, transform, x, y, anchor, Modulate(White));
}

void UguiControlPainter::ClientIconStretched(const char* name, int32_t iconId, int32_t transform, int32_t x,
                                             int32_t y, int32_t width, int32_t height, bool visible) {
  IconElement* element = NextIcon(name, visible);
  if (!visible) return;
  const int32_t z = Zoom();
  if (IconManager::IsColorIcon(iconId)) {
    // Here the colour fills the requested rectangle, unlike the fixed square in ClientIcon.
    FillSolid(*element, ColorIconColor(iconId), x, y, width * z, height * z);
    return;
  }
  element->Stretched(iconId, transform, x, y, width, height, Modulate(White));
}

void UguiControlPainter::ClientIconScaled(const char* name, int32_t iconId, int32_t transform, int32_t x,
                                          int32_t y, int32_t percent, int32_t anchor, bool visible) {
  IconElement* element = NextIcon(name, visible);
  if (!visible) return;
  element->Scaled(iconId, transform, x, y, percent, anchor, Modulate(White));
}

void UguiControlPainter::StretchBar(int32_t capIconId, int32_t middleIconId, int32_t x, int32_t y,
                                    int32_t width, int32_t height, bool visible) {
  ClientIcon("capLeft", capIconId, 0, x, y, TopLeftAnchor, visible);
  // The right cap is the left one mirrored, and the middle fills what the two caps leave. With a
  // cap width c, a bar of width w has a middle of w - 2c starting at x + c.
  ClientIcon("capRight", capIconId, MirroredTransform, x + width - StretchBarCapWidth, y, TopLeftAnchor,
             visible);
  ClientIconStretched("middle", middleIconId, 0, x + StretchBarCapWidth, y, width - 2 * StretchBarCapWidth,
                      height, visible);
}

void UguiControlPainter::Frame(int32_t x, int32_t y, int32_t width, int32_t height, int32_t fillIconId,
                               int32_t cornerIconId, int32_t edgeIconId, int32_t insetX, int32_t insetY,
                               bool visible) {
  constexpr int32_t E = FrameEdgeSize;
  constexpr int32_t I = FrameEdgeInset;
  // Takes nine slots: fill, four edges, then four corners, stacked in that order. The insets apply
  // on both sides, so a width of 100 with insetX 3 gives a fill 94 wide. Edges are shortened by
  // FrameEdgeInset at both ends to leave room for the corners.
  ClientIconStretched("fill", fillIconId, 0, x + insetX, y + insetY, width - 2 * insetX, height - 2 * insetY,
                      visible);
  ClientIconStretched("edgeTop", edgeIconId, 0, x + I, y, width - 2 * I, E, visible);
  ClientIconStretched("edgeBottom", edgeIconId, 180, x + I, y + height - E, width - 2 * I, E, visible);
  ClientIconStretched("edgeLeft", edgeIconId, -90, x, y + I, E, height - 2 * I, visible);
  ClientIconStretched("edgeRight", edgeIconId, 90, x + width - E, y + I, E, height - 2 * I, visible);
  // Corner icons are given the rectangle's own corner points, and each uses a different anchor.
  ClientIcon("cornerTopLeft", cornerIconId, 0, x, y, 20, visible);
  ClientIcon("cornerTopRight", cornerIconId, -360, x + width, y, 24, visible);
  ClientIcon("cornerBottomLeft", cornerIconId, -180, x, y + height, 36, visible);
  ClientIcon("cornerBottomRight", cornerIconId, 180, x + width, y + height, 40, visible);
}

void UguiControlPainter::FillRect(const char* name, int32_t rgb, int32_t x, int32_t y, int32_t width,
                                  int32_t height, bool visible) {
  // An empty rectangle is hidden here, because FillSolid would otherwise widen a size of 0 to 1
  // pixel.
  const bool shown = visible && width != 0 && height != 0;
  IconElement* element = NextIcon(name, shown);
  if (!shown) return;
  const int32_t z = Zoom();
  FillSolid(*element, OpaqueColor(rgb), x, y, width * z, height * z);
}

void UguiControlPainter::DrawRect(int32_t rgb, int32_t x, int32_t y, int32_t width, int32_t height,
                                  bool visible) {
  const bool shown = visible && width != 0 && height != 0;
  const int32_t z = Zoom();
  const Color c = OpaqueColor(rgb);
  FillPixels("edgeTop", c, x, y, z * width, z, shown);
  FillPixels("edgeLeft", c, x, y, z, z * height, shown);
  // The far edges lie just beyond width and height, and the extra z closes the corner where they
  // meet. At zoom 2, a 10 by 5 rectangle at the origin has a bottom edge of 22 by 2 pixels at (0,
  // 10) and a right edge of 2 by 12 at (20, 0), so the outline covers 22 by 12 pixels.
  FillPixels("edgeBottom", c, x, y + height, z * width + z, z, shown);
  FillPixels("edgeRight", c, x + width, y, z, z * height + z, shown);
}

void UguiControlPainter::DrawLine(const char* name, int32_t rgb, int32_t x1, int32_t y1, int32_t x2,
                                  int32_t y2, bool visible) {
  const int32_t z = Zoom();
  // Lines are one logical unit thick. Equal x values give a vertical line; anything else is drawn
  // horizontally at y1, and y2 is ignored.
  if (x1 == x2) {
    FillPixels(name, OpaqueColor(rgb), x1, y1, z, z * (y2 - y1), visible);
  } else {
    FillPixels(name, OpaqueColor(rgb), x1, y1, z * (x2 - x1), z, visible);
  }
}

void UguiControlPainter::FillPixels(const char* name, const Color& color, int32_t x, int32_t y,
                                    int32_t pixelWidth, int32_t pixelHeight, bool visible) {
  IconElement* element = NextIcon(name, visible);
  if (visible) FillSolid(*element, color, x, y, pixelWidth, pixelHeight);
}

void UguiControlPainter::Text(const char* name, int32_t fontType, const std::u16string& text, int32_t x,
                              int32_t y, int32_t align, int32_t argb, bool visible) {
  if (auto* element = static_cast<TextElement*>(Current(ElementKind::Text))) {
    // A hidden text isn't applied, so its old content stays until the next visible call compares
    // against it.
    if (visible) element->Apply(fontType, text, x, y, align, argb);
    Advance(*element, visible);
    return;
  }
  auto* element = Place(
      std::make_unique<TextElement>(UguiDraw::Text(container, name, fontType, text, x, y, align, argb)));
  // The label was created with these values, so remembering them saves configuring it again on the
  // next equal call.
  element->Remember(fontType, text, x, y, align, argb);
  Advance(*element, visible);
}

void UguiControlPainter::Badge(const char* name, int32_t x, int32_t y, bool visible) {
  auto* element = static_cast<BadgeElement*>(Current(ElementKind::Badge));
  if (element == nullptr) {
    element = Place(std::make_unique<BadgeElement>(UguiDraw::Badge(container, name, x, y), x, y));
  }
  Advance(*element, visible);
  if (!visible) return;
  element->Apply(x, y, HasTint(), tint);
  // A visible badge resets the alpha, so icons drawn after it are opaque again unless SetAlpha is
  // called once more.
  alpha = 1;
}

}  // namespace Nuvero::Game
