// UguiHudPanel: the mirror of one legacy HUD panel, drawn every frame from the panel's
// controls and type: items of the controls, the menu icons, the info lines, the overlay
// and the status block, with the anchor control on top.
#include <algorithm>
#include <exception>
#include <string>

#include "core/DynamicTypeCheck.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "game/GameScreen.h"
#include "game/HudPanel.h"
#include "game/PartyList.h"
#include "game/QuestTracker.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/IconManager.h"
#include "ui/Button.h"
#include "views/UguiDraw.h"
#include "views/UguiHudPanel.h"
#include "views/hud/UguiHudColors.h"
#include "views/hud/UguiHudFonts.h"
#include "views/hud/UguiHudIsland.h"
#include "views/hud/UguiHudPartyListItem.h"
#include "views/hud/UguiHudQuestTrackerItem.h"
#include "views/hud/UguiHudSprite.h"
#include "views/hud/UguiHudStatus.h"
#include "views/hud/UguiHudText.h"
#include "world/Character.h"

namespace Nuvero::Game {

// Runs for each panel built and sets the same factories again. It has to come before the first
// ItemFor call, which makes items by kind.
void UguiHudPanel::RegisterItemFactories() {
  using Kind = UguiHudControlItem::ItemKind;
  UguiHudControlItem::SetFactory(Kind::QuestTracker, [](Node* parent, UiControl& control) {
    return std::make_unique<UguiHudQuestTrackerItem>(parent, dynamic_cast<QuestTracker&>(control));
  });
  UguiHudControlItem::SetFactory(Kind::PartyList, [](Node* parent, UiControl& control) {
    return std::make_unique<UguiHudPartyListItem>(parent, dynamic_cast<PartyList&>(control));
  });
}

// The groups are made in stacking order: menu icons, controls, info lines, overlay, status, then
// the anchor on top. Making one earlier or later changes what covers what.
UguiHudPanel::UguiHudPanel(Node* parent, const std::string& name, bool hasStatus)
    : root(UguiDraw::Group(parent, name, 0, 0)) {
  RegisterItemFactories();
  menuClip = std::make_unique<UguiHudClip>(root, "menuIcons");
  for (size_t i = 0; i < menuIcons.size(); ++i) {
    menuIcons[i] = AddPart(
        std::make_unique<UguiHudSprite>(menuClip->Content(), "menuIcon" + std::to_string(MenuIconIds[i])));
    // The index is captured by value, so the handler depends neither on the loop variable nor on
    // this panel.
    menuIcons[i]->EnableButton([index = static_cast<int32_t>(i)] { OnClickMenuIcon(index); });
  }
  itemGroup = UguiDraw::Group(root, "controls", 0, 0);
  infoClip = std::make_unique<UguiHudClip>(root, "info");
  overlay = AddPart(std::make_unique<UguiHudIsland>(root, "overlay"));
  if (hasStatus) status = std::make_unique<UguiHudStatus>(root);
  anchorGroup = UguiDraw::Group(root, "anchor", 0, 0);
}

UguiHudPanel::~UguiHudPanel() = default;

// Opens the frame for everything that exists now; an item made later in the frame is opened by
// ItemFor instead.
void UguiHudPanel::BeginFrame() {
  parts.BeginFrame();
  if (status) status->BeginFrame();
  for (auto& [control, item] : items) item->BeginFrame();
}

// Closes in the reverse order of BeginFrame. Items dropped by RemoveStaleItems during Draw are
// already gone from the map and are not closed here.
void UguiHudPanel::EndFrame() {
  for (auto& [control, item] : items) item->EndFrame();
  if (status) status->EndFrame();
  parts.EndFrame();
}

// Looks an item up without making one, unlike ItemFor; null when the control has not been drawn
// yet or has left the panel.
UguiHudControlItem* UguiHudPanel::ItemOf(const UiControl* control) const {
  const auto found = items.find(control);
  return found == items.end() ? nullptr : found->second.get();
}

// The left-edge sync comes first since it can move controls and reorder the panel's list, which
// everything below reads. Stale items are removed last, against the list as it stands after
// drawing.
void UguiHudPanel::Draw(HudPanel* panel) {
  if (!panel) return;
  auto& data = DataCenter::GetInstance();
  // Asked for each panel of every frame: the screen's type answers, remembered.
  if (MainScreen* current = data.currentScreen.get(); IsDynamicType<GameScreen>(current))
    SyncLeftHudControls(*panel, *static_cast<GameScreen*>(current));
  const UguiHudClipRect clip = UguiHudClipRect::Of(*panel);
  // The panel's place is relative to the screen, so the screen's offset is added: a panel at 10 on
  // a screen at 100 draws from 110.
  int32_t originX = panel->cx, originY = panel->cy;
  if (const auto& current = data.currentScreen) {
    originX += current->cx;
    originY += current->cy;
  }
  const auto& controls = panel->controls;
  if (panel->ShouldPaintContents()) {
    if (panel->PanelType() == MenuPanelType && controls.size() >= 2) {
      EnsureMenuButtonsClickable(*panel);
      DrawMenuIcons(originX, originY, clip);
    }
    // The last entry is left out because the anchor is drawn separately below. Writing i + 1 <
    // size also keeps an empty list from wrapping the unsigned count round.
    for (size_t i = 0; i + 1 < controls.size(); ++i) {
      if (!controls[i]) continue;
      UguiHudControlItem* item = ItemFor(*controls[i], itemGroup);
      // Keeps the nodes in the order of the control list, so a reordered list changes what
      // overlaps; the index is set only when it differs.
      if (item->Root() && item->Root()->SiblingIndex() != static_cast<int32_t>(i)) {
        item->Root()->SetSiblingIndex(static_cast<int32_t>(i));
      }
      DrawItem(*item, clip);
    }
    if (panel->PanelType() == InfoPanelType) {
      DrawInfoLines(*panel, originX, originY, clip);
    } else if (panel->PanelType() == CooldownPanelType || panel->PanelType() == EffectPanelType) {
      DrawOverlay(*panel, originX, originY, clip);
    }
  }
  // Stands outside the contents check, so the status block is drawn even when the panel's contents
  // are not painted.
  if (panel->PanelType() == StatusPanelType && panel->AnchorMode() == StatusAnchorMode && status) {
    try {
      status->Draw(clip);
    } catch (const std::exception& error) {
      Utils::Println(error, "UguiHudPanel.Draw status");
    }
  }
  // The anchor is drawn whether or not the contents are painted, and without the panel's clip.
  if (const auto anchor = panel->GetAnchorControl())
    DrawItem(*ItemFor(*anchor, anchorGroup), UguiHudClipRect::None);
  RemoveStaleItems(*panel);
}

// Items are remembered by the control's address. A control that becomes the anchor, or stops being
// it, needs another group and so gets a new item.
UguiHudControlItem* UguiHudPanel::ItemFor(UiControl& control, Node* parent) {
  auto found = items.find(&control);
  if (found != items.end()) {
    UguiHudControlItem& item = *found->second;
    // An item keeps its engine objects under the group it was made in; one that
    // changed kind or group is made again.
    if (item.Kind() == UguiHudControlItem::KindOf(&control) && item.Root() &&
        item.Root()->Parent() == parent) {
      return &item;
    }
    item.Destroy();
    items.erase(found);
  }
  auto made = UguiHudControlItem::Create(parent, control);
  // The panel's BeginFrame has already run, so a new item is opened here; otherwise EndFrame would
  // close an item that was never opened.
  made->BeginFrame();
  UguiHudControlItem* item = made.get();
  items.emplace(&control, std::move(made));
  return item;
}

// A failing item is logged and skipped, so the remaining controls of the panel are still drawn.
void UguiHudPanel::DrawItem(UguiHudControlItem& item, const UguiHudClipRect& clip) {
  try {
    item.Draw(clip);
  } catch (const std::exception& error) {
    Utils::Println(error, "UguiHudPanel.DrawItem");
  }
}

// Works in two passes because erasing from the map while walking it would invalidate the iterator.
// The stored control pointers serve only as keys and are never dereferenced, as their controls may
// already be destroyed.
void UguiHudPanel::RemoveStaleItems(const HudPanel& panel) {
  staleControls.clear();
  for (const auto& [control, item] : items) {
    const bool present = std::any_of(panel.controls.begin(), panel.controls.end(),
                                     [control = control](const auto& c) { return c.get() == control; });
    if (!present) staleControls.push_back(control);
  }
  for (const UiControl* control : staleControls) {
    const auto found = items.find(control);
    found->second->Destroy();
    items.erase(found);
  }
}

void UguiHudPanel::EnsureMenuButtonsClickable(HudPanel& panel) {
  const auto& controls = panel.controls;
  for (size_t i = 0; i + 1 < controls.size(); ++i) {
    UiControl* control = controls[i].get();
    auto* button = IsDynamicType<Button>(control) ? static_cast<Button*>(control) : nullptr;
    // One side below 1 is enough to reset both: a button of 40 by 0 becomes a square of the
    // minimum size.
    if (!button || (button->width >= 1 && button->height >= 1)) continue;
    button->width = MenuButtonMinSize;
    button->height = MenuButtonMinSize;
  }
}

// Takes the size of the first icon available, trying treasure, then 4, then 0. When none is
// available it returns false and leaves width and height untouched, so the caller's defaults
// stand.
bool UguiHudPanel::MenuReferenceSize(bool treasureShown, int32_t& width, int32_t& height) const {
  // At least 1, as it is used as a divisor below. An image 50 wide at zoom 2 gives 25.
  const int32_t zoom = std::max(1, UguiHudSprite::Zoom());
  for (const int32_t index : {TreasureMenuIconIndex, 4, 0}) {
    if (index == TreasureMenuIconIndex && !treasureShown) continue;
    const auto image = IconManager::GetClientIcon(MenuIconIds[static_cast<size_t>(index)]);
    if (!image || image->width / zoom < 1) continue;
    width = image->width / zoom;
    height = image->height / zoom;
    return true;
  }
  return false;
}

void UguiHudPanel::DrawMenuIcons(int32_t originX, int32_t originY, const UguiHudClipRect& clip) {
  menuClip->ApplyPanelClip(clip);
  const auto player = Character::GetInstance();
  const bool rankShown = player && player->rank >= 0;
  const bool treasureShown = !DataCenter::isReviewMode;
  int32_t width = MenuSmallIconSize, height = MenuSmallIconSize;
  // The result can be ignored: on failure both values keep the small icon size set above.
  MenuReferenceSize(treasureShown, width, height);
  for (size_t i = 0; i < menuIcons.size(); ++i) {
    if (i == RankMenuIconIndex && !rankShown) continue;
    if (i == TreasureMenuIconIndex && !treasureShown) continue;
    const int32_t x = originX + MenuIconX[i], y = originY + MenuIconY[i];
    // Icons before the first small index are drawn at their own size; the later ones are stretched
    // to the reference size so that they match each other.
    if (i < FirstSmallMenuIconIndex) {
      menuIcons[i]->ClientImage(MenuIconIds[i], x, y, UguiHudColors::Untinted);
    } else {
      menuIcons[i]->ClientIconStretched(MenuIconIds[i], 0, x, y, width, height, UguiHudColors::Untinted);
    }
  }
}

void UguiHudPanel::OnClickMenuIcon(int32_t index) {
  if (index < 0 || index >= MenuIconCount) return;
  const auto i = static_cast<size_t>(index);
  const int32_t icon = MenuIconIds[i], x = MenuIconX[i], y = MenuIconY[i], actionId = MenuActionIds[i];
  if (IsMenuActionDispatchedThisFrame(actionId)) return;
  // Noted before the action runs, so a second request for the same action in this frame stops at
  // the check above.
  NotifyMenuActionDispatched(actionId);
  // Either the icon id or the grid place is enough to choose a feature, so changing the icon at
  // one of these places does not change what it opens. Other icons send their action to the
  // current screen, and do nothing when that is not a GameScreen.
  if (icon == 1180 || (x == 0 && y == 50)) {
    Utils::Println(u"[UguiHudPanel] Click Vòng Quay (Hàng 3, Cột 1) -> cmd=122, subCmd=102");
    GameService::OpenFeature(102);
  } else if (icon == 1173 || (x == 0 && y == 25)) {
    Utils::Println(u"[UguiHudPanel] Click Nạp (Hàng 2, Cột 1) -> cmd=122, subCmd=103");
    GameService::OpenFeature(103);
  } else if (icon == 1181 || (x == 25 && y == 50)) {
    Utils::Println(u"[UguiHudPanel] Click EVENT (Hàng 3, Cột 2) -> cmd=122, subCmd=104");
    GameService::OpenFeature(104);
  } else if (auto* screen = dynamic_cast<GameScreen*>(DataCenter::GetInstance().currentScreen.get())) {
    screen->DispatchAction(actionId, {}, nullptr);
  }
}

void UguiHudPanel::DrawInfoLines(HudPanel& panel, int32_t originX, int32_t originY,
                                 const UguiHudClipRect& clip) {
  infoClip->ApplyPanelClip(clip);
  const auto& lines = panel.CollectInfoLines();
  if (lines.empty()) return;
  const int32_t font = GameFont::regular ? UguiHudFonts::Of(*GameFont::regular) : 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Texts are made on demand and kept for later frames. After five lines, a frame with three
    // draws only the first three texts and makes none.
    while (infoTexts.size() <= i) {
      infoTexts.push_back(
          AddPart(std::make_unique<UguiHudText>(infoClip->Content(), "info" + std::to_string(i))));
    }
    // The x given is the right edge of the text: an origin of 10, a width of 200 and an inset of 5
    // would end each line at 205.
    infoTexts[i]->Draw(font, lines[i].Text, originX + panel.width - InfoTextInset, originY + lines[i].Y,
                       AlignRight, lines[i].Color);
  }
}

void UguiHudPanel::DrawOverlay(HudPanel& panel, int32_t originX, int32_t originY,
                               const UguiHudClipRect& clip) {
  Graphics& g = overlay->Begin();
  try {
    UguiHudIsland::ApplyPanelClip(g, clip);
    // The painters work in the panel's own coordinates, so the origin is moved to the panel first;
    // the clip is set before that move.
    UguiHudIsland::TranslateTo(g, originX, originY);
    if (panel.PanelType() == CooldownPanelType) {
      panel.PaintSkillCooldowns(g);
    } else {
      panel.PaintEffectIcons(g);
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "UguiHudPanel.DrawOverlay");
  }
  // Outside the try, so the overlay begun above is also ended when a painter throws a standard
  // exception.
  overlay->End();
}

}  // namespace Nuvero::Game
