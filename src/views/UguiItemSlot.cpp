/*
 * Draws one item slot: background, empty icon or label, item icon with borders, amount, lock,
 * selection and upgrade glow. Set takes the slot's state and runs the icon logic, and each piece
 * remembers what was last applied so that unchanged pieces are not set up again. The glow is the
 * exception: it is painted in PaintIslands, which must follow Set in the same frame. A zoom change
 * clears the remembered values.
 */
#include "views/UguiItemSlot.h"

#include <exception>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemOption.h"
#include "data/ItemTemplate.h"
#include "render/GameFont.h"
#include "render/IconGlow.h"
#include "render/UguiMaterials.h"
#include "ui/ItemStarBands.h"
#include "views/UguiDraw.h"
#include "views/UguiHeadlessPaint.h"
#include "views/UguiIcon.h"
#include "views/UguiIsland.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelDraw.h"
#include "views/UguiRichText.h"
#include "views/UguiShapes.h"
#include "views/UguiViews.h"

namespace Nuvero::Game {

namespace {

// The type check may throw; such an item counts as no equipment and so gets no border.
bool IsEquipment(const Item& item) {
  try {
    return item.IsTypeTrangBi();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

std::unique_ptr<UguiItemSlot> UguiItemSlot::Create(Node* parent, const std::string& name) {
  return std::make_unique<UguiItemSlot>(parent, name);
}

UguiItemSlot::UguiItemSlot(Node* parent, const std::string& name)
    : root(UguiDraw::Group(parent, name, 0, 0)),
      background(UguiPanelDraw::NewIcon(root, "background")),
      emptyIcon(UguiPanelDraw::NewIcon(root, "emptyIcon")) {
  for (size_t i = 0; i < emptyLabels.size(); ++i) {
    emptyLabels[i] =
        UguiDraw::Text(root, "emptyLabel" + std::to_string(i), LabelFontType, u"", EmptyCenter,
                       i == 0 ? EmptyFirstLineY : EmptySecondLineY, UguiDraw::AlignCenter, LabelColor);
  }
  itemGroup = UguiDraw::Group(root, "item", CenterX, CenterY);
  backing = UguiPanelDraw::NewIcon(itemGroup, "backing");
  borderUnder = UguiPanelDraw::NewIcon(itemGroup, "borderUnder");
  specialIcon = UguiPanelDraw::NewIcon(itemGroup, "specialIcon");
  icon = UguiPanelDraw::NewIcon(itemGroup, "icon");
  borderOver = UguiPanelDraw::NewIcon(itemGroup, "borderOver");
  // Shifted by -GlowMargin, which PaintIslands undoes with a matching Translate. The glow's origin
  // thus stays on the item's centre, with room for paint above and left of it.
  glowGroup = UguiDraw::Group(itemGroup, "glow", -GlowMargin, -GlowMargin);
  amount = UguiRichText::CreateSmall(root, "amount", GameFont::small);
  lockIcon = UguiPanelDraw::NewIcon(root, "lock");
  selection =
      UguiRectOutline::Create(root, "selection", SelectionRgb, 0, 0, SelectionExtent, SelectionExtent);
  // Pieces that depend on an item or a label start hidden, so a slot that has not been Set shows
  // its background alone.
  for (UguiIcon* piece : {emptyIcon, borderUnder, specialIcon, icon, borderOver, lockIcon}) {
    UguiDraw::SetVisible(piece->Node(), false);
  }
  for (UguiLabel* label : emptyLabels) UguiDraw::SetVisible(label->Node(), false);
  UguiDraw::SetVisible(itemGroup, false);
  amount->SetVisible(false);
  selection->SetVisible(false);
  ApplyStatic();
}

UguiItemSlot::~UguiItemSlot() = default;

void UguiItemSlot::ApplyStatic() {
  appliedZoom = UguiDraw::Zoom();
  UguiPanelDraw::SetIcon(background, SlotIconId, 0, 0, 0, UguiPanelDraw::AnchorNone);
  UguiPanelDraw::SetStretched(backing, BackingColorIconId, 0, BackingX, BackingY, BackingSize, BackingSize);
  UguiPanelDraw::SetStretched(lockIcon, LockIconId, 0, LockX, LockY, LockWidth, LockHeight);
  // None matches no wanted icon, so each of these pieces is set up again at the new zoom when next
  // shown.
  appliedUnder = {None, None};
  appliedOver = {None, None};
  appliedSpecial = {None, None, None};
  appliedMain = {None, None, None};
  appliedEmptyIcon = None;
}

void UguiItemSlot::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

std::u16string UguiItemSlot::AmountText(int32_t value) {
  // Integer division cuts the rest off: 1500000000 gives 1500M and 2345678 gives 2345K. 999999999
  // still takes the K form as 999999K, and 999999 is written in full.
  if (value > 999999999) return TextUtils::FromUtf8(std::to_string(value / 1000000)) + u"M";
  if (value >= 1000000) return TextUtils::FromUtf8(std::to_string(value / 1000)) + u"K";
  return TextUtils::FromUtf8(std::to_string(value));
}

int32_t UguiItemSlot::LevelHue(int32_t level) {
  // The item glow shifts its hue as the popup's upgrade stars do.
  const ItemStarBand* band = ItemStarBands::For(level);
  // A level without a star band gets no hue shift.
  return band != nullptr ? band->hueShift : 0;
}

int32_t UguiItemSlot::TemplateIconId(const Item& source, const ItemTemplate& itemTemplate) {
  // For this one item and type the first option's maximum value decides between the refined icon
  // and the template's own. Without options the template's icon is used.
  if (source.id == RefinedItemId && itemTemplate.type == OptionTotalItemType) {
    const auto options = source.GetOptions();
    if (!options.empty())
      return options[0].GetMaxValue() >= RefinedIconMinValue ? RefinedIconId : itemTemplate.idIcon;
  }
  return itemTemplate.idIcon;
}

void UguiItemSlot::Set(int32_t x, int32_t y, const std::shared_ptr<Item>& value, bool selected,
                       int32_t emptyIconId, const std::u16string* emptyLabel) {
  // Comparing first spares the reference count update when the slot keeps its item.
  if (item != value) item = value;
  UguiDraw::MoveGroup(root, x, y);
  // Must come before the pieces are applied below, since it clears their remembered values.
  if (appliedZoom != UguiDraw::Zoom()) ApplyStatic();

  const bool showEmptyIcon = emptyIconId >= 0 && item == nullptr;
  if (showEmptyIcon && emptyIconId != appliedEmptyIcon) {
    appliedEmptyIcon = emptyIconId;
    UguiPanelDraw::SetIcon(emptyIcon, emptyIconId, 0, EmptyCenter, EmptyCenter, UguiPanelDraw::AnchorCenter);
  }
  UguiDraw::SetVisible(emptyIcon->Node(), showEmptyIcon);
  if (item == nullptr && emptyLabel != nullptr) ApplyEmptyLabel(emptyLabel);
  const bool showLabel = emptyLabel != nullptr && item == nullptr;
  UguiDraw::SetVisible(emptyLabels[0]->Node(), showLabel);
  UguiDraw::SetVisible(emptyLabels[1]->Node(), showLabel && labelHasTwoLines);

  if (item != nullptr) {
    RunIconLogic();
    const int32_t count = item->GetAmount();
    // A single item shows no number. The text is composed again only when the count changes.
    if (count > 1) {
      if (count != appliedAmount) {
        appliedAmount = count;
        amountText = AmountText(count);
      }
      amount->Set(amountText, AmountX, AmountY, UguiDraw::AlignRight, AmountColor);
    }
    amount->SetVisible(count > 1);
    UguiDraw::SetVisible(lockIcon->Node(), item->isLock);
  } else {
    UguiDraw::SetVisible(itemGroup, false);
    amount->SetVisible(false);
    UguiDraw::SetVisible(lockIcon->Node(), false);
    // Forgetting the item makes RunIconLogic run afresh if the same one returns within this frame.
    logicItem = nullptr;
    glow.reset();
  }
  selection->SetVisible(selected);
}

void UguiItemSlot::ApplyEmptyLabel(const std::u16string* emptyLabel) {
  // Compares the text, not the pointer, so a caller may reuse one string with new contents.
  if (hasAppliedLabel && *emptyLabel == appliedLabel) return;
  hasAppliedLabel = true;
  appliedLabel = *emptyLabel;
  const auto parts = Utils::Split(appliedLabel, u" ");
  // "Left Hand" fills both lines, while "Ring" is one part and is centred vertically.
  labelHasTwoLines = parts.size() >= 2;
  emptyLabels[0]->SetText(parts.empty() ? std::u16string() : parts[0]);
  emptyLabels[0]->SetPosition(EmptyCenter, labelHasTwoLines ? EmptyFirstLineY : EmptyCenter);
  emptyLabels[1]->SetText(labelHasTwoLines ? parts[1] : std::u16string());
}

void UguiItemSlot::RunIconLogic() {
  const int64_t frame = UguiViews::FrameNumber();
  // Runs once per frame for the held item, however often Set is called. A new item or a new frame
  // runs it again.
  if (logicItem == item.get() && logicFrame == frame) return;
  logicItem = item.get();
  logicFrame = frame;
  iconPainted = UguiHeadlessPaint::RunItemIconLogic(*item);
  UguiDraw::SetVisible(itemGroup, iconPainted);
  // With no icon painted the whole item group is hidden, and dropping the glow keeps PaintIslands
  // from drawing it.
  if (!iconPainted) {
    glow.reset();
    return;
  }
  const int32_t level = item->level;
  const auto itemTemplate = item->GetItemTemplate();
  static const std::shared_ptr<Engine::Platform::RetainedMaterial> noMaterial;
  const auto& material =
      level >= HueShiftMinLevel ? UguiMaterials::HueShift(static_cast<float>(LevelHue(level))) : noMaterial;
  // A border needs a positive icon id and an equipment item. From UnderBorderMinLevel on it goes
  // to borderUnder with the hue material, and below that level to borderOver with none, so the two
  // never show together.
  const bool equipment = item->borderIconId >= 1 && IsEquipment(*item);

  ApplyCharPiece(borderUnder, appliedUnder, appliedUnderMaterial,
                 equipment && level >= UnderBorderMinLevel ? item->borderIconId + item->borderFrame : None,
                 material);
  int32_t special = None;
  int32_t main = None;
  int32_t offset = 0;
  if (itemTemplate != nullptr) {
    if (item->id == CombatBookItemId && level == CombatBookTopLevel) special = CombatBookTopIconId;
    // Within the book's level range three levels have fixed icons and the others count up from the
    // base: two levels above CombatBookBaseLevel gives CombatBookBaseIconId + 2. Outside the range
    // the book falls through to its template icon.
    if (item->id == CombatBookItemId && level >= CombatBookMinLevel && level <= CombatBookMaxLevel) {
      if (level == 17) {
        main = 964;
      } else if (level == 18) {
        main = 1021;
      } else if (level == 19) {
        main = 9999;
      } else {
        main = CombatBookBaseIconId + level - CombatBookBaseLevel;
      }
    } else if (item->id == LevelIconItemId && level >= LevelIconMinLevel) {
      main = LevelIconId;
    } else {
      main = TemplateIconId(*item, *itemTemplate);
      // Shaking moves the template icon alone; the special icon and the fixed icons keep offset 0.
      if (item->shakeIcon) offset = item->shakeOffset;
    }
  }
  ApplyClientPiece(specialIcon, appliedSpecial, special, 0);
  ApplyClientPiece(icon, appliedMain, main, offset);
  ApplyCharPiece(borderOver, appliedOver, appliedOverMaterial,
                 equipment && level < UnderBorderMinLevel ? item->borderFrame + item->borderIconId : None,
                 noMaterial);
  // Kept with its level for PaintIslands, which runs later and does not read them from the item
  // again.
  glow = item->upgradeGlow;
  glowLevel = level;
}

void UguiItemSlot::ApplyClientPiece(UguiIcon* piece, std::array<int32_t, 3>& applied, int32_t iconId,
                                    int32_t offset) {
  if (iconId == None) {
    // Clearing the id forces a fresh setup when the piece is shown again, even with the same icon.
    applied[0] = None;
    UguiDraw::SetVisible(piece->Node(), false);
    return;
  }
  const int32_t zoom = UguiDraw::Zoom();
  // The offset is part of the comparison, so a shaking icon is set up again whenever its offset
  // changes.
  if (applied[0] != iconId || applied[1] != offset || applied[2] != zoom) {
    applied = {iconId, offset, zoom};
    UguiPanelDraw::SetIcon(piece, iconId, 0, offset, offset, UguiPanelDraw::AnchorCenter);
  }
  UguiDraw::SetVisible(piece->Node(), true);
}

void UguiItemSlot::ApplyCharPiece(UguiIcon* piece, std::array<int32_t, 2>& applied,
                                  std::shared_ptr<Engine::Platform::RetainedMaterial>& appliedMaterial,
                                  int32_t iconId,
                                  const std::shared_ptr<Engine::Platform::RetainedMaterial>& material) {
  if (iconId == None) {
    applied[0] = None;
    UguiDraw::SetVisible(piece->Node(), false);
    return;
  }
  const int32_t zoom = UguiDraw::Zoom();
  const bool reconfigure = applied[0] != iconId || applied[1] != zoom;
  if (reconfigure) UguiPanelDraw::SetCharIcon(piece, iconId, 0, BorderX, BorderY, UguiPanelDraw::AnchorNone);
  // A change of level can alter the hue while the border icon stays the same, so the material is
  // tracked apart from id and zoom. After a new setup it is checked again, and the image is
  // touched only if its material differs.
  if (reconfigure || appliedMaterial != material) {
    appliedMaterial = material;
    if (piece->GetImage() != nullptr && piece->GetImage()->Material() != material)
      piece->GetImage()->SetMaterial(material);
  }
  applied = {iconId, zoom};
  UguiDraw::SetVisible(piece->Node(), true);
}

void UguiItemSlot::PaintIslands() {
  // The glow is painted only if the icon logic ran for this very item in this frame and the slot
  // is active in the hierarchy. A slot that was not Set this frame therefore shows no glow.
  const bool due = item != nullptr && glow != nullptr && iconPainted && logicItem == item.get() &&
                   logicFrame == UguiViews::FrameNumber() && root->ActiveInHierarchy();
  if (!due) {
    // Hidden rather than destroyed, so the island can be used again when the glow returns.
    if (glowIsland) UguiDraw::SetVisible(glowIsland->Root(), false);
    return;
  }
  if (!glowIsland) glowIsland = std::make_unique<UguiIsland>(glowGroup, "upgradeGlow");
  UguiDraw::SetVisible(glowIsland->Root(), true);
  Graphics& g = glowIsland->Begin();
  g.Translate(GlowMargin, GlowMargin);
  // The tint covers GlowTintMinLevel up to but not including GlowTintEndLevel, and the hue shift
  // is chosen separately, so a level may get both.
  if (glowLevel >= GlowTintMinLevel && glowLevel < GlowTintEndLevel) g.SetTint(GlowTint);
  if (glowLevel >= HueShiftMinLevel) g.BeginHueShift(static_cast<float>(LevelHue(glowLevel)));
  glow->PaintAt(g, 0, 0);
  // Tint and shader are reset before the frame ends because the island's Graphics is used again
  // for the next one.
  g.ClearTint();
  g.ResetShader();
  glowIsland->End();
}

}  // namespace Nuvero::Game
