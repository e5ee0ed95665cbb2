/*
 * Binds each crafting window to its view by naming four things: a registration row, the window
 * type, the base that supplies the shared tabs, and the crafting page. The template does the work,
 * so most of the classes have empty bodies. When the tabs are added, the base adds its pages first
 * and the crafting page follows. The row number is the link to the registration table, from which
 * the view's name is read, so a class and its table row have to agree.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/crafting/views/UguiCraftingAViewsRegistration.h"
#include "features/crafting/views/UguiCuongHoaPage.h"
#include "features/crafting/views/UguiDichChuyenTrangBiPage.h"
#include "features/crafting/views/UguiDoiDoPage.h"
#include "features/crafting/views/UguiEquipBagTabView.h"
#include "features/crafting/views/UguiEquipExchangePage.h"
#include "features/crafting/views/UguiGemTagScrollPages.h"
#include "features/crafting/views/UguiGhepCaiTrangPage.h"
#include "features/crafting/views/UguiGhepDaPage.h"
#include "features/crafting/views/UguiGhepDoPage.h"
#include "features/crafting/views/UguiKhamNgocPage.h"
#include "features/crafting/views/UguiLegacyTinhLuyenPage.h"
#include "features/crafting/views/UguiListPages.h"
#include "features/crafting/views/UguiTachCaiTrangPage.h"
#include "features/crafting/views/UguiTachCuongHoaPage.h"
#include "features/crafting/views/UguiTinhLuyenPage.h"
#include "features/crafting/views/UguiUpgradePages.h"
#include "features/items/views/UguiBagTabView.h"

namespace Nuvero::Game {

// A crafting window's view: the pages of its base (the bag; for equipment windows also the worn
// sets), then its crafting page; named by its row of the registration table.
template <int32_t RowNumber, typename TWindow, template <typename> class TBase, typename TPage>
class UguiCraftingAView : public TBase<TWindow> {
 public:
  using Window = TWindow;
  static constexpr int32_t TableRow = RowNumber;
  // The name depends on the row alone, so two views given the same row would return the same name.
  std::string ViewName() const override { return UguiCraftingAViewsRegistration::ViewName(RowNumber); }

 protected:
  // The base call must stay, or the window loses its bag and worn-set pages. Adding the crafting
  // page last does not make it the last tab: a page built on UguiCraftingAPage passes tab index 0
  // itself. TPage needs a constructor without arguments.
  void AddTabPages() override {
    TBase<TWindow>::AddTabPages();
    this->AddTabPage(std::make_unique<TPage>());
  }
};

// Rows do not follow the order of declaration, but the classes here use each of 1 to 23 exactly
// once; a new view needs a row of its own.
class UguiGhepDaView final : public UguiCraftingAView<2, GhepDaWindow, UguiBagTabView, UguiGhepDaPage> {};
class UguiGhepDoView final : public UguiCraftingAView<11, GhepDoWindow, UguiBagTabView, UguiGhepDoPage> {};
class UguiDoiDoView final : public UguiCraftingAView<12, DoiDoWindow, UguiBagTabView, UguiDoiDoPage> {};
class UguiTinhLuyenView final
    : public UguiCraftingAView<4, TinhLuyenWindow, UguiBagTabView, UguiTinhLuyenPage> {};
// Uses the equipment base, so the worn sets are added next to the bag; the views above use the
// plain bag base.
class UguiGhepCaiTrangView final
    : public UguiCraftingAView<9, GhepCaiTrangWindow, UguiEquipBagTabView, UguiGhepCaiTrangPage> {};
class UguiTachCaiTrangView final
    : public UguiCraftingAView<10, TachCaiTrangWindow, UguiEquipBagTabView, UguiTachCaiTrangPage> {};
class UguiCuongHoaView final
    : public UguiCraftingAView<1, CuongHoaWindow, UguiEquipBagTabView, UguiCuongHoaPage> {};
class UguiTachCuongHoaView final
    : public UguiCraftingAView<6, TachCuongHoaWindow, UguiEquipBagTabView, UguiTachCuongHoaPage> {};
class UguiDichChuyenTrangBiView final
    : public UguiCraftingAView<7, DichChuyenTrangBiWindow, UguiEquipBagTabView, UguiDichChuyenTrangBiPage> {};
// The five views of rows 18 to 22 share the equipment base and differ only in row, window and
// page.
class UguiSharinganUpgradeView final
    : public UguiCraftingAView<18, SharinganUpgradeWindow, UguiEquipBagTabView, UguiSharinganUpgradePage> {};
class UguiByakuganUpgradeView final
    : public UguiCraftingAView<19, ByakuganUpgradeWindow, UguiEquipBagTabView, UguiByakuganUpgradePage> {};
class UguiRinneganUpgradeView final
    : public UguiCraftingAView<20, RinneganUpgradeWindow, UguiEquipBagTabView, UguiRinneganUpgradePage> {};
class UguiHienNhanUpgradeView final
    : public UguiCraftingAView<21, HienNhanUpgradeWindow, UguiEquipBagTabView, UguiHienNhanUpgradePage> {};
class UguiLucDaoUpgradeView final
    : public UguiCraftingAView<22, LucDaoUpgradeWindow, UguiEquipBagTabView, UguiLucDaoUpgradePage> {};
// Separate from UguiTinhLuyenView in every argument: row 23 instead of 4, its own window and page,
// and the equipment base instead of the bag base.
class UguiLegacyTinhLuyenView final
    : public UguiCraftingAView<23, LegacyTinhLuyenWindow, UguiEquipBagTabView, UguiLegacyTinhLuyenPage> {};
class UguiKhamNgocView final
    : public UguiCraftingAView<3, KhamNgocWindow, UguiEquipBagTabView, UguiKhamNgocPage> {};
class UguiNangCapBuaNoView final
    : public UguiCraftingAView<5, NangCapBuaNoWindow, UguiEquipBagTabView, UguiNangCapBuaNoPage> {};
// The view takes the place of the window's painting, which also keeps the bag list of the other
// tabs up to date.
class UguiTachNgocKhamView final
    : public UguiCraftingAView<8, TachNgocKhamWindow, UguiEquipBagTabView, UguiTachNgocKhamPage> {
 protected:
  // Calls the window's own method of the same name, not this override, so it does not recurse. The
  // other views here keep the frame logic of their base.
  void RunFrameLogic(TachNgocKhamWindow& window) override { window.RunFrameLogic(); }
};
// On the plain bag base, unlike UguiLuyenBiKipView below, which also gets the worn sets.
class UguiDoiBiKipView final
    : public UguiCraftingAView<13, DoiBiKipWindow, UguiBagTabView, UguiDoiBiKipPage> {};
class UguiLuyenBiKipView final
    : public UguiCraftingAView<14, LuyenBiKipWindow, UguiEquipBagTabView, UguiLuyenBiKipPage> {};
class UguiEquipExchangeView final
    : public UguiCraftingAView<15, EquipExchangeWindow, UguiEquipBagTabView, UguiEquipExchangePage> {};
class UguiDeliverItemsView final
    : public UguiCraftingAView<16, DeliverItemsWindow, UguiBagTabView, UguiDeliverItemsPage> {};
class UguiPillTransferView final
    : public UguiCraftingAView<17, PillTransferWindow, UguiBagTabView, UguiPillTransferPage> {};

}  // namespace Nuvero::Game
