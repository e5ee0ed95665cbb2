/*
 * Lays out, paints and hit-tests a scrolling list with its own buttons, leaving rows, texts and
 * button actions to virtual hooks. A derived window installs the fields it read and calls XongDoc,
 * which resizes the window and replaces the list, the buttons and the touch regions. Clicks come
 * back through those regions by action id and end in DaChonDong or BamNut.
 */
#include "features/events/CuaSoDanhSach.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/Message.h"
#include "core/Utils.h"
#include "features/events/VeBang.h"
#include "render/Graphics.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/SelfPaintedButton.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game::Tabs {

// Only stores the layout: sizing calls SoDongDaDoc and TaoNut, which cannot reach the derived
// class while this base is being constructed.
CuaSoDanhSach::CuaSoDanhSach(MainScreen* screen, std::u16string tieuDe, const BoCuc& layout)
    : TitledFeatureWindow(screen, std::move(tieuDe)), boCuc(layout) {
  hasFooterBar = false;
}

int32_t CuaSoDanhSach::SoDongHien() const {
  // With a least of 1 and a most of 3, 0 rows give 1, 2 give 2 and 5 give 3.
  return std::max(boCuc.soDongToiThieu, std::min(SoDong(), boCuc.soDongToiDa));
}

int32_t CuaSoDanhSach::ChieuCao(int32_t soDong) const {
  return NoiDungTren() + soDong * boCuc.caoDong + boCuc.caoThem;
}

void CuaSoDanhSach::DatKichThuoc() {
  const int32_t hien = SoDongHien();
  SetWindowSize(boCuc.rong, ChieuCao(hien));
  const int32_t trai = boCuc.le + 2;
  // The view is as high as the visible rows but is given the full row count, so the remaining rows
  // are reached by scrolling. With le 8 and a width of 384 it starts at x 10 and is 364 wide.
  danhSach = std::make_shared<ScrollView>(DOC_NGANG, trai, NoiDungTren() + boCuc.danhSachTren,
                                          width - 2 * trai, hien * boCuc.caoDong, boCuc.caoDong, SoDong());
  TaoNut();
}

void CuaSoDanhSach::XongDoc() {
  daNhan = true;
  ++lanDoc;
  // Must come before the touch regions are rebuilt, since those are made from the new list and
  // buttons.
  DatKichThuoc();
  RebuildAllTouchRegions();
}

int32_t CuaSoDanhSach::DocSoDem(Message& msg) {
  const int32_t count = msg.ReadByte();
  if (msg.RanPastEnd()) throw std::out_of_range("count cut off");
  // An entry takes at least one byte, so a larger count cannot be honest; refusing it here keeps
  // the callers' loops from running on it.
  if (count > msg.Available()) throw std::out_of_range("count " + std::to_string(count) + " past the end");
  return std::max(0, count);
}

void CuaSoDanhSach::KiemTraHet(const Message& msg, const char* ten) {
  if (msg.RanPastEnd()) throw std::out_of_range(std::string(ten) + " cut short");
}

void CuaSoDanhSach::GhiLoi(const std::exception& error, const char* ten) {
  Utils::Println(error, ten);
}

void CuaSoDanhSach::Paint(Graphics& g) {
  TitledFeatureWindow::Paint(g);
  TranslateTo(g, cx, cy);
  const int32_t tren = NoiDungTren();
  if (danhSach) {
    VeBang::Khung(g, boCuc.le, tren + boCuc.vien, width - 2 * boCuc.le, danhSach->height + boCuc.khungThem);
  }
  VeTruocDanhSach(g);
  if (danhSach) {
    ScrollView& view = *danhSach;
    BeginScrollView(g, view);
    for (int32_t i = 0; i < SoDong(); ++i) {
      if (view.IsItemVisible(i)) VeDong(g, i, 0, i * view.itemSize);
    }
    EndScrollView(g);
    // Returns to window coordinates, because the rows were drawn in the scroll view's own.
    TranslateTo(g, cx, cy);
    VeBang::ThanhCuon(g, view);
  }
  VeSauDanhSach(g);
  for (size_t i = 0; i < cacNut.size(); ++i) {
    if (!cacNut[i] || !NutHien(i)) continue;
    const bool bat = NutDuocBat(i);
    if (!bat) g.SetAlpha(DO_MO_TAT);
    SelfPaintedButton::Paint(g, *cacNut[i]);
    // Restores full opacity so that a disabled button does not dim what is drawn next.
    g.SetAlpha(100);
  }
  const std::u16string thongBao = !daNhan ? std::u16string(DANG_LAY) : SoDong() == 0 ? KhiRongHien() : u"";
  VeBang::Chu(g, thongBao, width / 2, ThongBaoY(), VeBang::CAN_GIUA, VeBang::MAU_PHU);
  TranslateTo(g, cx, cy);
}

void CuaSoDanhSach::Update() {
  if (danhSach) danhSach->UpdateScroll();
  for (const auto& nut : cacNut) {
    if (nut) SelfPaintedButton::Update(*nut, nullptr);
  }
}

void CuaSoDanhSach::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  if (danhSach) regions.push_back(danhSach->CreateRegion(boCuc.idDanhSach, this));
  for (const auto& nut : cacNut) {
    if (nut)
      regions.emplace_back(nut->actionId, nut->cx, nut->cy, nut->cx + nut->width, nut->cy + nut->height,
                           nullptr, this);
  }
  AddDragRegions(regions);
}

std::u16string CuaSoDanhSach::RegionLabel(const TouchRegion& region) const {
  for (size_t i = 0; i < cacNut.size(); ++i) {
    if (cacNut[i] && cacNut[i]->actionId == region.actionId && NutHien(i)) return cacNut[i]->text;
  }
  return {};
}

void CuaSoDanhSach::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (region.actionId == boCuc.idDanhSach) {
    if (!danhSach) return;
    const int32_t i = danhSach->selectedIndex;
    if (i < 0 || i >= SoDong()) return;
    // Set before the hook runs, because DaChonDong works from dongChon.
    dongChon = i;
    DaChonDong();
    return;
  }
  for (size_t i = 0; i < cacNut.size(); ++i) {
    if (cacNut[i] && cacNut[i]->actionId == region.actionId) {
      // Hidden and disabled buttons have touch regions too, so their state is checked at the
      // moment of the click.
      if (NutHien(i) && NutDuocBat(i)) BamNut(i);
      return;
    }
  }
}

}  // namespace Nuvero::Game::Tabs
