/*
 * Turns one marked-up string into text runs, icons and underline bars that are reused from one
 * layout to the next. Set and SetFont store their values, mark the layout dirty on a real change
 * and call Refresh, which picks the lightest step that will do: a full Rebuild, a re-placing of
 * the runs, or a swap of the animated icon's frame. LateUpdate repeats that choice while the root
 * is active, so a change of zoom, face or ancestor position is picked up without a setter call.
 */
#include "views/UguiRichText.h"

#include "data/DataCenter.h"
#include "render/Graphics.h"
#include "render/TextRenderer.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiMath.h"
#include "views/UguiPanelDraw.h"

namespace Nuvero::Game {

UguiRichText* UguiRichText::Create(Node* parent, const std::string& name, GameFont::Font textFont) {
  return Create(parent, name, std::move(textFont), false);
}

UguiRichText* UguiRichText::CreateSmall(Node* parent, const std::string& name, GameFont::Font textFont) {
  return Create(parent, name, std::move(textFont), true);
}

UguiRichText* UguiRichText::Create(Node* parent, const std::string& name, GameFont::Font textFont,
                                   bool smallVariant) {
  // The group starts at 0, 0 to agree with the initial x and y, because SetPosition skips a move
  // to the position it already holds.
  Node* group = UguiDraw::Group(parent, name, 0, 0);
  auto* rich = group->AddBehaviour<UguiRichText>();
  rich->root = group;
  rich->font = std::move(textFont);
  rich->small = smallVariant;
  return rich;
}

// While root is null Refresh does nothing, so no text can appear before this. A non-empty source
// also makes ResolveFont ignore the font's type and the small variant.
void UguiRichText::Attach(Node* group, GameFont::Font textFont, FontSource source) {
  root = group;
  font = std::move(textFont);
  fontSource = std::move(source);
}

int32_t UguiRichText::EndColor() {
  Refresh();
  return endColor;
}

void UguiRichText::Set(const std::u16string* value, int32_t textX, int32_t textY, int32_t textAlign,
                       int32_t argb) {
  // Moving first lets the Refresh below see the new surface offset within the same call.
  SetPosition(textX, textY);
  static const std::u16string empty;
  const std::u16string& v = value == nullptr ? empty : *value;
  if (v != text || textAlign != align || argb != color) {
    // SetColor passes the member text itself, so the copy is skipped when source and target are
    // one object.
    if (&v != &text) text = v;
    align = textAlign;
    color = argb;
    dirty = true;
  }
  Refresh();
}

void UguiRichText::SetFont(GameFont::Font textFont, bool smallVariant) {
  if (textFont != font || smallVariant != small) {
    font = std::move(textFont);
    small = smallVariant;
    // The small flag is not part of ResolveFont's cache key; without this reset, a switch between
    // normal and small would keep the old face.
    resolvedFont.reset();
    dirty = true;
  }
  Refresh();
}

void UguiRichText::SetPosition(int32_t textX, int32_t textY) {
  if (textX == x && textY == y) return;
  x = textX;
  y = textY;
  UguiDraw::MoveGroup(root, x, y);
}

void UguiRichText::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

void UguiRichText::LateUpdate() {
  // A hidden text is left alone; dirty and the applied values keep their state, so the first
  // update after it is shown again catches up.
  if (root != nullptr && root->ActiveInHierarchy()) Refresh();
}

int32_t UguiRichText::AnimatedFrame() {
  const int32_t tick = DataCenter::GetInstance().gameTick;
  const int32_t period = AnimatedIconFrameCount * AnimatedIconFrameTicks;
  // The added period keeps a negative tick in range: tick -1 gives 23 and so frame 3, while tick
  // 25 gives 1 and frame 0.
  return ((tick % period + period) % period) / AnimatedIconFrameTicks;
}

int32_t UguiRichText::DisplayedIconId(int32_t iconId) {
  return iconId == AnimatedIconId ? AnimatedIconId + AnimatedFrame() : iconId;
}

bool UguiRichText::IsUnderlinedColor(int32_t argb) {
  return argb == UnderlinedTaskColor || argb == UnderlinedItemColor || argb == UnderlinedSelectColor ||
         argb == UnderlinedLinkColor;
}

std::shared_ptr<UguiRichText::ScaledFont> UguiRichText::ResolveFont() {
  if (fontSource) {
    if (font == nullptr) return nullptr;
    const int32_t zoom = Graphics::WideViewBaseZoom();
    // A null face does not count as cached, so a source that returned none is asked again at the
    // next Refresh.
    if (resolvedFont && resolvedFontZoom == zoom) return resolvedFont;
    resolvedFont = fontSource();
    resolvedFontZoom = zoom;
    return resolvedFont;
  }
  // With no face, Rebuild shows nothing but still works out the end colour.
  if (font == nullptr || font->fontType < 0) return nullptr;
  const int32_t baseZoom = Graphics::WideViewBaseZoom();
  if (resolvedFont && resolvedFontZoom == baseZoom && resolvedFontType == font->fontType) return resolvedFont;
  resolvedFont = small ? Graphics::GetTtfFontScaled(SmallFontPercent) : Graphics::GetFont(font->fontType);
  resolvedFontZoom = baseZoom;
  resolvedFontType = font->fontType;
  return resolvedFont;
}

UguiRichText::Vector2 UguiRichText::SurfaceOffset() {
  if (root == nullptr) return {0, 0};
  // The list of nodes is cached until the root gets a new direct parent, but their positions are
  // summed afresh on each call, so a moved ancestor is noticed.
  if (!surfacePathBuilt || root->Parent() != surfacePathParent) {
    surfacePath.clear();
    for (Node* e = root; e != nullptr; e = e->Parent()) {
      // The topmost element is the canvas's own root; its child carries the
      // canvas placement and is left out as well.
      Node* parent = e->Parent();
      if (parent == nullptr || parent->Parent() == nullptr) break;
      surfacePath.push_back(e);
    }
    surfacePathParent = root->Parent();
    surfacePathBuilt = true;
  }
  Vector2 offset{0, 0};
  for (const Node* e : surfacePath) {
    offset.x += e->AnchoredPosition().x;
    // The sign of y is flipped: nodes at (10, -20) and (5, -3) give an offset of (15, 23).
    offset.y -= e->AnchoredPosition().y;
  }
  return offset;
}

void UguiRichText::Refresh() {
  if (root == nullptr) return;
  const auto scaled = ResolveFont();
  const int32_t zoom = DataCenter::GetInstance().zoomLevel();
  const Vector2 offset = SurfaceOffset();
  if (dirty || scaled != appliedFont || zoom != appliedZoom) {
    // Rebuild also places the runs and records the icon frame, so the two lighter steps below are
    // not needed after it.
    Rebuild(scaled, zoom, offset);
    return;
  }
  if (!UguiMath::Same(offset, appliedSurfaceOffset)) {
    appliedSurfaceOffset = offset;
    for (int32_t i = 0; i < usedRuns; ++i) runs[static_cast<size_t>(i)]->Place(offset);
  }
  if (hasAnimatedIcon) RefreshAnimatedIcons();
}

void UguiRichText::Rebuild(const std::shared_ptr<ScaledFont>& scaledFont, int32_t zoom,
                           Vector2 surfaceOffset) {
  ++rebuilds;
  appliedFont = scaledFont;
  appliedZoom = zoom;
  appliedSurfaceOffset = surfaceOffset;
  dirty = false;
  hasAnimatedIcon = false;
  // Counting restarts at zero so that pooled elements are handed out again from the front. The
  // loops at the end hide those this layout did not reach; otherwise a shorter text would leave
  // old pieces on screen.
  usedRuns = 0;
  usedIcons = 0;
  usedUnderlines = 0;
  siblingOrder = 0;
  if (text.empty()) {
    endColor = -1;
  } else if (scaledFont == nullptr) {
    endColor = TextRenderer::GetEndColor(color, text);
  } else {
    const auto layout = font->LayoutRichText(text, color, scaledFont.get());
    float a = 0;
    if (align == UguiDraw::AlignCenter) {
      a = layout->width * -0.5f;
    } else if (align == UguiDraw::AlignRight) {
      a = -layout->width;
    }
    endColor = -1;
    animatedFrame = AnimatedFrame();
    const int32_t z = zoom < 1 ? 1 : zoom;
    const int32_t h = z / 2;
    float s = 0;
    for (const RichTextSegment& segment : layout->segments) {
      // a and s are in zoomed pixels; b and c are divided by the zoom, and the cast cuts toward
      // zero. A centred layout 100 wide at zoom 2 starts at a = -50, so c is -25 and an icon there
      // goes to -25 + 1 = -24.
      const float b = (a + s) / static_cast<float>(z);
      const auto c = static_cast<int32_t>(b);
      if (segment.iconId >= 1) {
        AddIcon(segment.iconId, c + h);
      } else {
        const std::u16string clean = Graphics::CleanDrawText(segment.text);
        // Text that is empty after cleaning takes no run, yet its width still advances s and its
        // colour still sets endColor.
        if (!clean.empty()) {
          const Vector2 origin = Graphics::TextRunOrigin(*scaledFont, clean, 0, 0, 0, a + s);
          NextRun().Apply(scaledFont, clean, segment.color, origin, surfaceOffset);
        }
        if (IsUnderlinedColor(segment.color)) {
          UguiIcon* bar = NextUnderline(usedUnderlines++);
          // The bar grows in whole zoom steps: width 31 at zoom 2 gives d = 15 and a bar 30 long.
          // Width 1 gives d = 0, which counts as 1, so a very narrow segment still gets a bar z
          // long.
          const int32_t d = static_cast<int32_t>(segment.width) / z;
          UguiPanelDraw::SetSolid(bar, UguiDraw::OpaqueRgb(segment.color), c, UnderlineOffsetY,
                                  z * (d == 0 ? 1 : d), z);
        }
      }
      endColor = segment.color;
      s += segment.width;
    }
  }
  for (size_t i = static_cast<size_t>(usedRuns); i < runs.size(); ++i) runs[i]->SetActive(false);
  for (size_t i = static_cast<size_t>(usedIcons); i < icons.size(); ++i)
    UguiDraw::SetVisible(icons[i]->Node(), false);
  for (size_t i = static_cast<size_t>(usedUnderlines); i < underlines.size(); ++i) {
    UguiDraw::SetVisible(underlines[i]->Node(), false);
  }
}

UguiTextRun& UguiRichText::NextRun() {
  const auto index = static_cast<size_t>(usedRuns++);
  // Runs are handed out in order from 0, so the index is never past the end by more than one place
  // and a single append is enough.
  if (index == runs.size())
    runs.push_back(std::make_unique<UguiTextRun>(root, "text" + std::to_string(index)));
  UguiTextRun& run = *runs[index];
  run.SetActive(true);
  // siblingOrder is shared by runs, icons and underlines, so the children follow the order of the
  // segments even when a reused element last sat elsewhere.
  if (run.Rect()->SiblingIndex() != siblingOrder) run.Rect()->SetSiblingIndex(siblingOrder);
  ++siblingOrder;
  return run;
}

UguiIcon* UguiRichText::NextUnderline(int32_t slot) {
  const auto index = static_cast<size_t>(slot);
  if (index == underlines.size())
    underlines.push_back(UguiPanelDraw::NewIcon(root, "underline" + std::to_string(index)));
  UguiIcon* bar = underlines[index];
  UguiDraw::SetVisible(bar->Node(), true);
  if (bar->Node()->SiblingIndex() != siblingOrder) bar->Node()->SetSiblingIndex(siblingOrder);
  ++siblingOrder;
  return bar;
}

void UguiRichText::AddIcon(int32_t iconId, int32_t iconX) {
  const auto index = static_cast<size_t>(usedIcons++);
  if (index == icons.size()) {
    icons.push_back(UguiPanelDraw::NewIcon(root, "icon" + std::to_string(index)));
    // These three vectors run parallel to icons and must grow with it, since one index reads them
    // all.
    iconBaseIds.push_back(0);
    iconXs.push_back(0);
    iconShownIds.push_back(0);
  }
  UguiIcon* icon = icons[index];
  UguiDraw::SetVisible(icon->Node(), true);
  if (icon->Node()->SiblingIndex() != siblingOrder) icon->Node()->SetSiblingIndex(siblingOrder);
  ++siblingOrder;
  iconBaseIds[index] = iconId;
  iconXs[index] = iconX;
  if (iconId == AnimatedIconId) hasAnimatedIcon = true;
  iconShownIds[index] = DisplayedIconId(iconId);
  UguiPanelDraw::SetIcon(icon, iconShownIds[index], 0, iconX, 0, IconAnchor);
}

void UguiRichText::RefreshAnimatedIcons() {
  const int32_t frame = AnimatedFrame();
  if (frame == animatedFrame) return;
  animatedFrame = frame;
  for (size_t i = 0; i < static_cast<size_t>(usedIcons); ++i) {
    // The base id is tested, not the shown one: an ordinary icon with id 753 equals frame 1 of the
    // animated icon but must stay as it is.
    if (iconBaseIds[i] != AnimatedIconId) continue;
    iconShownIds[i] = AnimatedIconId + frame;
    UguiPanelDraw::SetIcon(icons[i], iconShownIds[i], 0, iconXs[i], 0, IconAnchor);
  }
}

}  // namespace Nuvero::Game
