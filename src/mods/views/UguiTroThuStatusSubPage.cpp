/*
 * Places a header frame, a body frame and a notice text, all made in Build, anew on each Refresh
 * from the window's content top and width.
 */
#include "mods/views/UguiTroThuStatusSubPage.h"

#include "mods/ModTexts.h"
#include "render/GameFont.h"
#include "views/UguiPanelFrame.h"

namespace Nuvero::Game {

UguiTroThuStatusSubPage::UguiTroThuStatusSubPage() : UguiCharacterSubPage("status", StatusSubTab) {}
UguiTroThuStatusSubPage::~UguiTroThuStatusSubPage() = default;

void UguiTroThuStatusSubPage::Build(Node* root) {
  header = UguiPanelFrame::Create(root, "header");
  body = UguiPanelFrame::Create(root, "body");
  notice = std::make_unique<UguiCharacterShineText>(root, "notice");
}

void UguiTroThuStatusSubPage::Refresh(TabTroThu& window) {
  const int32_t top = window.GetContentTop();
  // Header and body meet without a gap, as 5 + 35 equals BodyY: with top 50 the header runs from
  // 77 to 112, where the body starts.
  header->Set(FrameX + OriginX, top + HeaderY + OriginY, FrameWidth, HeaderHeight, HeaderFillIconId,
              FrameCornerIconId, FrameEdgeIconId, FrameInset, FrameInset);
  body->Set(FrameX + OriginX, top + BodyY + OriginY, FrameWidth, BodyHeight, BodyFillIconId,
            FrameCornerIconId, FrameEdgeIconId, FrameInset, FrameInset);
  notice->Set(GameFont::large, ModTexts::statusChangeableWhileAlive, window.width / 2 + NoticeOffsetX,
              top + NoticeY + OriginY);
}

}  // namespace Nuvero::Game
