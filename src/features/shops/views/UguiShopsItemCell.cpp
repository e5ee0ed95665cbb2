/*
 * Presents one shop item as a framed slot with a name and, if it can be bought here, a price and a
 * button. Refresh is the entry point: it places the cell, updates the texts through RefreshName
 * and RefreshPrice, and then handles the button. A cell can be given another item or button on any
 * refresh, so cached texts are checked against the new values each time.
 */
#include "features/shops/views/UguiShopsItemCell.h"

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "render/GameFont.h"
#include "ui/Button.h"
#include "views/UguiButtonWidget.h"
#include "views/UguiDraw.h"
#include "views/UguiItemSlot.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiRichText.h"

namespace Nuvero::Game {

using Localization::Caption;

UguiShopsItemCell::UguiShopsItemCell(Node* parent, bool richNameFont, int32_t maxNameLength)
    : root(UguiDraw::Group(parent, "cell", 0, 0)),
      frame(UguiPanelFrame::Create(root, "frame")),
      slot(UguiItemSlot::Create(root, "slot")),
      nameLength(maxNameLength) {
  // Exactly one of richName and plainName is created; the other stays null, and RefreshName picks
  // its branch by that.
  if (richNameFont) {
    richName = UguiRichText::CreateSmall(root, "name", GameFont::small);
  } else {
    plainName =
        UguiDraw::Text(root, "name", *GameFont::small, u"", NameX, NameY, UguiDraw::AlignLeft, NameColor);
  }
  price = UguiDraw::Text(root, "price", *GameFont::small, u"", 0, 0, UguiDraw::AlignLeft, PriceColor);
  buyButton = std::make_unique<UguiButtonWidget>(root);
}

UguiShopsItemCell::~UguiShopsItemCell() = default;

void UguiShopsItemCell::Refresh(int32_t cellX, int32_t cellY, int32_t cellWidth,
                                const std::shared_ptr<Item>& item, bool selected, Button* button) {
  UguiDraw::MoveGroup(root, cellX, cellY);
  frame->Set(0, 0, cellWidth - FrameWidthTrim, FrameHeight, FrameFillIconId, FrameCornerIconId,
             FrameEdgeIconId);
  slot->Set(SlotOffset, SlotOffset, item, selected);
  RefreshName(item.get());
  RefreshPrice(item.get());
  const bool withButton = button != nullptr;
  UguiDraw::SetVisible(price->Node(), withButton);
  UguiDraw::SetVisible(buyButton->Root(), withButton);
  if (!withButton) return;
  // The button's position is in the grid's coordinates, while the price and the button mirror sit
  // inside the cell's group. With cellX at 120, a value of 150 becomes 30.
  const int32_t bx = button->cx - cellX;
  const int32_t by = button->cy - cellY;
  price->SetPosition(bx, by + PriceOffsetY);
  // Binding is needed only when the cell now mirrors a different button; position and state are
  // updated on every pass.
  if (buyButton->Control() != button) buyButton->Bind(button);
  buyButton->MoveTo(bx, by);
  buyButton->Refresh();
}

void UguiShopsItemCell::RefreshName(const Item* item) {
  const auto templ = item != nullptr ? item->GetItemTemplate() : nullptr;
  static const std::u16string none;
  // A missing item or template gives an empty name, which clears the text of the item shown
  // before.
  const std::u16string& name = templ ? templ->name : none;
  if (!nameApplied || name != appliedTemplateName) {
    nameApplied = true;
    appliedTemplateName = name;
    nameText = name.empty() ? std::u16string() : Utils::CapitalizeAndTruncate(name, nameLength);
  }
  if (richName != nullptr) {
    richName->Set(nameText, NameX, NameY, UguiDraw::AlignLeft, NameColor);
  } else {
    plainName->SetText(nameText);
  }
}

void UguiShopsItemCell::RefreshPrice(const Item* item) {
  const int32_t value = item != nullptr ? item->GetBuyPrice() : 0;
  // The caption is compared as well as the value, so a changed caption rebuilds the text even at
  // the same price. A null item counts as price 0.
  if (value != appliedPrice || Caption::priceLabel != appliedPriceLabel) {
    appliedPrice = value;
    appliedPriceLabel = Caption::priceLabel;
    priceText = Caption::priceLabel + u" " + Utils::NumberFormat(value);
  }
  price->SetText(priceText);
}

void UguiShopsItemCell::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

void UguiShopsItemCell::PaintIslands() {
  slot->PaintIslands();
}

}  // namespace Nuvero::Game
