/*
 * Draws the party panel in two passes over the same members: avatars first, then text lines if the
 * panel is open. DrawContent guards DrawMembers against exceptions, and the avatar pass has a
 * guard of its own. Sprites and lines are pooled by member index, and MemberLine caches the
 * composed text under that same index.
 */
#include "views/hud/UguiHudPartyListItem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Party.h"
#include "game/GameScreen.h"
#include "game/HudPanel.h"
#include "game/PartyList.h"
#include "render/GameFont.h"
#include "views/UguiDraw.h"
#include "views/hud/UguiHudColors.h"
#include "views/hud/UguiHudFonts.h"

namespace Nuvero::Game {

UguiHudPartyListItem::UguiHudPartyListItem(Node* parent, PartyList& list)
    : UguiHudRetainedItem(parent, list, ItemKind::PartyList), list(list) {
  frame = Add(std::make_unique<UguiHudTileFrame>(Content(), "frame"));
  avatarGroup = UguiDraw::Group(Content(), "avatars", 0, 0);
  lineGroup = UguiDraw::Group(Content(), "lines", 0, 0);
  // Composed once here because the empty line does not change between frames.
  emptyText = Localization::Caption::partyPrefix + u" (0)";
}

UguiHudSprite* UguiHudPartyListItem::AvatarAt(size_t index) {
  while (avatars.size() <= index) {
    avatars.push_back(
        Add(std::make_unique<UguiHudSprite>(avatarGroup, "avatar" + std::to_string(avatars.size()))));
  }
  return avatars[index];
}

UguiHudRichText* UguiHudPartyListItem::LineAt(size_t index) {
  while (lines.size() <= index) {
    lines.push_back(Add(std::make_unique<UguiHudRichText>(lineGroup, "line" + std::to_string(lines.size()))));
  }
  return lines[index];
}

// The index must be below MaxShownMembers, the size of the cache arrays; DrawMembers ensures this
// by capping its count. A composed line always contains brackets, so an empty text means the slot
// was never filled.
const std::u16string& UguiHudPartyListItem::MemberLine(size_t index, const std::u16string& name,
                                                       int32_t level, bool leader) {
  if (lineTexts[index].empty() || lineNames[index] != name || lineLevels[index] != level ||
      lineLeaders[index] != leader) {
    lineNames[index] = name;
    lineLevels[index] = level;
    lineLeaders[index] = leader;
    // Name An at level 12 becomes "An (12)", and for the leader the colour tag goes in front:
    // "c#yellowAn (12)".
    lineTexts[index] = (leader ? std::u16string(LeaderColorTag) : std::u16string()) + name + u" (" +
                       TextUtils::FromUtf8(std::to_string(level)) + u")";
  }
  return lineTexts[index];
}

void UguiHudPartyListItem::DrawContent() {
  try {
    DrawMembers(list);
  } catch (const std::exception&) {
    // A party changing under the drawing: the rest waits for the next frame.
  }
}

void UguiHudPartyListItem::DrawMembers(PartyList& control) {
  // Comes first because the position and size read next depend on the bounds.
  control.SyncPanelBounds();
  const int32_t x = control.GetScreenX(), y = control.GetScreenY();
  frame->DrawPanelFrame(x, y, control.width, control.height);
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return;
  const auto& party = game->party;
  // No party counts as zero members, which later selects the empty text.
  const size_t shown = party ? std::min<size_t>(party->members.size(), MaxShownMembers) : 0;
  const int32_t zoom = UguiHudSprite::Zoom();
  // Guarded separately so that a failing avatar ends this loop but not the names below.
  try {
    for (size_t i = 0; i < shown; ++i) {
      const auto& member = party->members[i];
      // A null member leaves its row blank; the rows after it do not move up.
      if (!member) continue;
      // The row offset is already in pixels: index 2 at zoom 2 gives 60. With y 100 the avatar's
      // top is 200 + 3 + 60 = 263, as AvatarPixelY is not zoomed.
      const auto row = static_cast<int32_t>(i) * RowHeight * zoom;
      AvatarAt(i)->ScaledPixels(member->GetAvatarIconId(), UguiHudSprite::WholeImage,
                                UguiHudSprite::WholeImage, zoom * (x + AvatarX),
                                y * zoom + AvatarPixelY + row, zoom * AvatarSize, zoom * AvatarSize,
                                UguiHudColors::Untinted);
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "UguiHudPartyListItem avatars");
  }
  // Frame and avatars are drawn by now, so a closed panel still shows them.
  if (!game->questPartyPanel || !game->questPartyPanel->IsExpandedOrExpanding()) return;
  const int32_t font = UguiHudFonts::ScaledTtf(LineScalePercent);
  if (shown == 0) {
    if (GameFont::regularSmall) {
      LineAt(0)->Draw(*GameFont::regularSmall, font, emptyText, x + control.cx + EmptyX, y + EmptyY, 0,
                      EmptyPartyColor);
    }
    return;
  }
  if (!GameFont::small) return;
  for (size_t i = 0; i < shown; ++i) {
    const auto& member = party->members[i];
    if (!member) continue;
    // The first member is treated as the leader. Positions here are unzoomed: index 2 lies 9 + 30
    // = 39 below the panel's top.
    LineAt(i)->Draw(*GameFont::small, font, MemberLine(i, member->name, member->level, i == 0), x + NameX,
                    y + NameY + RowHeight * static_cast<int32_t>(i), 0, WhiteColor);
  }
}

}  // namespace Nuvero::Game
