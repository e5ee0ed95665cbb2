#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/items/views/UguiCharacterIcon.h"
#include "features/items/views/UguiCharacterSlotList.h"
#include "features/items/views/UguiCharacterSubPage.h"
#include "mods/TabTroThu.h"
#include "world/Character.h"

namespace Nuvero::Game {

// The equipment page of the disciple tab: the nineteen worn slots and the book slot with their
// empty labels and selection, the pedestal and the disciple's live body wearing its items.
class UguiTroThuEquipSubPage : public UguiCharacterSubPage<TabTroThu> {
 public:
  static constexpr int32_t EquipSubTab = 0;
  static constexpr int32_t EquipSlotCount = 19;
  static constexpr int32_t PairedSlotCount = 10;
  static constexpr int32_t SpecialRowStart = 10;
  static constexpr int32_t FashionSlot = 16;
  static constexpr int32_t EyeSlot = 17;
  static constexpr int32_t WingSlot = 18;
  static constexpr int32_t LeftColumnX = 18;
  static constexpr int32_t RightColumnX = 242;
  static constexpr int32_t FirstRowY = 10;
  static constexpr int32_t PedestalIconId = 16;
  static constexpr int32_t PedestalAnchor = 33;
  static constexpr int32_t PreviewCenterX = 145;
  static constexpr int32_t PedestalY = 175;
  static constexpr int32_t BodyY = 108;
  static constexpr int32_t NameplateY = 45;
  static constexpr int32_t BodyFrameTicks = 8;
  static constexpr int32_t BodyFrames = 2;
  // Where the page's drawing starts: right of the window's edge and below the page bar.
  static constexpr int32_t OriginX = 19;
  static constexpr int32_t OriginY = 22;
  static const std::u16string BookLabel;

  UguiTroThuEquipSubPage();
  ~UguiTroThuEquipSubPage() override;

  void Build(Node* root) override;
  void Refresh(TabTroThu& window) override;
  void PaintIslands(TabTroThu& window) override;

  // The page position (before the origin's offset) of worn slot `index` for a slot size.
  static std::pair<int32_t, int32_t> SlotPosition(int32_t index, int32_t slotSize);

  UguiCharacterIcon& Pedestal() const { return *pedestal; }
  UguiCharacterSlotList& Slots() const { return *slots; }
  UguiWindowIsland* Preview() const { return preview.get(); }
  // The pose frame of the last body painted.
  int32_t PoseFrame() const { return poseFrame; }

 private:
  std::unique_ptr<UguiCharacterIcon> pedestal;
  std::unique_ptr<UguiCharacterSlotList> slots;
  std::unique_ptr<UguiWindowIsland> preview;
  Character::LayerList layers;
  int32_t poseFrame = 0;
};

}  // namespace Nuvero::Game
