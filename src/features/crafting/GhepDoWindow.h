#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/crafting/ServerPreviewWindow.h"

namespace Nuvero::Game {

class Button;
class GridView;
class Item;

// Combines two to four identical pieces of equipment into one: on success the main piece keeps
// its place with its base stats doubled, on failure materials may be lost. The server sends the
// rules when it opens the window: the item types, the highest level, how often a piece may have
// been combined already, the success rate for each number of pieces, a guide and two notes.
// Tabs "Ghép đồ" and the bag.
class GhepDoWindow : public ServerPreviewWindow {
 public:
  static constexpr int8_t SUB_GHEP = -13;
  static constexpr int8_t SUB_XEM_TRUOC = -12;
  static constexpr int32_t OPTION_DA_GHEP = 700;
  static constexpr int32_t LOAI_OPTION_KHAM = 8;
  static constexpr size_t SO_O = 4;
  static const std::u16string TAB_NAME;
  static const std::u16string HINT;
  static const std::u16string KHONG_GHEP_DUOC;
  static constexpr int32_t CMD_GHEP = 1620;
  static constexpr int32_t CMD_HUONG_DAN = 1621;
  static constexpr int32_t CMD_O_GHEP = 1622;
  static constexpr int32_t CMD_O_KET_QUA = 1623;
  static constexpr int32_t CMD_SO_MON = 1630;
  static constexpr int32_t CMD_XAC_NHAN = 2640;
  static constexpr int32_t MAU_XANH = ColorHint;
  static constexpr int32_t MAU_VANG = ColorSuccess;
  static constexpr int32_t MAU_CAM = ColorCost;
  static constexpr int32_t MAU_DO = ColorError;
  static constexpr int32_t MAU_TRANG = ColorNeutral;
  static constexpr int32_t MAU_VIEN = ColorBorder;
  static const std::u16string MainSlotLabel;
  static const std::u16string ResultSlotLabel;
  static constexpr size_t InfoLineCapacity = 3;
  static constexpr int32_t InfoX = 14;
  static constexpr int32_t InfoOffsetY = 100;
  static constexpr int32_t InfoLineSpacing = 14;

  // `tiLe` holds pairs {pieces, percent}; a pair of another size is ignored.
  GhepDoWindow(MainScreen* screen, std::u16string guide, std::vector<int32_t> loai, int32_t capToiDa,
               int32_t soLanToiDa, std::vector<std::vector<int32_t>> tiLe, std::u16string luuYThatBai,
               std::u16string luuYChung);
  void Init() override;

  void Paint(Graphics& g) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void SelectTab(int32_t tabIndex) override;
  void RefreshBagItems() override;

  // How often a multiplier could be halved while above 1: 1 -> 0, 2 -> 1, 4 -> 2, 5 -> 2.
  static int32_t SoLanTuHeSo(int32_t multiplier);
  bool DuDieuKien(const Item* item) const;
  bool CoTheChon(const Item* item) const override;
  void Chon(std::shared_ptr<Item> item) override;
  void LayRa(const std::shared_ptr<Item>& item) override;
  // The rate of `pieces` pieces; 0 without a pair for that count.
  int32_t TiLeTheoSoMon(int32_t pieces) const;
  // "2, 3 hoặc 4".
  std::u16string MoTaSoMon() const;
  // Removes the last pieces or fills from the bag up to `target` pieces.
  void DatSoMon(int32_t target);
  void XinXemTruoc();
  void NhanXemTruoc(int32_t bagIndex, bool ok, std::shared_ptr<Item> preview, int32_t sameItemCount,
                    const std::u16string& errorText);
  // `emptiedSlots` are the bag cells the result emptied: the pieces there are lost; every other
  // piece the result did not replace goes back to its cell when that cell is empty.
  void NhanKetQua(bool success, const std::shared_ptr<Item>& resultItem, int32_t lostCount,
                  const std::vector<int32_t>& emptiedSlots = {});
  void Ghep(bool askConfirm);
  int32_t ComposeInfoLines(std::vector<std::u16string>& texts, std::vector<int32_t>& colors) const override;
  int32_t PlacedCount() const;

  const std::shared_ptr<GridView>& MergeGrid() const { return oGhep; }
  const std::shared_ptr<GridView>& ResultGrid() const { return oKetQua; }
  const std::u16string& HintText() const { return HINT; }

  // The rules.
  std::vector<int32_t> loai;
  int32_t capToiDa = 0;
  int32_t soLanToiDa = 0;
  std::vector<std::array<int32_t, 2>> tiLe;
  std::u16string luuYThatBai;
  std::u16string luuYChung;

  // Slot 0 is the main piece; the slots stay packed from 0.
  std::vector<std::shared_ptr<Item>> slotItems = std::vector<std::shared_ptr<Item>>(SO_O);
  bool isCombineDone = false;
  bool thanhCong = false;
  int32_t soMatDi = 0;
  // Identical pieces the player owns by the preview; -1 while unknown.
  int32_t soMonCo = -1;
  std::shared_ptr<GridView> oGhep;
  std::shared_ptr<GridView> oKetQua;
  std::shared_ptr<Button> btnGhep;
  std::shared_ptr<Button> btnHuongDan;
  std::vector<std::shared_ptr<Button>> btnSoMon;

 protected:
  void ForgetPreview() override;

 private:
  void ReturnAllPieces();
  void PackSlots();
  bool Holds(const Item* item) const;
  // The first empty slot; SO_O when all are filled.
  size_t FreeSlot() const;
  void PlaceInSlot(size_t slot, const std::shared_ptr<Item>& item);
};

}  // namespace Nuvero::Game
