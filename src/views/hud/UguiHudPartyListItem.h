#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "views/hud/UguiHudRetainedItem.h"
#include "views/hud/UguiHudRichText.h"
#include "views/hud/UguiHudSprite.h"
#include "views/hud/UguiHudTileFrame.h"

namespace Nuvero::Game {

class PartyList;

// The party list of the quest/party panel: its frame, the avatars of the
// first six members and, while the panel is open, their names and levels.
class UguiHudPartyListItem : public UguiHudRetainedItem {
 public:
  static constexpr int32_t MaxShownMembers = 6;
  static constexpr int32_t RowHeight = 15;
  static constexpr int32_t AvatarX = 5;
  static constexpr int32_t AvatarPixelY = 3;
  static constexpr int32_t AvatarSize = 14;
  static constexpr int32_t NameX = 22;
  static constexpr int32_t NameY = 9;
  static constexpr int32_t EmptyX = 4;
  static constexpr int32_t EmptyY = 8;
  static constexpr int32_t LineScalePercent = 75;
  static constexpr int32_t WhiteColor = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t EmptyPartyColor = static_cast<int32_t>(0xFF88CC22u);
  static constexpr char16_t LeaderColorTag[] = u"c#yellow";

  UguiHudPartyListItem(Node* parent, PartyList& list);

  void DrawContent() override;
  UguiHudSprite* AvatarAt(size_t index);
  UguiHudRichText* LineAt(size_t index);
  size_t AvatarCount() const { return avatars.size(); }
  size_t LineCount() const { return lines.size(); }
  const std::u16string& LineText(size_t index) const { return lineTexts[index]; }

 private:
  void DrawMembers(PartyList& list);
  // The line's text, built again only when the member's name or level changed.
  const std::u16string& MemberLine(size_t index, const std::u16string& name, int32_t level, bool leader);

  PartyList& list;
  UguiHudTileFrame* frame;
  Node* avatarGroup;
  Node* lineGroup;
  std::vector<UguiHudSprite*> avatars;
  std::vector<UguiHudRichText*> lines;
  std::array<std::u16string, MaxShownMembers> lineTexts;
  std::array<std::u16string, MaxShownMembers> lineNames;
  std::array<int32_t, MaxShownMembers> lineLevels{};
  std::array<bool, MaxShownMembers> lineLeaders{};
  std::u16string emptyText;
};

}  // namespace Nuvero::Game
