#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/crafting/ServerPreviewWindow.h"

namespace Nuvero::Game {

class Button;
class GridView;
class Item;

// Trades one listed level-6x piece of equipment, exchange crystals and a silver fee for a random
// level-7x piece. The server sends the exchange when it opens the window: which items count as
// 6x, the crystal, how many crystals and how much silver, a guide and a note. Tabs "Đổi đồ" and
// the bag.
class DoiDoWindow : public ServerPreviewWindow {
 public:
  static constexpr int8_t SUB_DOI = -10;
  static constexpr int8_t SUB_XEM_TRUOC = -11;
  static const std::u16string TAB_NAME;
  static const std::u16string HINT;
  static const std::u16string KHONG_DOI_DUOC;
  static constexpr int32_t CMD_DOI = 1650;
  static constexpr int32_t CMD_HUONG_DAN = 1651;
  static constexpr int32_t CMD_O_CHINH = 1652;
  static constexpr int32_t CMD_O_KET_QUA = 1653;
  static constexpr int32_t CMD_O_DA = 1654;
  static constexpr int32_t CMD_XAC_NHAN = 2641;
  static constexpr int32_t MAU_XANH = ColorHint;
  static constexpr int32_t MAU_VANG = ColorSuccess;
  static constexpr int32_t MAU_DO = ColorError;
  static constexpr int32_t MAU_TRANG = ColorNeutral;
  static constexpr int32_t MAU_VIEN = ColorBorder;
  static const std::u16string MainSlotLabel;
  static const std::u16string ResultSlotLabel;
  static const std::u16string CrystalSlotLabel;
  static constexpr size_t CrystalCellCount = 9;
  static constexpr size_t InfoLineCapacity = 4;
  static constexpr int32_t InfoX = 14;
  static constexpr int32_t InfoOffsetY = 70;
  static constexpr int32_t InfoLineSpacing = 14;

  DoiDoWindow(MainScreen* screen, std::u16string guide, int32_t idTinhThach, int32_t soTinhThach,
              int64_t phiBac, int32_t soNguyenLieuToiDa, std::vector<int32_t> ids6x, std::u16string luuY);
  void Init() override;

  void Paint(Graphics& g) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void SelectTab(int32_t tabIndex) override;
  void RefreshBagItems() override;

  bool LaDo6x(const Item* item) const;
  bool LaTinhThach(const Item* item) const;
  bool CoTheChon(const Item* item) const override;
  void Chon(std::shared_ptr<Item> item) override;
  void LayRa(const std::shared_ptr<Item>& item) override;
  // The placed crystal total.
  int32_t TongTinhThach() const;
  void XinXemTruoc();
  void NhanXemTruoc(int32_t bagIndex, bool ok, std::shared_ptr<Item> preview,
                    const std::u16string& errorText);
  // `consumedIndexes`: the bag cells the server emptied.
  void NhanKetQua(const std::shared_ptr<Item>& resultItem, const std::vector<int16_t>& consumedIndexes);
  void Doi(bool askConfirm);
  int32_t ComposeInfoLines(std::vector<std::u16string>& texts, std::vector<int32_t>& colors) const override;

  const std::shared_ptr<GridView>& MainGrid() const { return oChinh; }
  const std::shared_ptr<GridView>& ResultGrid() const { return oKetQua; }
  const std::shared_ptr<GridView>& CrystalGrid() const { return oDa; }
  const std::u16string& HintText() const { return HINT; }

  // The exchange.
  int32_t idTinhThach = 0;
  int32_t soTinhThach = 0;
  int64_t phiBac = 0;
  // Crystal cells that may be filled, 1..9.
  int32_t soNguyenLieuToiDa = 1;
  std::vector<int32_t> ids6x;
  std::u16string luuY;

  std::shared_ptr<Item> mainItem;
  std::vector<std::shared_ptr<Item>> crystalItems = std::vector<std::shared_ptr<Item>>(CrystalCellCount);
  bool isExchangeDone = false;
  std::shared_ptr<GridView> oChinh;
  std::shared_ptr<GridView> oKetQua;
  std::shared_ptr<GridView> oDa;
  std::shared_ptr<Button> btnDoi;
  std::shared_ptr<Button> btnHuongDan;

 private:
  // The first free usable crystal cell; -1 when none.
  int32_t OTrong() const;
  void ThemTinhThach();
};

}  // namespace Nuvero::Game
