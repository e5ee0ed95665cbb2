/*
 * Paints and drives the innate talent tab of the character window. For the player's own character
 * it pages through the slots held by GameScreen, one at a time, with a price band per currency the
 * slot can be paid in; for another character it paints a list of talents. Painting and touch
 * regions work out the same geometry separately, so a change to one needs the same change in the
 * other. A band press stores the slot and currency and asks for confirmation; the answer comes
 * back through OnNoiTaiClick, and only then is the request sent.
 */
#include <exception>

#include "core/DecimalParser.h"
#include "core/Utils.h"
#include "data/CurrencyCodes.h"
#include "data/DanhHieu.h"
#include "features/items/CharacterWindow.h"
#include "features/items/NoiTaiListPopup.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "ui/GuidePopup.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TouchRegion.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

// The colours are written as unsigned values because they do not fit a signed 32-bit literal; the
// cast keeps the bits, so White is stored as -1.
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFF600u);
constexpr int32_t Green = static_cast<int32_t>(0xFF88CC22u);
constexpr int32_t Parchment = static_cast<int32_t>(0xFFFFE6A8u);
constexpr int32_t WarningColor = static_cast<int32_t>(0xFFFF6F70u);
constexpr int32_t NoticeRed = static_cast<int32_t>(0xFFFF0000u);
constexpr int32_t ArrowIconId = 12;
constexpr int32_t CentreAnchor = 3;
constexpr int32_t SlotFillIconId = -14;
constexpr int32_t BandFillIconId = -15;
constexpr int32_t FrameCornerIconId = 84;
constexpr int32_t FrameEdgeIconId = 5;
// The bands stand this far apart, centred on a strip of three.
constexpr int32_t BandStep = 23;
constexpr int32_t BandStrip = 69;
constexpr int32_t LinkY = 168;
constexpr int32_t WarningY = 182;
constexpr int32_t WarningLineStep = 10;
constexpr size_t MaxWarningLines = 2;
constexpr size_t MaxDetailLines = 2;

// Falls back to a static empty list when there is no game screen, so callers can take the size or
// an entry without testing for the screen first.
const GameScreen::List<NoiTaiSlot>& Slots() {
  static const GameScreen::List<NoiTaiSlot> none;
  const auto game = GameScreen::GetInstanceOrNull();
  return game ? game->arrNoiTaiSlot : none;
}

int32_t SlotCount() {
  return static_cast<int32_t>(Slots().size());
}

std::shared_ptr<NoiTaiSlot> SlotAt(int32_t index) {
  const auto& slots = Slots();
  if (index < 0 || static_cast<size_t>(index) >= slots.size()) return nullptr;
  return slots[static_cast<size_t>(index)];
}

// A link: the text with a 1-unit line 6 units below it, as wide as the text.
void DrawLink(Graphics& g, const std::u16string& text, int32_t x, int32_t y, int32_t align) {
  GameFont::DrawString(GameFont::regular, g, text, x, y, align, White);
  const int32_t w = GameFont::GetPlainWidth(GameFont::regular, text);
  g.SetColor(White);
  // With align 1, x is the right end of the text, so the line has to start a full text width to
  // the left of it.
  g.FillRect(align == 1 ? x - w : x, y + 6, w, 1);
}

}  // namespace

// Indexed by the ToInt value of the currency in NoiTaiCurrencyName, so the order of the names must
// follow that enum.
const std::array<std::u16string, 3> CharacterWindow::NT_TEN_TIEN = {u"Vàng", u"Bạc Khóa", u"Vàng Khóa"};
const std::u16string CharacterWindow::NT_CHUA_CO = u"[Chưa có nội tại]";
const std::u16string CharacterWindow::NT_KHOA = u"???";
const std::u16string CharacterWindow::NT_CANH_BAO =
    u"Nội tại nào đã có rồi sẽ không mở ra trùng nữa, vui lòng cân nhắc kỹ trước khi mở.";
const std::u16string CharacterWindow::NT_HUONG_DAN = u"Hướng dẫn";
const std::u16string CharacterWindow::NT_DANH_SACH = u"D sách nội tại";
const std::u16string CharacterWindow::NT_CHUA_CO_DU_LIEU = u"Máy chủ chưa gửi dữ liệu nội tại.";
const std::u16string CharacterWindow::NT_KHONG_BAN = u"Ô này không mở được bằng loại tiền đó.";
const std::u16string CharacterWindow::NT_KHONG_HUONG_DAN = u"Máy chủ chưa gửi nội dung hướng dẫn.";

// A std::exception from the request is logged and goes no further, so the window stays usable when
// sending fails.
void CharacterWindow::RequestNoiTai() {
  try {
    GameService::RequestInnateTalentInfo();
  } catch (const std::exception& error) {
    Utils::Println(error, "CharacterWindow.RequestNoiTai");
  }
}

// PaintNoiTaiTab walks arrNoiTai itself, while scrolling and row visibility use the count given
// here, so this has to run after that array changes. A press in progress is dropped because the
// row under it may now hold another talent.
void CharacterWindow::RefreshNoiTai() {
  const auto& lists = GetListViews(NoiTaiSideTab);
  if (lists.empty() || !lists[0]) return;
  lists[0]->SetContent(1, listRowHeight, character ? static_cast<int32_t>(character->arrNoiTai.size()) : 0);
  lists[0]->CancelPress();
}

// Pulls the page back when the slot list has shrunk: page 4 with 3 slots becomes 2, and with no
// slots it becomes 0. The lower end needs no test for the arrows, whose modulo steps stay within
// the list.
void CharacterWindow::ClampNoiTaiPage() {
  const int32_t n = SlotCount();
  if (noiTaiPage >= n) noiTaiPage = n > 0 ? n - 1 : 0;
}

// Besides returning the current slot this corrects noiTaiPage, so painting or building regions
// also repairs a stale page. The result is null for an empty list or an empty entry.
std::shared_ptr<NoiTaiSlotRecord> CharacterWindow::NoiTaiSlot() {
  if (Slots().empty()) return nullptr;
  ClampNoiTaiPage();
  return SlotAt(noiTaiPage);
}

// The count feeds GetNoiTaiBandY, so its test, a price above 0, must match the one in the painting
// and region loops or the bands would sit off centre.
int32_t CharacterWindow::NoiTaiSoGia(const NoiTaiSlotRecord& slot) const {
  int32_t count = 0;
  for (const int32_t currency : NT_THU_TU_GIA) count += slot.Gia(currency) > 0 ? 1 : 0;
  return count;
}

// The fallback 0 is also the code OnNoiTaiClick derives from CMD_NT_VANG, so a caller cannot tell
// a bad index from that currency by the result.
int32_t CharacterWindow::NoiTaiPriceOrder(int32_t orderIndex) {
  return orderIndex >= 0 && orderIndex < NoiTaiPriceOrderLength()
             ? NT_THU_TU_GIA[static_cast<size_t>(orderIndex)]
             : 0;
}

std::u16string CharacterWindow::NoiTaiCurrencyName(int32_t currencyType) {
  const auto currency = NoiTaiCurrencyFromCode(currencyType);
  return currency ? NT_TEN_TIEN[static_cast<size_t>(ToInt(*currency))] : std::u16string();
}

// Three bands fill the strip and start at 92, 115 and 138 below the content top. Two leave 69 - 46
// = 23 units, halved to 11, and start at 103 and 126; a single one starts at 115.
int32_t CharacterWindow::GetNoiTaiBandY(int32_t bandCount, int32_t bandIndex) const {
  return bandIndex * BandStep + (BandStrip - bandCount * BandStep) / 2 + GetContentTop() + 92;
}

// The text is wrapped on first use and kept, so a later change of width or side bar shows up only
// after noiTaiCanhBao has been emptied.
const std::vector<std::u16string>& CharacterWindow::GetNoiTaiWarningLines() {
  if (noiTaiCanhBao.empty()) {
    const int32_t right = sideTabBar ? sideTabBar->GetRight() : SideTabBarWidth + 1;
    noiTaiCanhBao = GameFont::WrapText(GameFont::regular, NT_CANH_BAO, width - right - 20);
  }
  return noiTaiCanhBao;
}

void CharacterWindow::ConfirmNoiTai(int32_t currencyType) {
  const auto slot = SlotAt(noiTaiPage);
  if (!slot) return;
  MainScreen* owner = Screen();
  const int64_t price = slot->Gia(currencyType);
  if (price < 1) {
    if (owner) owner->ShowMessage(NT_KHONG_BAN, NoticeRed);
    return;
  }
  // The pair is stored because the dialog's answer brings back just an action id. The request then
  // concerns the slot that was asked about, even if noiTaiPage has moved on.
  noiTaiLoaiTien = currencyType;
  noiTaiOChon = noiTaiPage;
  // An opened slot is asked about as a change, a closed one as an opening. The player sees numbers
  // from 1, so page 0 reads as slot 1.
  const std::u16string text = (slot->opened ? u"Đổi nội tại ô " : u"Mở nội tại ô ") +
                              DecimalParser::ToText(noiTaiPage + 1) + u" với " + Utils::NumberFormat(price) +
                              u" " + NoiTaiCurrencyName(currencyType) + u"?";
  if (owner) owner->ShowConfirmDialog(text, CMD_NT_CONFIRM, this);
}

// Slot and price are looked up again because the list may have changed while the dialog was open;
// a slot that is gone or no longer priced sends nothing. The index sent is zero-based, unlike the
// number in the question.
void CharacterWindow::OpenNoiTai(int32_t slotIndex, int32_t currencyType) {
  const auto slot = SlotAt(slotIndex);
  if (!slot || slot->Gia(currencyType) <= 0) return;
  try {
    GameService::OpenInnateTalentSlot(slotIndex, currencyType);
  } catch (const std::exception& error) {
    Utils::Println(error, "CharacterWindow.OpenNoiTai");
  }
}

void CharacterWindow::PaintNoiTaiTab(Graphics& g) {
  if (!sideTabBar || !character) return;
  const int32_t r = sideTabBar->GetRight();
  const int32_t w = width;
  const int32_t t = GetContentTop();
  if (!character->IsMe()) {
    if (HidesSkillInfo()) {
      PaintHiddenInfoNotice(g);
      return;
    }
    const auto& lists = GetListViews(NoiTaiSideTab);
    if (lists.empty() || !lists[0]) return;
    ScrollView& list = *lists[0];
    // Rows are painted in list coordinates, starting from y 0, so the origin is kept here and put
    // back afterwards for whatever is painted next.
    const int32_t originX = g.translateX, originY = g.translateY;
    BeginScrollView(g, list);
    const auto& powers = character->arrNoiTai;
    for (size_t i = 0; i < powers.size(); ++i) {
      const int32_t row = static_cast<int32_t>(i);
      if (!list.IsItemVisible(row)) continue;
      const auto& power = powers[i];
      IconListRow content;
      if (power) content = {power->name, power->detail, White, power->idIcon};
      // A null entry still gets its frame, without text or icon, so the rows below keep their
      // places.
      PaintIconListRow(g, list.width, list.itemSize * row, row == list.selectedIndex,
                       power ? &content : nullptr);
    }
    EndScrollView(g);
    TranslateTo(g, originX, originY);
    return;
  }

  // f is the middle of the area right of the side bar: with r = 40 and w = 240, e is 132 and f is
  // 140. The 36-unit frame from e - 10 spans 122 to 158, and d is its vertical middle, so icon and
  // frame share one centre.
  const int32_t d = t + 30;
  const int32_t e = r + (w - r - 16) / 2;
  const int32_t f = e + 8;
  if (SlotCount() > 1) {
    IconManager::DrawClientIcon(g, ArrowIconId, 90, r + 26, d, CentreAnchor);
    IconManager::DrawClientIcon(g, ArrowIconId, -90, w - 26, d, CentreAnchor);
  }
  if (const auto slot = NoiTaiSlot()) {
    PaintFrame(g, e - 10, t + 12, 36, 36, SlotFillIconId, FrameCornerIconId, FrameEdgeIconId, 1, 1);
    if (slot->opened) {
      IconManager::DrawClientIcon(g, slot->idIcon, 0, f, d, CentreAnchor);
      GameFont::DrawString(GameFont::large, g, slot->name, f, t + 58, Graphics::AlignCenter, Green);
      const auto lines = GameFont::WrapText(GameFont::regular, slot->detail, w - r - 40);
      // Detail text beyond two lines is dropped, which keeps it clear of the first band at t + 92.
      for (size_t i = 0; i < lines.size() && i < MaxDetailLines; ++i) {
        GameFont::DrawString(GameFont::regular, g, lines[i], f, t + 72 + 11 * static_cast<int32_t>(i),
                             Graphics::AlignCenter, White);
      }
    } else {
      GameFont::DrawString(GameFont::large, g, NT_KHOA, f, d, Graphics::AlignCenter, Yellow);
      GameFont::DrawString(GameFont::large, g, NT_CHUA_CO, f, t + 58, Graphics::AlignCenter, Green);
    }
    const int32_t bands = NoiTaiSoGia(*slot);
    int32_t band = 0;
    for (const int32_t currency : NT_THU_TU_GIA) {
      const int64_t price = slot->Gia(currency);
      if (price <= 0) continue;
      // band advances only for a currency that has a price, so skipped ones leave no gap. If the
      // first currency has none, the second takes the top band.
      const int32_t y = GetNoiTaiBandY(bands, band++);
      PaintFrame(g, e - 92, y, NT_DAI_W, NT_DAI_H, BandFillIconId, FrameCornerIconId, FrameEdgeIconId, 1, 1);
      GameFont::DrawString(GameFont::regular, g, Utils::NumberFormat(price), e - 82, y + 10, 0, Yellow);
      GameFont::DrawString(GameFont::regular, g, NoiTaiCurrencyName(currency), e + 98, y + 10, 1, White);
    }
  } else {
    GameFont::DrawString(GameFont::regular, g, NT_CHUA_CO_DU_LIEU, f, t + 70, Graphics::AlignCenter,
                         Parchment);
  }
  DrawLink(g, NT_HUONG_DAN, r + 9, t + LinkY, 0);
  DrawLink(g, NT_DANH_SACH, w - 9, t + LinkY, 1);
  const auto& warning = GetNoiTaiWarningLines();
  for (size_t i = 0; i < warning.size() && i < MaxWarningLines; ++i) {
    GameFont::DrawString(GameFont::regular, g, warning[i], f,
                         t + WarningY + WarningLineStep * static_cast<int32_t>(i), Graphics::AlignCenter,
                         WarningColor);
  }
}

// Must be built again when the page or the prices change, since the bands depend on the current
// slot. The link areas reach 7 units above and below LinkY, and the arrow areas are 32-unit
// squares centred on the arrow icons.
void CharacterWindow::AddNoiTaiRegions(std::vector<TouchRegion>& regions) {
  if (!sideTabBar) return;
  const int32_t r = sideTabBar->GetRight();
  const int32_t w = width;
  const int32_t t = GetContentTop();
  if (SlotCount() > 1) {
    regions.emplace_back(CMD_NT_PREV, r + 10, t + 14, r + 42, t + 46, nullptr, this);
    regions.emplace_back(CMD_NT_NEXT, w - 42, t + 14, w - 10, t + 46, nullptr, this);
  }
  regions.emplace_back(CMD_NT_HUONG_DAN, r + 9, t + 161, r + 53, t + 175, nullptr, this);
  regions.emplace_back(CMD_NT_DANH_SACH, w - 72, t + 161, w - 9, t + 175, nullptr, this);
  const auto slot = NoiTaiSlot();
  if (!slot) return;
  const int32_t f = r + (w - r - 16) / 2 + 8;
  const int32_t bands = NoiTaiSoGia(*slot);
  int32_t band = 0;
  for (const int32_t currency : NT_THU_TU_GIA) {
    if (slot->Gia(currency) <= 0) continue;
    const int32_t y = GetNoiTaiBandY(bands, band++);
    // The currency code travels inside the action id and is recovered by subtracting CMD_NT_VANG,
    // so the three currency ids must lie at that base plus their codes. The left edge f - 100
    // equals the painted e - 92.
    regions.emplace_back(CMD_NT_VANG + currency, f - 100, y, f + 100, y + NT_DAI_H, nullptr, this);
  }
}

// Returns true for an id of this tab even when the press had no effect; false means the id belongs
// elsewhere.
bool CharacterWindow::OnNoiTaiClick(const TouchRegion&, int32_t actionId) {
  const int32_t n = SlotCount();
  switch (actionId) {
    case CMD_NT_PREV:
      // Adding n before the modulo keeps the value from going negative: from page 0 of 3, (0 + 3 -
      // 1) % 3 gives 2, the last page. The test on n avoids a division by zero.
      if (n > 0) noiTaiPage = (noiTaiPage + n - 1) % n;
      return true;
    case CMD_NT_NEXT:
      if (n > 0) noiTaiPage = (noiTaiPage + 1) % n;
      return true;
    case CMD_NT_VANG:
    case CMD_NT_BAC_KHOA:
    case CMD_NT_VANG_KHOA:
      ConfirmNoiTai(actionId - CMD_NT_VANG);
      return true;
    case CMD_NT_HUONG_DAN: {
      const auto game = GameScreen::GetInstanceOrNull();
      if (game && !game->guideNoiTai.empty()) {
        auto guide = std::make_shared<GuidePopup>(this, game->guideNoiTai);
        AddControl(guide);
        popup = guide;
      } else if (MainScreen* owner = Screen()) {
        owner->ShowMessage(NT_KHONG_HUONG_DAN, White);
      }
      return true;
    }
    case CMD_NT_DANH_SACH: {
      auto list = std::make_shared<NoiTaiListPopup>(this);
      AddControl(list);
      popup = list;
      return true;
    }
    case CMD_NT_CONFIRM:
      OpenNoiTai(noiTaiOChon, noiTaiLoaiTien);
      return true;
    // A press on a row of the talent list is taken as handled, with nothing to do.
    case NoiTaiListAction:
      return true;
    default:
      return false;
  }
}

}  // namespace Nuvero::Game
