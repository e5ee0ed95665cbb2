/*
 * Wraps the frames, labels, icons and check boxes of the social views so that each can be shown
 * for one frame and hidden again if nothing asked for it. A setter marks the element claimed and
 * makes it visible before it passes the values on, and End hides an element without a claim. End
 * leaves the flag as it is, so a claim lasts until the next Begin or Hide. Icons also keep a key
 * of their last placement, which spares the drawing calls while neither the values nor the zoom
 * change.
 */
#include "features/social/views/UguiSocialElements.h"

#include "ui/CheckBox.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelDraw.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiToggleWidgets.h"

namespace Nuvero::Game {

// ---- UguiSocialFrame ----------------------------------------------------------------

UguiSocialFrame::UguiSocialFrame(Node* parent, const std::string& name)
    : frame(UguiPanelFrame::Create(parent, name)) {
  frame->SetVisible(false);
}

// Defaulted here because the header only forward-declares UguiPanelFrame, and unique_ptr needs the
// complete type to delete it.
UguiSocialFrame::~UguiSocialFrame() = default;

void UguiSocialFrame::Set(int32_t x, int32_t y, int32_t width, int32_t height, int32_t fillIconId,
                          int32_t cornerIconId, int32_t edgeIconId, int32_t insetX, int32_t insetY) {
  claimed = true;
  frame->SetVisible(true);
  frame->Set(x, y, width, height, fillIconId, cornerIconId, edgeIconId, insetX, insetY);
}

void UguiSocialFrame::Panel(int32_t x, int32_t y, int32_t width, int32_t height, int32_t fillIconId) {
  Set(x, y, width, height, fillIconId, PanelCornerIconId, PanelEdgeIconId, PanelInset, PanelInset);
}

void UguiSocialFrame::Row(int32_t x, int32_t y, int32_t width, int32_t height, int32_t fillIconId) {
  Set(x, y, width, height, fillIconId, RowCornerIconId, RowEdgeIconId, RowInset, RowInset);
}

void UguiSocialFrame::End() {
  if (!claimed) frame->SetVisible(false);
}

void UguiSocialFrame::Hide() {
  claimed = false;
  frame->SetVisible(false);
}

// ---- UguiSocialText -----------------------------------------------------------------

UguiSocialText::UguiSocialText(Node* parent, const std::string& name, int32_t fontType, int32_t align)
    : label(UguiDraw::Text(parent, name, fontType, u"", 0, 0, align, White)) {
  UguiDraw::SetVisible(label->Node(), false);
}

void UguiSocialText::Set(const std::u16string& text, int32_t x, int32_t y, int32_t color) {
  claimed = true;
  UguiDraw::SetVisible(label->Node(), true);
  label->SetText(text);
  label->SetPosition(x, y);
  label->SetColor(color);
}

void UguiSocialText::Set(int32_t fontType, const std::u16string& text, int32_t x, int32_t y, int32_t color) {
  // The basic Set leaves font and alignment alone, so a font given here stays on the label for
  // later calls that name none.
  label->SetFont(fontType);
  Set(text, x, y, color);
}

void UguiSocialText::Set(const std::u16string& text, int32_t x, int32_t y, int32_t align, int32_t color) {
  label->SetAlign(align);
  Set(text, x, y, color);
}

void UguiSocialText::End() {
  if (!claimed) UguiDraw::SetVisible(label->Node(), false);
}

void UguiSocialText::Hide() {
  claimed = false;
  UguiDraw::SetVisible(label->Node(), false);
}

// ---- UguiSocialIcon -----------------------------------------------------------------

UguiSocialIcon::UguiSocialIcon(Node* parent, const std::string& name)
    : icon(UguiPanelDraw::NewIcon(parent, name)) {
  icon->Show(false);
}

void UguiSocialIcon::Claim() {
  claimed = true;
  icon->Show(true);
}

void UguiSocialIcon::End() {
  if (!claimed) icon->Show(false);
}

// The applied key survives hiding, so asking for the same placement again only turns the
// visibility back on.
void UguiSocialIcon::Hide() {
  claimed = false;
  icon->Show(false);
}

int32_t UguiSocialIcon::CurrentZoom() {
  return zoomSource != nullptr ? zoomSource() : UguiPanelDraw::Zoom();
}

bool UguiSocialIcon::Changes(Placement kind, int32_t id, int32_t transform, int32_t x, int32_t y,
                             int32_t width, int32_t height, int32_t anchor) {
  // A true result has already stored the new key, so the caller must configure the icon at once;
  // otherwise the next call with the same values would skip it. The kind is part of the key
  // because slots are shared: a percent of 40 sits where a width of 40 would.
  if (!applied.Changes(static_cast<int32_t>(kind), id, transform, x, y, width, height, anchor, CurrentZoom()))
    return false;
  ++configurations;
  return true;
}

void UguiSocialIcon::Natural(int32_t iconId, int32_t transform, int32_t x, int32_t y, int32_t anchor) {
  Claim();
  if (Changes(Placement::Natural, iconId, transform, x, y, 0, 0, anchor))
    UguiPanelDraw::SetIcon(icon, iconId, transform, x, y, anchor);
}

void UguiSocialIcon::Scaled(int32_t iconId, int32_t x, int32_t y, int32_t percent, int32_t anchor) {
  Claim();
  if (Changes(Placement::Scaled, iconId, 0, x, y, percent, 0, anchor)) {
    UguiDraw::SetClientIconScaled(icon, iconId, 0, x, y, percent, anchor);
    icon->SetTint(UguiSocialText::White);
  }
}

void UguiSocialIcon::Stretched(int32_t iconId, int32_t x, int32_t y, int32_t width, int32_t height) {
  Claim();
  if (Changes(Placement::Stretched, iconId, 0, x, y, width, height, 0))
    UguiPanelDraw::SetStretched(icon, iconId, 0, x, y, width, height);
}

void UguiSocialIcon::FillRgb(int32_t rgb, int32_t x, int32_t y, int32_t width, int32_t height) {
  // Tested before Claim; Hide also drops a claim made earlier in the same frame, so End does not
  // keep the icon.
  if (width == 0 || height == 0) {
    Hide();
    return;
  }
  Claim();
  // The key takes the opaque colour, so changing between 0x00C8722A and 0xFFC8722A does not
  // configure the icon again.
  const int32_t opaque = UguiDraw::OpaqueRgb(rgb);
  if (Changes(Placement::Solid, opaque, 0, x, y, width, height, 0)) {
    const int32_t zoom = UguiPanelDraw::Zoom();
    // Only the size is multiplied here: at zoom 2, a 30 by 10 fill is passed as 60 by 20, with x
    // and y as given.
    UguiPanelDraw::SetSolid(icon, opaque, x, y, width * zoom, height * zoom);
  }
}

// ---- UguiSocialRowCheckBox ----------------------------------------------------------

UguiSocialRowCheckBox::UguiSocialRowCheckBox(Node* parent)
    : widget(std::make_unique<UguiCheckBoxWidget>(parent)) {
  UguiDraw::SetVisible(widget->Root(), false);
}

UguiSocialRowCheckBox::~UguiSocialRowCheckBox() = default;

void UguiSocialRowCheckBox::Set(CheckBox* box, int32_t x, int32_t y) {
  // Returning before the claim lets End hide the widget when no box was set since Begin.
  if (box == nullptr) return;
  claimed = true;
  UguiDraw::SetVisible(widget->Root(), true);
  // Binding is done only when the row gets a different box, while the position and the refresh are
  // passed on in each call.
  if (widget->Control() != box) widget->Bind(box);
  widget->MoveTo(x, y);
  widget->Refresh();
}

void UguiSocialRowCheckBox::End() {
  if (!claimed) UguiDraw::SetVisible(widget->Root(), false);
}

}  // namespace Nuvero::Game
