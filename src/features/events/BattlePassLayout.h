#pragma once

#include <cstdint>
#include <string>

namespace Nuvero::Game {

// The battle pass window's geometry, texts, colours and rules, in legacy pixels relative to the
// window. The window's own painting and its retained view both read them, so the two renderings
// stand on the same numbers.
struct BattlePassLayout {
  // ---- Window and tabs ------------------------------------------------------------------
  static constexpr int32_t PANEL_W = 360;
  static constexpr int32_t PANEL_H = 255;
  static constexpr int32_t TITLE_Y = 16;
  static constexpr int32_t TAB_BAR_X = 3;
  static constexpr int32_t TAB_BAR_Y = 30;
  static constexpr int32_t TAB_BAR_H = 25;
  static constexpr int32_t TAB_TICKET_X = 4;
  static constexpr int32_t TAB_TASK_X = 180;
  static constexpr int32_t TAB_TICKET_W = 176;
  static constexpr int32_t TAB_TASK_W = 176;
  static constexpr int32_t TAB_H = 19;
  static constexpr int32_t TAB_INNER_PAD = 4;
  static constexpr int32_t BODY_Y = 54;
  // The tab header's image and label: top, image width and the label's line when (not) selected.
  static constexpr int32_t TabImageY = 33;
  static constexpr int32_t TabImageW = 172;
  static constexpr int32_t TabLabelOffset = 86;
  static constexpr int32_t TabLabelY = 41;
  static constexpr int32_t SelectedTabLabelY = 42;
  static constexpr int32_t SelectedTabImageId = 78;
  static constexpr int32_t TabImageId = 76;
  static constexpr int32_t TabFontPercent = 23;

  // ---- Task tab header ------------------------------------------------------------------
  static constexpr int32_t HEADER_X = 15;
  static constexpr int32_t HEADER_Y = 61;
  static constexpr int32_t HEADER_H = 30;
  static constexpr int32_t HEADER_PROGRESS_X_OFFSET = 84;
  static constexpr int32_t HEADER_PROGRESS_Y_OFFSET = 13;
  static constexpr int32_t HEADER_PROGRESS_RIGHT_PAD = 190;
  static constexpr int32_t HeaderLevelX = 25;
  static constexpr int32_t HeaderTextY = 70;
  static constexpr int32_t HeaderBarH = 8;

  // ---- Ticket tab: the reward track and its footer -----------------------------------------
  static constexpr int32_t VIP_PRICE = 20000;
  static constexpr int32_t VIP_BUTTON_RIGHT_PAD = 73;
  static constexpr int32_t VIP_BUTTON_Y = 230;
  static constexpr int32_t VIP_BUTTON_W = 58;
  static constexpr int32_t VIP_BUTTON_H = 19;
  static constexpr int32_t TICKET_LABEL_X = 29;
  static constexpr int32_t TICKET_X = 54;
  static constexpr int32_t TICKET_Y = 62;
  static constexpr int32_t TICKET_VIEW_H = 152;
  static constexpr int32_t TICKET_COL_W = 50;
  static constexpr int32_t FREE_ROW_Y = 3;
  static constexpr int32_t VIP_ROW_Y = 79;
  static constexpr int32_t REWARD_ROW_H = 76;
  static constexpr int32_t REWARD_SLOT_SIZE = 28;
  static constexpr int32_t REWARD_BUTTON_W = 44;
  static constexpr int32_t REWARD_BUTTON_H = 20;
  // The ticket list is this much narrower than the window.
  static constexpr int32_t TicketWidthTrim = 68;
  // Side labels left of the list: panel x, width and height; the ticket icons' centre line.
  static constexpr int32_t SideX = 12;
  static constexpr int32_t SideW = 38;
  static constexpr int32_t SideH = 73;
  static constexpr int32_t SideIconYOffset = 32;
  static constexpr int32_t FreeTicketIconId = 3052;
  static constexpr int32_t VipTicketIconId = 3053;
  // Inside the list: row panels (height), cells (x = 3 + 50i, size) and their level line.
  static constexpr int32_t RowPanelH = 79;
  static constexpr int32_t CellX = 3;
  static constexpr int32_t CellW = 47;
  static constexpr int32_t CellH = 73;
  static constexpr int32_t CellLevelYOffset = 8;
  static constexpr int32_t CellLevelXOffset = 23;
  // Item slots and claim buttons of column i, in list content coordinates.
  static constexpr int32_t SlotX = 12;
  static constexpr int32_t FreeSlotY = 19;
  static constexpr int32_t VipSlotY = 95;
  static constexpr int32_t ClaimX = 2;
  static constexpr int32_t FreeClaimY = 51;
  static constexpr int32_t VipClaimY = 127;
  // Footer.
  static constexpr int32_t FooterLevelX = 24;
  static constexpr int32_t FooterLevelY = 233;
  static constexpr int32_t FooterBarX = 74;
  static constexpr int32_t FooterBarY = 230;
  static constexpr int32_t FooterBarW = 160;
  static constexpr int32_t FooterBarH = 5;
  static constexpr int32_t FooterExpX = 166;
  static constexpr int32_t FooterTextY = 222;
  static constexpr int32_t FooterPriceXOffset = 61;

  // ---- Task list --------------------------------------------------------------------------
  static constexpr int32_t TaskListX = 12;
  static constexpr int32_t TaskListY = 94;
  static constexpr int32_t TaskWidthTrim = 24;
  static constexpr int32_t TaskHeightTrim = 112;
  static constexpr int32_t TaskRowHeight = 48;
  static constexpr int32_t TaskButtonRightPad = 66;
  static constexpr int32_t TaskButtonY = 14;
  static constexpr int32_t TaskButtonW = 54;
  static constexpr int32_t TaskButtonH = 19;
  static constexpr int32_t TaskFrameX = 2;
  static constexpr int32_t TaskFrameTop = 1;
  static constexpr int32_t TaskFrameWidthTrim = 4;
  static constexpr int32_t TaskFrameH = 44;
  static constexpr int32_t TaskNameX = 12;
  static constexpr int32_t TaskNameY = 8;
  static constexpr int32_t TaskBarX = 12;
  static constexpr int32_t TaskBarY = 27;
  static constexpr int32_t TaskBarW = 150;
  static constexpr int32_t TaskBarH = 7;
  static constexpr int32_t TaskProgressX = 170;
  static constexpr int32_t TaskInfoY = 20;
  static constexpr int32_t TaskExpX = 238;

  // ---- Looks ------------------------------------------------------------------------------
  static constexpr int32_t ButtonStyle = 7;
  static constexpr int32_t WoodFillIconId = -22;
  static constexpr int32_t DarkFillIconId = -11;
  static constexpr int32_t CornerIconId = 55;
  static constexpr int32_t EdgeIconId = 56;
  static constexpr int32_t WhiteColor = -1;
  static constexpr int32_t YellowColor = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t RedColor = static_cast<int32_t>(0xFFFF0000u);
  static constexpr int32_t LockedVipColor = static_cast<int32_t>(0xFFBBBBBBu);
  static constexpr int32_t BodyRgb = 0x923D23;
  static constexpr int32_t BarBackRgb = 0x494949;
  static constexpr int32_t BarFillRgb = 0xFFCC00;
  // White at 42 % over a cell that cannot be claimed: (x + 1, cell y + 1, 45, 71).
  static constexpr int32_t VeilColor = 0x6BFFFFFF;
  static constexpr int32_t VeilInset = 1;
  static constexpr int32_t VeilW = 45;
  static constexpr int32_t VeilH = 71;

  // ---- States -----------------------------------------------------------------------------
  static constexpr int32_t STATE_LOCKED = 0;
  static constexpr int32_t STATE_READY = 1;
  static constexpr int32_t STATE_RECEIVED = 2;

  // ---- Texts ------------------------------------------------------------------------------
  static inline const std::u16string TitleText = u"Battle Pass";
  static inline const std::u16string TicketTabText = u"Vé";
  static inline const std::u16string TaskTabText = u"Nhiệm vụ";
  static inline const std::u16string LevelPrefix = u"Cấp vé: ";
  static inline const std::u16string CellLevelPrefix = u"Lv ";
  static inline const std::u16string FreeEmptyLabel = u"Vé thường";
  static inline const std::u16string VipEmptyLabel = u"Vé VIP";
  static inline const std::u16string VipOpenedText = u"VIP đã mở";
  static inline const std::u16string PricePrefix = u"Giá: ";
  static inline const std::u16string PriceSuffix = u" vàng";
  static inline const std::u16string ExpSuffix = u" exp vé";
  static inline const std::u16string BuyText = u"Mua";
  static inline const std::u16string BoughtText = u"Đã mở";
  static inline const std::u16string LockedText = u"Khóa";
  static inline const std::u16string ClaimText = u"Nhận";
  static inline const std::u16string ReceivedText = u"Đã nhận";
  static inline const std::u16string RewardNotReachedText = u"Chưa đủ";
  static inline const std::u16string TaskUnfinishedText = u"Chưa xong";

  // ---- Rules ------------------------------------------------------------------------------
  // What a claim button shows: locked without the pass, "Nhận" when ready, "Đã nhận" once taken,
  // else the caller's label; only a ready button is enabled.
  struct ButtonLook {
    const std::u16string* text;
    bool enabled;
  };
  static ButtonLook ButtonState(int32_t state, bool enabledByPass, const std::u16string& lockedLabel);

  // The filled part of a progress bar of width w: value over max, none when max < 1 or the
  // share is negative, at most w, and 2 pixels short of that except for widths 0 and 1.
  static int32_t BarFillWidth(int32_t w, int32_t value, int32_t max);
  // The progress a task shows: never below 0, never above a positive target.
  static int32_t DisplayedProgress(int32_t progress, int32_t target);

  static std::u16string LevelText(int32_t level);
  static std::u16string ExpText(int32_t exp, int32_t need);
  static std::u16string PriceText(bool vipActive);
  static std::u16string TaskProgressText(int32_t progress, int32_t target);
  static std::u16string TaskExpText(int32_t exp);
  static std::u16string CellLevelText(int32_t level);
  // The level line of a cell: yellow once reached, white before; the VIP row greys it out while
  // the ticket is not bought.
  static int32_t CellLevelColor(int32_t passLevel, int32_t level, bool vipRow, bool vipActive);
  static bool FreeCellVeiled(int32_t freeState) { return freeState == STATE_LOCKED; }
  static bool VipCellVeiled(int32_t vipState, bool vipActive) {
    return !vipActive || vipState == STATE_LOCKED;
  }

  // Positions that depend on the window or the entry.
  static int32_t ColumnX(int32_t index) { return CellX + TICKET_COL_W * index; }
  static int32_t SlotXOf(int32_t index) { return SlotX + TICKET_COL_W * index; }
  static int32_t ClaimXOf(int32_t index) { return ClaimX + TICKET_COL_W * index; }
  static int32_t TaskRowTop(int32_t index) { return TaskRowHeight * index; }
  static int32_t VipButtonX(int32_t windowWidth) { return windowWidth - VIP_BUTTON_RIGHT_PAD; }
  static int32_t HeaderBarX() { return HEADER_X + HEADER_PROGRESS_X_OFFSET; }
  static int32_t HeaderBarY() { return HEADER_Y + HEADER_PROGRESS_Y_OFFSET; }
  static int32_t HeaderBarW(int32_t windowWidth) { return windowWidth - HEADER_PROGRESS_RIGHT_PAD; }
};

}  // namespace Nuvero::Game
