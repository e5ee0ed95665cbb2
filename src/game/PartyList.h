#pragma once

#include <cstdint>

#include "ui/UiControl.h"

namespace Nuvero::Game {

// The party members of the HUD's quest/party panel in party mode: avatar, name and level of up to
// six members, leader first; the panel takes the list's size. A tap opens the party window.
class PartyList : public UiControl {
 public:
  static constexpr int32_t Height = 32;
  static constexpr int32_t MaxRows = 6;
  static constexpr int32_t RowHeight = 16;
  // The panel is this much taller than the list.
  static constexpr int32_t PanelExtraHeight = 14;
  static constexpr int32_t ActionOpenParty = 4000;

  // The height argument is not used.
  PartyList(int32_t x, int32_t y, int32_t width, int32_t unusedHeight, UiContainer* owner);

  // The list's height follows the member count (0 to 6 shown).
  void Update() override;
  void Paint(Graphics& g) override;
  void PaintMemberAvatars(Graphics& g);
  // Gives the quest/party panel the list's size once after each change.
  void SyncPanelBounds();
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  // The list's height for n members shown.
  static int32_t HeightFor(int32_t shownMembers);

  bool backgroundReady = false;
  int32_t shownMemberCount = 0;
};

}  // namespace Nuvero::Game
