// The key views of the keyboard view: body, border, face and the preview above
// a held key, each piece laid out again only when its inputs changed.
#include <string>

#include "ui/Button.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiLabel.h"
#include "views/UguiShapes.h"
#include "views/UguiVirtualKeyboardView.h"

namespace Nuvero::Game {

namespace {

using View = UguiVirtualKeyboardView;

// A null font gives type 0, so callers can pass a font that is not loaded yet.
int32_t FontTypeOf(const GameFont::Font& font) {
  return font ? font->fontType : 0;
}

// The body and border over (x, y, w, h), when that rectangle or the zoom changed.
void PlaceBody(View::Body& applied, UguiIcon* fill, UguiRectOutline& border, int32_t fillRgb,
               int32_t borderRgb, int32_t x, int32_t y, int32_t w, int32_t h, int32_t zoom) {
  // Zoom belongs to the compared value so that a zoom change lays the body out again even when the
  // rectangle stays the same. The two colours are not compared: a caller that changed only a
  // colour would not see it applied. Both callers pass fixed colours.
  const View::Body now{x, y, w, h, zoom};
  if (now == applied) return;
  applied = now;
  UguiDraw::SetFill(fill, fillRgb, x, y, w, h);
  border.SetColor(borderRgb);
  border.Set(x, y, w, h);
}

// A tone mark at (x, y) with the bar that hides the lower part of its glyph.
void PlaceMark(View::MaskPlace& applied, UguiFontLabel* mark, UguiIcon* mask, int32_t maskRgb,
               const View::KeyFace& face, int32_t x, int32_t y, int32_t textColor, int32_t zoom) {
  // The glyph is set on every call, ahead of the early return, because its text or colour can
  // change while the bar stays where it is.
  mark->Set(face.Text, x, y, UguiDraw::AlignCenter, textColor);
  // The bar is centred on x: for x = 50 it starts at 50 - 3 = 47 and is 6 wide, so it reaches 53.
  const View::MaskPlace now{x - View::MaskHalfWidth, y, face.MaskHeight, zoom};
  if (now == applied) return;
  applied = now;
  UguiDraw::SetFill(mask, maskRgb, now[0], y, View::MaskWidth, face.MaskHeight);
}

// An Icon face hides all three pieces; KeyView::Refresh switches its icon node itself.
void ShowFacePieces(UguiLabel* label, UguiFontLabel* mark, UguiIcon* mask, View::FaceKind kind) {
  UguiDraw::SetVisible(label->Node(), kind == View::FaceKind::Text);
  UguiDraw::SetVisible(mark->Node(), kind == View::FaceKind::Mark);
  UguiDraw::SetVisible(mask->Node(), kind == View::FaceKind::Mark);
}

void SetLabel(UguiLabel* label, int32_t fontType, const std::u16string& text, int32_t color, int32_t x,
              int32_t y) {
  label->SetFont(fontType);
  label->SetText(text);
  label->SetColor(color);
  label->SetPosition(x, y);
}

}  // namespace

// Members initialise in declaration order, so group exists before the pieces parented to it. The
// mask is created after the mark it has to cover.
UguiVirtualKeyboardView::KeyPreview::KeyPreview(Node* keyGroup)
    : group(UguiDraw::Group(keyGroup, "preview", 0, 0)),
      fill(UguiDraw::Fill(group, "fill", PreviewRgb, 0, 0, 0, 0)),
      border(UguiRectOutline::Create(group, "border")),
      label(UguiDraw::Text(group, "label", FontTypeOf(GameFont::seagull), u"", 0, 0, UguiDraw::AlignCenter,
                           WhiteColor)),
      mark(UguiFontLabel::Create(group, "mark", ToneMarkFont)),
      mask(UguiDraw::Fill(group, "mask", PreviewMaskRgb, 0, 0, 0, 0)) {}

// Defined here because the header only forward-declares UguiRectOutline, and unique_ptr needs the
// complete type to delete it.
UguiVirtualKeyboardView::KeyPreview::~KeyPreview() = default;

void UguiVirtualKeyboardView::KeyPreview::Refresh(const KeyFace& face, int32_t x, int32_t y, int32_t w,
                                                  int32_t h, int32_t textColor, int32_t zoom) {
  UguiDraw::SetVisible(group, true);
  // The preview has the key's size and sits above it. A key at y = 100 with h = 20 gets a preview
  // from 78 to 98, which leaves the gap of 2.
  PlaceBody(appliedBody, fill, *border, PreviewRgb, PreviewBorderRgb, x, y - h - PreviewGap, w, h, zoom);
  ShowFacePieces(label, mark, mask, face.Kind);
  const int32_t px = x + w / 2;
  // Half a key above the key's top edge. With y = 100 and h = 20 this is 90, and taking off
  // PreviewGap gives 88, the middle of the preview body.
  const int32_t py = y - h / 2;
  if (face.Kind == FaceKind::Mark) {
    PlaceMark(appliedMask, mark, mask, PreviewMaskRgb, face, px, py + face.PreviewLift - PreviewGap,
              textColor, zoom);
  } else if (face.Kind == FaceKind::Text) {
    // Preview text ignores textColor and the key's own font: it is drawn white in the seagull
    // font. In the example its y is 90 - 2 - 5 = 83.
    SetLabel(label, FontTypeOf(GameFont::seagull), face.Text, WhiteColor, px,
             py - PreviewGap - LabelTextRise);
  }
}

// The pieces start with empty rectangles and get their place in the first Refresh, since the Unset
// values in the applied fields match no real layout. The preview is not built here.
UguiVirtualKeyboardView::KeyView::KeyView(Node* parent, int32_t index)
    : Group(UguiDraw::Group(parent, "key" + std::to_string(index), 0, 0)),
      fill(UguiDraw::Fill(Group, "fill", KeyRgb, 0, 0, 0, 0)),
      border(UguiRectOutline::Create(Group, "border")),
      icon(UguiDraw::NewIcon(Group, "icon")),
      label(UguiDraw::Text(Group, "label", FontTypeOf(GameFont::large), u"", 0, 0, UguiDraw::AlignCenter,
                           WhiteColor)),
      mark(UguiFontLabel::Create(Group, "mark", ToneMarkFont)),
      mask(UguiDraw::Fill(Group, "mask", KeyRgb, 0, 0, 0, 0)) {}

UguiVirtualKeyboardView::KeyView::~KeyView() = default;

void UguiVirtualKeyboardView::KeyView::Refresh(const Button& button, const KeyFace& face,
                                               const GameFont::Font& font, bool pressed, bool previewShown,
                                               int32_t textColor, int32_t zoom) {
  const int32_t x = button.cx;
  const int32_t y = button.cy;
  const int32_t w = button.width;
  const int32_t h = button.height;
  PlaceBody(appliedBody, fill, *border, KeyRgb, KeyBorderRgb, x, y, w, h, zoom);
  UguiDraw::SetVisible(icon->Node(), face.Kind == FaceKind::Icon);
  ShowFacePieces(label, mark, mask, face.Kind);
  const int32_t cx = x + w / 2;
  // Pressing moves the text or mark down by 1 while the body stays put. For y = 100 and h = 20
  // this is 111, or 112 when pressed.
  const int32_t ly = y + h / 2 + LabelDrop + (pressed ? PressedOffset : 0);
  switch (face.Kind) {
    case FaceKind::Icon: {
      // The icon is centred on the key itself, without LabelDrop or PressedOffset, so an icon key
      // does not shift when pressed.
      const std::array<int32_t, 4> now{face.IconId, cx + face.IconOffsetX, y + h / 2, zoom};
      if (now != appliedIcon) {
        appliedIcon = now;
        UguiDraw::SetClientIcon(icon, face.IconId, 0, now[1], now[2], UguiDraw::AnchorCenter);
      }
      // Icon faces leave before previewShown is looked at and so have no preview. One may remain
      // from when this key had a text face, as ExtraKey can switch between text and icon, and it
      // must be hidden here.
      if (preview) UguiDraw::SetVisible(preview->group, false);
      return;
    }
    case FaceKind::Text:
      SetLabel(label, FontTypeOf(font), face.Text, textColor, cx, ly - LabelTextRise);
      break;
    case FaceKind::Mark:
      // The mask takes the key's fill colour so that it blends into the body. A press changes ly,
      // which also moves the mask through the comparison in PlaceMark.
      PlaceMark(appliedMask, mark, mask, KeyRgb, face, cx, ly, textColor, zoom);
      break;
  }
  if (previewShown) {
    // Built the first time this key shows a preview, then kept and hidden between presses.
    if (!preview) preview = std::make_unique<KeyPreview>(Group);
    preview->Refresh(face, x, y, w, h, textColor, zoom);
  } else if (preview) {
    UguiDraw::SetVisible(preview->group, false);
  }
}

}  // namespace Nuvero::Game
