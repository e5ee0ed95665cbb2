/*
 * Holds one static table that pairs each crafting window with its view, and derives both
 * registrations and view names from it. Install only hands the address of Register to the view
 * registry under the CraftingA area; no view is registered until Register is run. Register then
 * walks the table from first row to last and calls each row's function pointer. ViewName reads the
 * same table by position, so a row's place, its number and its registration have to stay in step.
 */
#include "features/crafting/views/UguiCraftingAViewsRegistration.h"

#include "features/crafting/views/UguiCraftingAViews.h"
#include "views/UguiViewRegistry.h"
#include "views/UguiViews.h"

namespace Nuvero::Game {

namespace {

// Turns a view class into a plain function that fits the table's pointer column. The window type
// comes from the view's own nested Window alias, so a row cannot bind a view to another window,
// and a view without that alias fails to compile here.
template <typename TView>
void Registers() {
  UguiViews::RegisterView<typename TView::Window, TView>();
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// and the string views into its literals stay valid. Numbers must run from 1 without gaps, because
// ViewName finds row n at index n - 1 and never looks at the number field. A new row needs
// RowCount raised with it: one row too many does not compile, while one too few leaves a zeroed
// last row with a null registerView. The strings are not checked against the template argument
// beside them.
const std::array<UguiCraftingAViewsRegistration::Row, UguiCraftingAViewsRegistration::RowCount>&
UguiCraftingAViewsRegistration::Rows() {
  // The rows without a view wait for their crafting pages.
  static const std::array<Row, RowCount> rows = {{
      {1, "CuongHoaWindow", "UguiCuongHoaView", "Nuvero Cuong Hoa", "UguiCuongHoaPage", "cuongHoa",
       &Registers<UguiCuongHoaView>},
      {2, "GhepDaWindow", "UguiGhepDaView", "Nuvero Ghep Da", "UguiGhepDaPage", "ghepDa",
       &Registers<UguiGhepDaView>},
      {3, "KhamNgocWindow", "UguiKhamNgocView", "Nuvero Kham Ngoc", "UguiKhamNgocPage", "khamNgoc",
       &Registers<UguiKhamNgocView>},
      {4, "TinhLuyenWindow", "UguiTinhLuyenView", "Nuvero Tinh Luyen", "UguiTinhLuyenPage", "tinhLuyen",
       &Registers<UguiTinhLuyenView>},
      {5, "NangCapBuaNoWindow", "UguiNangCapBuaNoView", "Nuvero Nang Cap Bua No", "UguiNangCapBuaNoPage",
       "nangCapBuaNo", &Registers<UguiNangCapBuaNoView>},
      {6, "TachCuongHoaWindow", "UguiTachCuongHoaView", "Nuvero Tach Cuong Hoa", "UguiTachCuongHoaPage",
       "tachCuongHoa", &Registers<UguiTachCuongHoaView>},
      {7, "DichChuyenTrangBiWindow", "UguiDichChuyenTrangBiView", "Nuvero Dich Chuyen Trang Bi",
       "UguiDichChuyenTrangBiPage", "dichChuyenTrangBi", &Registers<UguiDichChuyenTrangBiView>},
      {8, "TachNgocKhamWindow", "UguiTachNgocKhamView", "Nuvero Tach Ngoc Kham", "UguiTachNgocKhamPage",
       "tachNgocKham", &Registers<UguiTachNgocKhamView>},
      {9, "GhepCaiTrangWindow", "UguiGhepCaiTrangView", "Nuvero Ghep Cai Trang", "UguiGhepCaiTrangPage",
       "ghepCaiTrang", &Registers<UguiGhepCaiTrangView>},
      {10, "TachCaiTrangWindow", "UguiTachCaiTrangView", "Nuvero Tach Cai Trang", "UguiTachCaiTrangPage",
       "tachCaiTrang", &Registers<UguiTachCaiTrangView>},
      {11, "GhepDoWindow", "UguiGhepDoView", "Nuvero Ghep Do", "UguiGhepDoPage", "ghepDo",
       &Registers<UguiGhepDoView>},
      {12, "DoiDoWindow", "UguiDoiDoView", "Nuvero Doi Do", "UguiDoiDoPage", "doiDo",
       &Registers<UguiDoiDoView>},
      {13, "DoiBiKipWindow", "UguiDoiBiKipView", "Nuvero Doi Bi Kip", "UguiDoiBiKipPage", "doiBiKip",
       &Registers<UguiDoiBiKipView>},
      {14, "LuyenBiKipWindow", "UguiLuyenBiKipView", "Nuvero Luyen Bi Kip", "UguiLuyenBiKipPage",
       "luyenBiKip", &Registers<UguiLuyenBiKipView>},
      {15, "EquipExchangeWindow", "UguiEquipExchangeView", "Nuvero Equip Exchange", "UguiEquipExchangePage",
       "equipExchange", &Registers<UguiEquipExchangeView>},
      {16, "DeliverItemsWindow", "UguiDeliverItemsView", "Nuvero Deliver Items", "UguiDeliverItemsPage",
       "deliverItems", &Registers<UguiDeliverItemsView>},
      {17, "PillTransferWindow", "UguiPillTransferView", "Nuvero Pill Transfer", "UguiPillTransferPage",
       "pillTransfer", &Registers<UguiPillTransferView>},
      {18, "SharinganUpgradeWindow", "UguiSharinganUpgradeView", "Nuvero Sharingan Upgrade",
       "UguiSharinganUpgradePage", "sharinganUpgrade", &Registers<UguiSharinganUpgradeView>},
      {19, "ByakuganUpgradeWindow", "UguiByakuganUpgradeView", "Nuvero Byakugan Upgrade",
       "UguiByakuganUpgradePage", "byakuganUpgrade", &Registers<UguiByakuganUpgradeView>},
      {20, "RinneganUpgradeWindow", "UguiRinneganUpgradeView", "Nuvero Rinnegan Upgrade",
       "UguiRinneganUpgradePage", "rinneganUpgrade", &Registers<UguiRinneganUpgradeView>},
      {21, "HienNhanUpgradeWindow", "UguiHienNhanUpgradeView", "Nuvero Hien Nhan Upgrade",
       "UguiHienNhanUpgradePage", "hienNhanUpgrade", &Registers<UguiHienNhanUpgradeView>},
      {22, "LucDaoUpgradeWindow", "UguiLucDaoUpgradeView", "Nuvero Luc Dao Upgrade", "UguiLucDaoUpgradePage",
       "lucDaoUpgrade", &Registers<UguiLucDaoUpgradeView>},
      {23, "LegacyTinhLuyenWindow", "UguiLegacyTinhLuyenView", "Nuvero Legacy Tinh Luyen",
       "UguiLegacyTinhLuyenPage", "legacyTinhLuyen", &Registers<UguiLegacyTinhLuyenView>},
  }};
  return rows;
}

std::string UguiCraftingAViewsRegistration::ViewName(int32_t rowNumber) {
  const auto& rows = Rows();
  // Zero has to be caught before the subtraction, which would wrap around as an unsigned index.
  // With 23 rows, 3 reads index 2 and gives "Nuvero Kham Ngoc", while 0, -1 and 24 give an empty
  // string.
  if (rowNumber < 1 || static_cast<size_t>(rowNumber) > rows.size()) return {};
  return std::string(rows[static_cast<size_t>(rowNumber) - 1].viewName);
}

void UguiCraftingAViewsRegistration::Install() {
  UguiViewRegistry::Install(UguiViewRegistry::Area::CraftingA, &Register);
}

void UguiCraftingAViewsRegistration::Register() {
  for (const auto& row : Rows()) {
    // A waiting row holds a null pointer, and calling through it would be undefined behaviour, so
    // the row is passed over and the rows after it still register.
    if (row.registerView != nullptr) row.registerView();
  }
}

}  // namespace Nuvero::Game
