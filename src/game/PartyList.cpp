/*
 * Shows the first party members as avatars with name and level rows in a HUD panel, and opens the
 * party window on a tap. Update notices a changed member count, resizes the control and clears
 * backgroundReady; the next Paint then passes the new size to the panel through SyncPanelBounds.
 * Avatars are painted whatever the panel's state, while the text rows and the touch region need it
 * expanded or expanding.
 */
#include "game/PartyList.h"

#include <algorithm>
#include <any>
#include <exception>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Party.h"
#include "game/GameScreen.h"
#include "game/HudPanel.h"
#include "game/QuestTrackerNames.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t RowX = 22;
constexpr int32_t RowY = 9;
constexpr int32_t RowStep = 15;
constexpr int32_t AvatarX = 5;
constexpr int32_t AvatarTopPixels = 3;
constexpr int32_t AvatarSize = 14;
constexpr int32_t EmptyTextColor = static_cast<int32_t>(0xFF88CC22u);
constexpr int32_t WhiteColor = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t BlackBorder = static_cast<int32_t>(0xFF000000u);

int32_t MembersShown(const GameScreen& screen) {
  if (!screen.party) return 0;
  // Null entries count as well: they keep their place in the list, and their row stays blank.
  return std::min<int32_t>(PartyList::MaxRows, static_cast<int32_t>(screen.party->members.size()));
}

}  // namespace

PartyList::PartyList(int32_t x, int32_t y, int32_t width, int32_t unusedHeight, UiContainer* owner)
    : UiControl(x, y, width, Height, owner) {
  (void)unusedHeight;
}

int32_t PartyList::HeightFor(int32_t shownMembers) {
  // Height is the lower limit, so an empty or small party does not shrink the control below it.
  return std::max(Height, RowHeight * shownMembers);
}

void PartyList::Update() {
  const auto screen = GameScreen::GetInstanceOrNull();
  if (!screen) return;
  const int32_t n = MembersShown(*screen);
  // Only the number matters here. One member replaced by another needs no resize, because Paint
  // reads names and levels afresh.
  if (n == shownMemberCount) return;
  shownMemberCount = n;
  SetSize(width, HeightFor(n));
  backgroundReady = false;
}

void PartyList::SyncPanelBounds() {
  // Without this return the panel's size and animation targets would be set again on every paint.
  if (backgroundReady) return;
  backgroundReady = true;
  const auto screen = GameScreen::GetInstanceOrNull();
  if (!screen || !screen->questPartyPanel) return;
  HudPanel& panel = *screen->questPartyPanel;
  const int32_t w = width;
  const int32_t h = height + PanelExtraHeight;
  panel.SetSize(w, h);
  panel.expandedWidth = static_cast<int16_t>(w);
  panel.expandedHeight = static_cast<int16_t>(h);
  panel.widthAnim.MoveTo(w);
  panel.heightAnim.MoveTo(h);
  // A panel caught in the middle of a toggle has its state set again, now that the expanded size
  // is different. A settled one only gets new targets, which replace those set just above: the
  // full size when expanded, 0 when collapsed.
  if (panel.toggleState == HudPanel::ToggleExpanding) {
    panel.SetExpanded(true);
  } else if (panel.toggleState == HudPanel::ToggleCollapsing) {
    panel.SetExpanded(false);
  } else {
    panel.widthAnim.MoveTo(panel.isExpanded ? w : 0);
    panel.heightAnim.MoveTo(panel.isExpanded ? h : 0);
  }
  // The HUD drawn earlier shows the old panel size, so it must not be reused.
  DataCenter::GetInstance().isHudCached = false;
}

void PartyList::Paint(Graphics& g) {
  try {
    // Comes before the frame is drawn, so that the panel already has the new size in this paint.
    SyncPanelBounds();
    GameScreen::DrawHudFrame(g, *this);
    PaintMemberAvatars(g);
    const auto screen = GameScreen::GetInstance();
    if (!screen->questPartyPanel || !screen->questPartyPanel->IsExpandedOrExpanding()) return;
    const auto& party = screen->party;
    if (party && !party->members.empty()) {
      for (size_t i = 0; i < party->members.size() && i < static_cast<size_t>(MaxRows); ++i) {
        const auto& member = party->members[i];
        // The row position follows i, so a skipped entry leaves a gap and the text stays level
        // with the avatars.
        if (!member) continue;
        std::u16string row = member->name + u" (" + QuestTrackerNames::Number(member->level) + u")";
        // The first entry of the list stands out in yellow; the others keep the white passed
        // below.
        if (i == 0) row = u"c#yellow" + row;
        GameFont::DrawRichStringSmall(GameFont::small, g, row, RowX, RowY + RowStep * static_cast<int32_t>(i),
                                      0, WhiteColor, BlackBorder);
      }
    } else {
      // No party and a party without members both end here, so the count can be fixed text.
      GameFont::DrawString(GameFont::regularSmall, g, Localization::Caption::partyPrefix + u" (0)", cx + 4, 8,
                           0, EmptyTextColor);
    }
  } catch (const std::exception&) {
    // A frame that fails to paint is skipped.
  }
}

void PartyList::PaintMemberAvatars(Graphics& g) {
  // Caught here and not in Paint, so a failing avatar does not cost the text rows of the frame.
  try {
    const auto screen = GameScreen::GetInstance();
    if (!screen->party) return;
    // At least 1, or the avatars would shrink to nothing at zoom 0.
    const int32_t z = std::max(1, Graphics::Zoom());
    const auto& members = screen->party->members;
    for (size_t i = 0; i < members.size() && i < static_cast<size_t>(MaxRows); ++i) {
      if (!members[i]) continue;
      const auto icon = IconManager::GetClientIcon(members[i]->GetAvatarIconId());
      // An icon that is not usable yet is passed over; it is asked for again on the next paint.
      if (!IconManager::IsUsableIcon(icon)) continue;
      // Works in pixels, with the top margin left unscaled: at zoom 2 the third avatar stands at x
      // 10, y 3 + 15 x 2 x 2 = 63 and is 28 pixels wide.
      g.DrawImageScaledPixels(icon, icon->width, icon->height, AvatarX * z,
                              AvatarTopPixels + RowStep * z * static_cast<int32_t>(i), AvatarSize * z,
                              AvatarSize * z);
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "PartyList.PaintMemberAvatars");
  }
}

void PartyList::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  const auto screen = GameScreen::GetInstanceOrNull();
  // The same test as in Paint, so a collapsed panel does not take taps for rows it does not show.
  if (!screen || !screen->questPartyPanel || !screen->questPartyPanel->IsExpandedOrExpanding()) return;
  regions.emplace_back(ActionOpenParty, 0, 0, width, height, nullptr, this);
}

void PartyList::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (region.actionId != ActionOpenParty) return;
  if (const auto screen = GameScreen::GetInstanceOrNull())
    screen->OpenHudWindow(GameScreen::HudWindow::Party, std::any{});
}

}  // namespace Nuvero::Game
