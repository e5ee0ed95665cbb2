#pragma once

#include <cstdint>
#include <memory>

#include "features/items/views/UguiCharacterShineText.h"
#include "features/items/views/UguiCharacterSubPage.h"
#include "mods/TabTroThu.h"

namespace Nuvero::Game {

class UguiPanelFrame;

// The behaviour page of the disciple tab: its two frames and the notice over them. The behaviour
// choices and their button are the window's own controls.
class UguiTroThuStatusSubPage : public UguiCharacterSubPage<TabTroThu> {
 public:
  static constexpr int32_t StatusSubTab = 4;
  static constexpr int32_t FrameX = 10;
  static constexpr int32_t FrameWidth = 270;
  static constexpr int32_t HeaderY = 5;
  static constexpr int32_t HeaderHeight = 35;
  static constexpr int32_t BodyY = 40;
  static constexpr int32_t BodyHeight = 135;
  static constexpr int32_t HeaderFillIconId = -20;
  static constexpr int32_t BodyFillIconId = -22;
  static constexpr int32_t FrameCornerIconId = 84;
  static constexpr int32_t FrameEdgeIconId = 5;
  static constexpr int32_t FrameInset = 1;
  static constexpr int32_t NoticeY = 23;
  // The page's origin right of the window's edge and below the page bar.
  static constexpr int32_t OriginX = 19;
  static constexpr int32_t OriginY = 22;
  static constexpr int32_t NoticeOffsetX = 4;

  UguiTroThuStatusSubPage();
  ~UguiTroThuStatusSubPage() override;

  void Build(Node* root) override;
  void Refresh(TabTroThu& window) override;

  UguiPanelFrame& Header() const { return *header; }
  UguiPanelFrame& Body() const { return *body; }
  UguiCharacterShineText& Notice() const { return *notice; }

 private:
  std::unique_ptr<UguiPanelFrame> header;
  std::unique_ptr<UguiPanelFrame> body;
  std::unique_ptr<UguiCharacterShineText> notice;
};

}  // namespace Nuvero::Game
