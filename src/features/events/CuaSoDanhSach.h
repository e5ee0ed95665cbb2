#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "features/TitledFeatureWindow.h"

namespace Nuvero::Game {
class Button;
class Message;
class ScrollView;
}  // namespace Nuvero::Game

namespace Nuvero::Game::Tabs {

// The base of the server-driven list windows: a titled window sized by its visible rows, a
// sunken frame around a vertical list of row cards with its thumb, the loading and empty texts,
// and buttons the window paints and hit-tests itself (dimmed to 45 % while disabled). A message
// is read whole before anything changes: a cut one is logged and the window keeps what it showed.
class CuaSoDanhSach : public TitledFeatureWindow {
 public:
  // The fixed geometry of one kind of list window.
  struct BoCuc {
    int32_t rong = 0;     // window width
    int32_t caoDong = 0;  // row pitch
    int32_t soDongToiThieu = 1;
    int32_t soDongToiDa = 1;
    int32_t caoThem = 0;       // window height beyond the content top and the rows
    int32_t le = 0;            // frame's left margin; the list sits 2 further in
    int32_t vien = 2;          // frame's top below the content top
    int32_t danhSachTren = 0;  // list top below the content top
    int32_t khungThem = 0;     // frame height beyond the list height
    int32_t idDanhSach = 0;    // action of the list's touch region
  };

  static constexpr int32_t DO_MO_TAT = 45;
  static constexpr int32_t DOC_NGANG = 1;

  CuaSoDanhSach(MainScreen* screen, std::u16string tieuDe, const BoCuc& boCuc);

  // Visible rows: the row count kept within the window's least and most.
  int32_t SoDongHien() const;
  // Window height for `soDong` visible rows.
  int32_t ChieuCao(int32_t soDong) const;
  int32_t SoDong() const { return static_cast<int32_t>(SoDongDaDoc()); }

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}

  // The label of the shown button a region presses (what the debug bridge's clicks find); empty
  // for any other region.
  std::u16string RegionLabel(const TouchRegion& region) const;

  const std::shared_ptr<ScrollView>& DanhSach() const { return danhSach; }
  const std::vector<std::shared_ptr<Button>>& CacNut() const { return cacNut; }
  int32_t DongChon() const { return dongChon; }
  bool DaNhan() const { return daNhan; }
  // How many messages filled the window: a new one brings new rows even where the texts repeat.
  int32_t LanDoc() const { return lanDoc; }

  static constexpr const char16_t* DANG_LAY = u"Đang lấy dữ liệu...";

 protected:
  // A count byte: a negative one counts as 0; one cut off, or larger than the bytes left, fails
  // the read.
  static int32_t DocSoDem(Message& msg);
  // Runs `doc` over the message; false (logged) when it threw or ran past the message's end.
  template <class Doc>
  static bool DocHet(Message& msg, const char* ten, Doc&& doc) {
    try {
      doc();
      KiemTraHet(msg, ten);
      return true;
    } catch (const std::exception& error) {
      GhiLoi(error, ten);
      return false;
    }
  }
  // After the fields are installed: marks the window read, sizes it for its rows, rebuilds the
  // list, the buttons and every touch region.
  void XongDoc();
  // Sizes the window for its rows and rebuilds the list and the buttons (each window's
  // constructor ends with it).
  void DatKichThuoc();

  virtual size_t SoDongDaDoc() const = 0;
  virtual void VeDong(Graphics& g, int32_t i, int32_t x, int32_t y) = 0;
  // Painted over the frame before the rows, and after the rows and their thumb.
  virtual void VeTruocDanhSach(Graphics&) {}
  virtual void VeSauDanhSach(Graphics&) {}
  // The text of a read list without rows (none when empty) and the height of the status line.
  virtual std::u16string KhiRongHien() const { return {}; }
  virtual int32_t ThongBaoY() const { return height / 2; }
  // The buttons anew for the current size.
  virtual void TaoNut() {}
  virtual bool NutHien(size_t) const { return true; }
  virtual bool NutDuocBat(size_t) const { return true; }
  virtual void BamNut(size_t) {}
  virtual void DaChonDong() {}

  int32_t NoiDungTren() const { return GetContentTop(); }

  BoCuc boCuc;
  std::shared_ptr<ScrollView> danhSach;
  std::vector<std::shared_ptr<Button>> cacNut;
  int32_t dongChon = -1;
  bool daNhan = false;
  int32_t lanDoc = 0;

 private:
  static void KiemTraHet(const Message& msg, const char* ten);
  static void GhiLoi(const std::exception& error, const char* ten);
};

}  // namespace Nuvero::Game::Tabs
